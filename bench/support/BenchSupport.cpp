/*
 * Builds the data, pictures and measurements that benchmarks share. createDatabase runs the fill
 * functions in one transaction, boards first because the spread log and the pictures refer to them
 * by number; openLargeDatabase keeps one such result as a file and hands out copies. Row values
 * and image noise follow from fixed arithmetic, so repeated builds can be compared. Timing uses a
 * steady clock, while the memory figures come from /proc/self, which ties them to Linux. Home
 * changes the HOME variable of the whole process, and runChild passes it on to the children it
 * starts.
 */
#include "BenchSupport.h"

#include "db/Bootstrap.h"
#include "db/Defaults.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QWidget>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool run(QSqlQuery& q, const QString& statement)
{
    if (q.exec(statement))
        return true;
    std::fprintf(stderr, "bench data: %s\n", qPrintable(q.lastError().text()));
    return false;
}

// Statements carry printf() formats of their own, so numbers go in by named
// placeholders rather than QString::arg.
QString fill(QString statement, const std::initializer_list<std::pair<const char*, QString>>& values)
{
    // Values go in one after another, so a value that itself held a later {name} would be expanded
    // too. A placeholder without a value stays in the statement.
    for (const auto& [name, value] : values)
        statement.replace(QString("{%1}").arg(QLatin1StringView(name)), value);
    return statement;
}

// Numbers 1 to {count}. Row 1 exists before the limit is tested, so a count of 0 would still give
// one row; hence the early returns for boards and log entries.
const char kCount[] = "with recursive n(i) as (select 1 union all select i + 1 from n where i < {count}) ";

// Values come from a multiplicative hash of the row number, so every run builds
// the same data.
bool fillBoards(QSqlQuery& q, const Bench::Data& data)
{
    using namespace Bench;
    const QString n = QString::number(data.makers), g = QString::number(data.games),
                  l = QString::number(kLocations);
    if (!run(q, fill(QString(kCount) + "insert into MAKER (MAKER_NAME) select printf('Maker %03d', i) from n",
                     {{"count", n}})))
        return false;
    // Maker ids are taken to run from 1 to {makers}: with 100 makers, game 1 gets 1 + 61 = 62. The
    // name modulus is a prime above the number of games (10007 for up to 10000), so names do not
    // repeat but come in scattered order; game 1 is "Game 0475".
    if (!run(q, fill(QString(kCount) + "insert into GAME (MAKER_ID, GAME_NAME) "
                                       "select 1 + (i * 2654435761) % {makers}, "
                                       "printf('Game %0{digits}d', (i * 40503) % {names}) from n",
                     {{"count", g},
                      {"makers", n},
                      {"digits", data.games > 10000 ? "6" : "4"},
                      {"names", data.games > 10000 ? "1000003" : "10007"}})))
        return false;
    if (!run(q, fill(QString(kCount) + "insert into LOCATION (LABEL) select printf('Shelf %02d', i) from n",
                     {{"count", l}})))
        return false;
    if (data.boards <= 0)
        return true;
    // Fault sets in the order the editor writes them (category labels ascending).
    QString faults;
    // Each id contributes one bit of the row's hash h. Row 1 has h = 427799, which gives
    // "2:1;5:0;3:0;4:1;1:1;6:0;".
    for (int id : {2, 5, 3, 4, 1, 6})
        faults += (faults.isEmpty() ? "" : " || ") +
                  fill("'{id}:' || ((h >> {id}) & 1) || ';'", {{"id", QString::number(id)}});
    // The columns divide h by different numbers before taking the remainder, so they do not move
    // in step. With 1000 games, row 1 gets game 800, type 2, state 3 and the date 2026-01-04. Days
    // stop at 28 to be valid in every month. The location runs from 0 to kLocations, and 0 stands
    // for none of the shelves inserted above.
    return run(q, fill("with recursive n(i, h) as (select 1, 2654435761 % 1000003 union all "
                       "select i + 1, ((i + 1) * 2654435761) % 1000003 from n where i < {count}) "
                       "insert into PCB (GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, TAG, "
                       "LOCATION_ID, ORIGIN_ID, LAST_TEST_DATE, PINOUT_ID, PCB_ORIGIN_FAULT_OPTION) "
                       "select 1 + h % {games}, 1 + (h / 7) % 3, 1 + (h / 11) % 8, {faults}, "
                       "printf('T%05d', i), (h / 13) % {locations}, 0, "
                       "printf('2026-%02d-%02d', 1 + (h / 17) % 12, 1 + (h / 19) % 28), 0, {faults} from n",
                       {{"count", QString::number(data.boards)},
                        {"games", g},
                        {"locations", QString::number(kLocations + 1)},
                        {"faults", faults}}));
}

