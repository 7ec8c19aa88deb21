// Picture ingest: a 4000 x 3000 camera-like JPEG of about 4 MB to its stored
// 1024 x 768 JPEG, against libjpeg alone doing the least work that any ingest has
// to do: decode at the most reduced scale that still covers 1024 x 768, and encode
// a 1024 x 768 image at quality 50.
#include "BenchSupport.h"

#include "db/Identifiers.h"
#include "pcb/PcbDlg.h"
#include "pcb/PicturesPage.h"
#include "pcb/core/PictureCodec.h"
#include "ui/TextField.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int kBoxWidth = 1024;
constexpr int kBoxHeight = 768;

// Pixels are packed RGB, top row first, three bytes each with no padding between rows, so row y
// starts at y * width * 3. An empty rgb beside a set size means that only the dimensions are being
// reported.
struct Decoded
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

// The library's standard error handler ends the process on a fatal error, so this returns only for
// a JPEG that could be decoded.
Decoded referenceDecode(const QByteArray& file)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    // The decompressor reads straight from these bytes and keeps no copy, so the array must live
    // until decoding is finished.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.constData()), file.size());
    jpeg_read_header(&info, TRUE);
    // This must come after the header is read, since reading it fills in the default output
    // settings, and before decompression starts.
    info.out_color_space = JCS_RGB;
    // libjpeg scales by M/8; the smallest M whose output still covers the box.
    info.scale_denom = 8;
    // For 4000 x 3000, M = 1 gives 500 x 375 and M = 2 gives 1000 x 750, both too small; M = 3
    // gives 1500 x 1125 and ends the loop. If no scale covers the box, M stays at 8, the full
    // size.
    for (int m = 1; m <= 8; ++m) {
        info.scale_num = m;
        jpeg_calc_output_dimensions(&info);
        if (int(info.output_width) >= kBoxWidth && int(info.output_height) >= kBoxHeight)
            break;
    }
    jpeg_start_decompress(&info);
    Decoded out;
    out.width = info.output_width;
    out.height = info.output_height;
    const size_t stride = size_t(out.width) * 3;
    out.rgb.resize(stride * out.height);
    // The library advances output_scanline itself with each row read, so the target row is worked
    // out from it anew.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgb.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return out;
}

// Encodes the top left 1024 x 768 pixels without resampling, so the image must be at least that
// large. The stride is that of the decoded image: at a width of 1500, rows lie 4500 bytes apart
// and the encoder uses the first 3072 of each.
QByteArray referenceEncode(const Decoded& image)
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, the library allocates one and enlarges it as needed. Pointer and size
    // are final only after jpeg_finish_compress, and the caller then has to free the buffer.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = kBoxWidth;
    info.image_height = kBoxHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space set above, and they would overwrite a quality
    // chosen earlier.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 50, TRUE);
    jpeg_start_compress(&info, TRUE);
    const size_t stride = size_t(image.width) * 3;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(image.rgb.data()) + stride * info.next_scanline;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    jpeg_destroy_compress(&info);
    free(buffer);
    return bytes;
}

// The reference reads the file too, as every ingest must.
QByteArray referenceIngest(const QString& path, Decoded* decodedSize = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const Decoded decoded = referenceDecode(f.readAll());
    // Hands out the dimensions alone, leaving the pixels behind.
    if (decodedSize)
        *decodedSize = {decoded.width, decoded.height, {}};
    return referenceEncode(decoded);
}

// The program's ingest: "Add" on the editor's Pictures page with the file's path
// typed in, which stores the picture and reloads the page's list.
void ingest(PcbDlg& editor)
{
    editor.picturesPage().BTN_Add->click();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Bench::releaseFreedMemoryEagerly();
    Bench::Home home;

    const QString photo = home.path() + "/camera.jpg";
    {
        QFile f(photo);
        if (!f.open(QIODevice::WriteOnly) || f.write(Bench::cameraJpeg(4000, 3000, 4'000'000)) <= 0)
            return 1;
    }
    Bench::print("picture ingest source size", QFile(photo).size() / (1024.0 * 1024.0), "MiB");
    Decoded scaled;
    // An untimed run, made to report the size the decoder chose.
    referenceIngest(photo, &scaled);
    Bench::print("picture ingest reference decoded width", scaled.width, "px");
    Bench::print("picture ingest reference decoded height", scaled.height, "px");

    Bench::Data data;
    data.boards = 10;
    if (!Bench::createDatabase(home.dataDir(), data))
        return 1;

    PcbDlg editor(PcbDlg::kExistingBoard);
    // Board 1 is also the one whose stored pictures are counted after the runs.
    if (!editor.columnMap().load(Sql::PCB, 1))
        return 1;
    Bench::waitUntilShown(editor);
    editor.TC_Tab->setCurrentIndex(1);
    // The path is entered once, and each click in the runs adds the same file again.
    editor.picturesPage().ES_PicturePath->setText(photo);

    const int runs = 9;
    qint64 referencePeak = 0, ingestPeak = 0;
    const Bench::Comparison c = Bench::compare(
        runs,
        [&] {
            double ms = 0;
            // The timer sits inside the memory measurement, so the cost of sampling memory stays
            // out of ms. The peak kept is the largest of all the runs.
            ingestPeak = std::max(ingestPeak,
                                  Bench::peakGrowthKiB([&] { ms = Bench::timeMs([&] { ingest(editor); }); }));
            return ms;
        },
        [&] {
            double ms = 0;
            referencePeak =
                std::max(referencePeak,
                         Bench::peakGrowthKiB([&] { ms = Bench::timeMs([&] { referenceIngest(photo); }); }));
            return ms;
        });
    QSqlQuery stored;
    // The count may exceed the number of runs because of warm-up, but the page's table must show
    // exactly as many rows as are stored. The source is 4:3 like the box, so a stored picture
    // fills 1024 x 768 exactly.
    stored.exec("select count(*), max(DATA) from PICTURE where PCB_ID = 1");
    if (!stored.next() || stored.value(0).toInt() < runs ||
        editor.picturesPage().TAB_Pictures->rowCount() != stored.value(0).toInt() ||
        Picture::decodeStored(stored.value(1).toByteArray()).size() != QSize(1024, 768))
        return 1;
    const qint64 storedBytes = stored.value(1).toByteArray().size();
    Bench::printComparison("picture ingest", c, 1.3);
    Bench::print("picture ingest memory (goal < 24)", ingestPeak / 1024.0, "MiB");
    Bench::print("picture ingest reference memory", referencePeak / 1024.0, "MiB");
    Bench::print("picture ingest stored size", storedBytes / 1024.0, "KiB");
    Bench::closeDatabase();
    return 0;
}
