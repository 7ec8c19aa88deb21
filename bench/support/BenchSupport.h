#pragma once

#include <QByteArray>
#include <QImage>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <vector>

class QWidget;

// What every benchmark needs: a data directory of its own under a temporary HOME,
// a database of realistic size built fast, camera-like pictures, a clock and the
// one output format "name: value unit".
namespace Bench {

// The clock in nanoseconds, as a child process prints it for its parent to read.
qint64 nowNs();
// The off-screen platform warns about window hints it cannot pass on; that says
// nothing about the program and would bury the figures.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The size knob: `bench/run --large` sets VESK_BENCH_LARGE=1 (and VESK_BENCH_BOARDS to
// the large size), and every benchmark that reads it measures the large collection
// instead of its own ordinary one.
bool large();
// 1,000,000 in the large run, `ordinary` otherwise (VESK_BENCH_BOARDS when set).
int boards(int ordinary);
// Runs of a comparison: `ordinary`, or at most 3 in the large run, whose paths take seconds.
int runs(int ordinary);
// A count as the lines name it: "100,000".
QString count(qint64 n);

// The large run's one collection: 1,000,000 boards, 3,000,000 log entries spread over
// them, 10,000 pictures. Built once and kept under the benchmark build directory
// (large/VESK.db); each benchmark gets a copy of its own in dataDir, opened as the
// default session.
inline constexpr int kLargeBoards = 1000000;
inline constexpr int kLargeLogEntries = 3000000;
inline constexpr int kLargePictures = 10000;
bool openLargeDatabase(const QString& dataDir);

inline constexpr int kMakers = 100;
inline constexpr int kGames = 1000;
inline constexpr int kLocations = 50;

// Sets HOME to a fresh temporary directory for as long as it lives.
class Home
{
public:
    Home();
    ~Home();
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;

    QString path() const { return m_dir.path(); }
    QString dataDir() const { return m_dir.path() + "/.upp/VESK"; }
    QString databasePath() const { return dataDir() + "/VESK.db"; }
    // Makes this the HOME of the process (and of the children it starts).
    void activate() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
};

struct Data
{
    int boards = 0; // spread over `games` games of `makers` makers, kLocations locations
    int games = kGames;
    int makers = kMakers;
    int pictures = 0; // spread over the boards, each one JPEG of about pictureBytes
    int pictureBytes = 100 * 1024;
    int logBoard = 0; // the board that carries the long log and its own pictures
    int logEntries = 0;
    int logPictures = 0;
    // Log entries spread over all boards (entry i on board 1 + i % boards): varied
    // comments of chip numbers, places and findings, one analysis in five.
    int spreadLogEntries = 0;
};

// Opens the default session on dataDir as the program does (schema and default
// rows), fills it with plain SQL in one transaction and leaves the session open.
bool createDatabase(const QString& dataDir, const Data& data);
void closeDatabase();

// An image with the smooth shading, texture and sensor noise of a photograph, and
// its JPEG bytes.
QImage cameraImage(int width, int height, quint32 seed = 1);
QByteArray jpegBytes(const QImage& image, int quality);
// A JPEG of the given size whose byte count is close to targetBytes.
QByteArray cameraJpeg(int width, int height, qint64 targetBytes);

// A reference: the statement executed forward-only with its bound values, every
// column of every row fetched. Returns the rows read.
int fetchAll(const QString& statement, const QVariantList& binds = {});

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start);
double timeMs(const std::function<void()>& work);

// Medians of a path and its reference, each run `runs` times, alternating so that
// both see the same machine state.
struct Comparison
{
    double work = 0;
    double reference = 0;
    double ratio() const { return reference > 0 ? work / reference : 0; }
};
double median(std::vector<double> values);
Comparison compare(int runs, const std::function<double()>& work, const std::function<double()>& reference);

void print(const QString& name, double value, const QString& unit);
// "<path>: ms", "<path> reference: ms" and "<path> ratio (goal <= g): x".
void printComparison(const QString& path, const Comparison& c, double goal);

// Growth of the peak resident set while `work` runs, in KiB (/proc/self/status
// VmHWM after resetting it through /proc/self/clear_refs).
qint64 peakGrowthKiB(const std::function<void()>& work);
// The resident set of the process now, in KiB (/proc/self/status VmRSS).
qint64 residentKiB();
// Makes freed large blocks go back to the system at once, so that peak growth is
// measured as the first run of a fresh process would see it.
void releaseFreedMemoryEagerly();

// Runs queued events until the widget's window is exposed on the screen.
void waitUntilShown(QWidget& widget);
// Runs every queued event (deferred deletes included).
void settle();

// A run of this benchmark program as a child process (`self` with `flag`) under `home`:
// what it printed, when it was started and when it had ended (nowNs() clock).
struct ChildRun
{
    bool ok = false; // ran and exited with code 0
    qint64 start = 0;
    qint64 end = 0;
    QByteArray output;
    // The clock value of the printed line "<name> <ns>", 0 when there is none.
    qint64 stamp(const QByteArray& name) const;
};
ChildRun runChild(const char* self, const char* flag, const Home& home);

} // namespace Bench