bool fillLog(QSqlQuery& q, const Bench::Data& data)
{
    // With the cycle of five, entries 1, 6 and 11 are analyses with parent 0, and entry 8 gets
    // parent 8 - 7 % 5 = 6.
    if (data.logEntries <= 0)
        return true;
    // Every fifth entry is an analysis; the actions between hang under it (tree
    // position of that analysis). One minute apart, so the date order is the
    // insertion order.
    return run(
        q, fill(QString(kCount) +
                    "insert into PCB_ACTION (PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, "
                    "ACTION_TYPE) select {board}, case when (i - 1) % 5 = 0 then 0 else i - (i - 1) % 5 end, "
                    "datetime('2020-01-01 08:00:00', '+' || i || ' minutes'), "
                    "case when (i - 1) % 5 = 0 then printf('Analysis %d: no picture, sync "
                    "checked on the scope, video RAM at 4E suspected', i) "
                    "else printf('Action %d: replaced the 74LS245 at 5F and reflowed the edge "
                    "connector', i) end, "
                    "case when i % 3 = 0 then '0' else '1' end, "
                    "case when (i - 1) % 5 = 0 then 0 else 1 end from n",
                {{"count", QString::number(data.logEntries)}, {"board", QString::number(data.logBoard)}}));
}

// Words of every frequency: one verb in four, one of 400 chip numbers, one of six
// findings, a board position of 16 x 12.
bool fillSpreadLog(QSqlQuery& q, const Bench::Data& data)
{
    // Boards are required because entries are dealt round them by remainder.
    if (data.spreadLogEntries <= 0 || data.boards <= 0)
        return true;
    // With 1000 boards, entry 2500 goes to board 500 and is dated two days after the start. The
    // divisors 4, 1600 (4 x 400) and 25600 (1600 x 16) take separate digits out of h, so verb,
    // chip and position vary independently. Row 1 reads "Socketed the 74LS149 at L5: colour
    // missing in sprites".
    return run(
        q,
        fill("with recursive n(i, h) as (select 1, 2654435761 % 1000003 union all "
             "select i + 1, ((i + 1) * 2654435761) % 1000003 from n where i < {count}) "
             "insert into PCB_ACTION (PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, "
             "ACTION_TYPE) select 1 + (i - 1) % {boards}, case when i % 5 = 1 then 0 else 1 end, "
             "datetime('2018-01-01 08:00:00', '+' || (i / {boards}) || ' days'), "
             "printf('%s the 74LS%03d at %s%d: %s', "
             "case h % 4 when 0 then 'Replaced' when 1 then 'Checked' when 2 then 'Reflowed' "
             "else 'Socketed' end, (h / 4) % 400, substr('ABCDEFGHIJKLMNOP', 1 + (h / 1600) % 16, 1), "
             "1 + (h / 25600) % 12, case (h / 7) % 6 when 0 then 'no picture at all' "
             "when 1 then 'sync checked on the scope' when 2 then 'sound is distorted' "
             "when 3 then 'stuck on the boot screen' when 4 then 'colour missing in sprites' "
             "else 'works again' end), "
             "case when i % 3 = 0 then '0' else '1' end, case when i % 5 = 1 then 0 else 1 end from n",
             {{"count", QString::number(data.spreadLogEntries)}, {"boards", QString::number(data.boards)}}));
}

bool fillPictures(QSqlQuery& q, const Bench::Data& data)
{
    const int total = data.pictures + data.logPictures;
    if (total <= 0)
        return true;
    // Encoded once and stored in every row, since the search for the right size costs several
    // encodings; the rows differ in label and board alone.
    const QByteArray jpeg = Bench::cameraJpeg(1024, 768, data.pictureBytes);
    if (!q.prepare("insert into PICTURE (LABEL, DATA, PCB_ID) values (?, ?, ?)"))
        return false;
    for (int i = 0; i < total; ++i) {
        // The first logPictures rows belong to logBoard and the rest go round the boards. The
        // lower bound of 1 avoids a remainder by zero when there are no boards.
        const int board = i < data.logPictures ? data.logBoard : 1 + (i % std::max(1, data.boards));
        q.addBindValue(QString("Picture %1").arg(i + 1));
        q.addBindValue(jpeg);
        q.addBindValue(board);
        if (!q.exec()) {
            std::fprintf(stderr, "bench data: %s\n", qPrintable(q.lastError().text()));
            return false;
        }
    }
    return true;
}

// Advances the state in place and returns it. The state must not be 0, because 0 maps to itself
// and the noise would vanish.
quint32 xorshift(quint32& s)
{
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// Reads one figure from a line such as "VmRSS:   1234 kB", here 1234. Returns -1 if the file
// cannot be opened or has no such field.
qint64 statusKiB(const char* field)
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The colon makes the whole field name match, not just the beginning of a longer one.
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace

namespace Bench {

// The old HOME is saved in the initialiser, before activate() replaces it.
Home::Home() : m_oldHome(qgetenv("HOME"))
{
    activate();
}

Home::~Home()
{
    // Runs before m_dir is destroyed, so HOME has left the temporary directory by the time that is
    // deleted. Nested homes must end in reverse order to restore the right value.
    qputenv("HOME", m_oldHome);
}

void Home::activate() const
{
    qputenv("HOME", m_dir.path().toUtf8());
}

bool createDatabase(const QString& dataDir, const Data& data)
{
    if (!Bootstrap::openDatabase(dataDir))
        return false;
    Bootstrap::prepareSchema(dataDir);
    seedDefaults();
    QSqlDatabase db = QSqlDatabase::database();
    QSqlQuery q(db);
    if (!db.transaction())
        return false;
    // The chain stops at the first filler that fails, and the rollback below then discards the
    // rows of the earlier ones. The schema and default rows were written before the transaction
    // and stay.
    const bool ok =
        fillBoards(q, data) && fillLog(q, data) && fillSpreadLog(q, data) && fillPictures(q, data);
    // Releases the last statement and its bound picture, so that no query is open on the
    // connection when the transaction ends.
    q = QSqlQuery();
    if (!ok) {
        db.rollback();
        return false;
    }
    return db.commit();
}

bool large()
{
    // The value must be 1; an unset or non-numeric variable reads as 0.
    return qEnvironmentVariableIntValue("VESK_BENCH_LARGE") == 1;
}

int boards(int ordinary)
{
    // The large run takes precedence over VESK_BENCH_BOARDS. Below, a value that is not a positive
    // number falls back to the ordinary size.
    if (large())
        return kLargeBoards;
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VESK_BENCH_BOARDS", &ok);
    return ok && n > 0 ? n : ordinary;
}

int runs(int ordinary)
{
    return large() ? std::min(ordinary, 3) : ordinary;
}

QString count(qint64 n)
{
    QString digits = QString::number(n);
    // Works from the right, so an inserted comma does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. Expects n to be zero or more.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, ',');
    return digits;
}

bool openLargeDatabase(const QString& dataDir)
{
    // Named after what it holds: a change to the generator builds a new one.
    const QString cacheDir = qEnvironmentVariableIsSet("VESK_BENCH_CACHE")
                                 ? qEnvironmentVariable("VESK_BENCH_CACHE")
                                 : QCoreApplication::applicationDirPath() + "/large";
    // The counts and the version are literal text. Whoever changes the kLarge constants or a
    // filler must change this name too, or an existing file goes on being used.
    const QString cached = cacheDir + "/VESK-1000000-3000000-10000-v1.db";
    if (!QFileInfo::exists(cached)) {
        // Built in a directory of its own and renamed when complete, so an interrupted build never
        // carries the cached name. What such a build left behind is cleared first.
        const QString building = cacheDir + "/building";
        QDir(building).removeRecursively();
        QDir().mkpath(building);
        Data data;
        data.boards = kLargeBoards;
        data.spreadLogEntries = kLargeLogEntries;
        data.pictures = kLargePictures;
        const auto start = Clock::now();
        std::fprintf(stderr, "building the large collection once into %s ...\n", qPrintable(cached));
        const bool ok = createDatabase(building, data);
        // The session is closed whether or not the filling succeeded, and before the rename, so
        // the file is not moved while it is in use.
        closeDatabase();
        if (!ok || !QFile::rename(building + "/VESK.db", cached)) {
            QDir(building).removeRecursively();
            return false;
        }
        QDir(building).removeRecursively();
        print("large collection build", msSince(start), "ms");
    }
    QDir().mkpath(dataDir);
    const QString target = dataDir + "/VESK.db";
    // QFile::copy does not overwrite an existing file, so an earlier copy has to go first.
    QFile::remove(target);
    if (!QFile::copy(cached, target))
        return false;
    // The copy takes over the permissions of the cached file, and the session must be able to
    // write to it.
    QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!Bootstrap::openDatabase(dataDir))
        return false;
    // The default rows came along in the copy, so seedDefaults is not repeated.
    Bootstrap::prepareSchema(dataDir);
    return true;
}

void closeDatabase()
{
    Bootstrap::closeDatabase();
}

QImage cameraImage(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The seed sets the start of the noise here and the phase of the shading below; equal seeds
    // and sizes give equal images.
    quint32 s = 0x9e3779b9u ^ seed;
    // A few broad light sources and a fine periodic texture (the board's traces),
    // then sensor noise on every pixel.
    const double fx = 2 * M_PI / width, fy = 2 * M_PI / height;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double sy = std::sin(y * fy * 1.3 + seed);
        for (int x = 0; x < width; ++x) {
            // Stays between 0.05 and 0.95, so the brightness before texture lies between about 10
            // and 190.
            const double shade =
                0.5 + 0.25 * std::sin(x * fx * 1.7) * sy + 0.2 * std::cos((x + y) * fx * 0.6);
            // Diagonal steps of 6 x 9 pixel blocks add 40 and thin slanted lines add 30, together
            // at most 70.
            const int texture = ((x / 6 + y / 9) % 5 == 0 ? 40 : 0) + ((x * 7 + y * 3) % 23 < 2 ? 30 : 0);
            // One number serves all three channels: each takes its own five bits, shifted to the
            // range -16 to 15.
            const quint32 n = xorshift(s);
            const int base = int(shade * 200) + texture;
            const int r = base + int(n & 31) - 16;
            const int g = base * 9 / 10 + 20 + int((n >> 5) & 31) - 16;
            const int b = base * 6 / 10 + int((n >> 10) & 31) - 16;
            // The sums can leave the byte range, red for instance going from about -6 to 275. qRgb
            // keeps the low eight bits, so without the clamp -6 would turn into a bright 250.
            line[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return image;
}

QByteArray jpegBytes(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

QByteArray cameraJpeg(int width, int height, qint64 targetBytes)
{
    const QImage image = cameraImage(width, height);
    // Quality grows the file monotonically; search for the closest one.
    int low = 5, high = 100;
    // A first candidate to compare against. The search below tries at most seven more qualities,
    // beginning at 52.
    QByteArray best = jpegBytes(image, 50);
    while (low <= high) {
        const int mid = (low + high) / 2;
        QByteArray bytes = jpegBytes(image, mid);
        // The closest result may come at any step, not just the last, so it is kept apart from the
        // search limits. A target out of reach ends with the nearest size the range 5 to 100 can
        // give.
        if (std::abs(bytes.size() - targetBytes) < std::abs(best.size() - targetBytes))
            best = bytes;
        if (bytes.size() < targetBytes)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return best;
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int fetchAll(const QString& statement, const QVariantList& binds)
{
    QSqlQuery q;
    // Spares Qt from keeping rows for going back, which would add cost to the reference.
    q.setForwardOnly(true);
    q.prepare(statement);
    for (const QVariant& v : binds)
        q.addBindValue(v);
    q.exec();
    const int columns = q.record().count();
    int rows = 0;
    while (q.next()) {
        // The values are read and dropped so that the reference includes the cost of getting at
        // the data. A statement that fails yields no rows and returns 0.
        for (int c = 0; c < columns; ++c)
            q.value(c);
        ++rows;
    }
    return rows;
}

double timeMs(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return msSince(start);
}

// Takes its own copy, so sorting leaves the caller's order alone. An even count averages the
// middle two: 4, 1, 3, 2 gives 2.5.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

Comparison compare(int runs, const std::function<double()>& work, const std::function<double()>& reference)
{
    // One unmeasured round of each warms caches and lazy initialisation.
    work();
    reference();
    // Collects the times the two functions return, not how long the calls take, so they can leave
    // their own preparation out of the figure.
    std::vector<double> w, r;
    for (int i = 0; i < runs; ++i) {
        r.push_back(reference());
        w.push_back(work());
    }
    return {median(w), median(r)};
}

void print(const QString& name, double value, const QString& unit)
{
    // Whole numbers print without decimals, others with one from 100 upwards and three below: 42,
    // 123.5, 1.500.
    const bool whole = value == std::floor(value) && std::abs(value) < 1e12;
    std::printf("%s: %.*f %s\n", qPrintable(name), whole ? 0 : value >= 100 ? 1 : 3, value, qPrintable(unit));
    // Standard output is buffered when it is a pipe; flushing lets a reader see each line at once.
    std::fflush(stdout);
}

void printComparison(const QString& path, const Comparison& c, double goal)
{
    print(path, c.work, "ms");
    print(path + " reference", c.reference, "ms");
    print(QString("%1 ratio (goal <= %2)").arg(path).arg(goal), c.ratio(), "x");
}

qint64 peakGrowthKiB(const std::function<void()>& work)
{
    QFile clear("/proc/self/clear_refs");
    // If the reset is not possible, the peak still covers the whole life of the process, and the
    // growth may include earlier work.
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
        clear.close();
    }
    // Read after the reset and right before the work, so that memory already in use is subtracted.
    const qint64 before = statusKiB("VmRSS");
    work();
    return statusKiB("VmHWM") - before;
}

qint64 residentKiB()
{
    return statusKiB("VmRSS");
}

void releaseFreedMemoryEagerly()
{
    // A fixed threshold turns off glibc's growing one, so every large block is
    // its own mapping, given back when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
}

void waitUntilShown(QWidget& widget)
{
    widget.show();
    QElapsedTimer timer;
    timer.start();
    // The window handle is null until the native window exists, so it is asked for anew each
    // round. After five seconds the wait ends without an error.
    while (!(widget.windowHandle() && widget.windowHandle()->isExposed()) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

void settle()
{
    // processEvents() leaves deferred deletes in the queue, so they are sent explicitly, for all
    // receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

qint64 nowNs()
{
    // On Linux the steady clock counts from the same origin in every process, which makes a
    // child's stamps comparable with its parent's.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains("propagateSizeHints"))
        return;
    qt_message_output(type, context, message);
}

qint64 ChildRun::stamp(const QByteArray& name) const
{
    // The space belongs to the match, so a name does not match a longer one that begins with it.
    // The first matching line wins.
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith(name + ' '))
            return line.mid(name.size() + 1).toLongLong();
    return 0;
}

// Starts the program anew with its standard output on a pipe, reads that to the end and then
// collects the exit status. The given home stays active in this process afterwards.
ChildRun runChild(const char* self, const char* flag, const Home& home)
{
    ChildRun run;
    home.activate();
    int out[2];
    if (pipe(out) != 0)
        return run;
    // Taken before the fork, so that creating the process counts towards the start-up time.
    run.start = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(self, self, flag, static_cast<char*>(nullptr));
        // Reached just when execl fails. _exit skips the exit handlers and buffers inherited from
        // the parent, and the code 127 leaves ok false.
        _exit(127);
    }
    // The parent's writing end must be closed, or read() would never report the end of the output.
    close(out[1]);
    char buffer[256];
    ssize_t n;
    // The pipe is emptied before waiting: a child blocked on a full pipe would never exit.
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        run.output.append(buffer, n);
    int status = 0;
    waitpid(pid, &status, 0);
    run.end = nowNs();
    close(out[0]);
    // A child ended by a signal has no exit code and counts as failed.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

} // namespace Bench
