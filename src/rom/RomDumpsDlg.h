#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QSize>
#include <QStringList>
#include <memory>

namespace ProgressRun {
class Task;
}

class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class RomDumpsModel;

// The ROM dumps window's controls, 940 x 420 units (it may be made larger).
struct WithRomDumpsLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithRomDumpsLayout)

public:
    static constexpr QSize kSize{940, 420};
    QPushButton* BTN_AddFiles = nullptr;
    QPushButton* BTN_AddFolder = nullptr;
    QLabel* L_Catalogue = nullptr;
    QTableView* TAB_Dumps = nullptr;
    QLabel* L_Progress = nullptr;
    QProgressBar* PB_Progress = nullptr;
    QPushButton* BTN_Cancel = nullptr;
    QPushButton* BTN_Clear = nullptr;
    QPushButton* BTN_Export = nullptr;
    QPushButton* BTN_Close = nullptr;

    void setupRomDumpsLayout(QWidget* window);
    void placeRomDumpsLayout(QSize sizeUnits);
};

// Many dumps at once: files, folders and zip or 7z archives, chosen or dropped, are
// read off the GUI thread; one line per dump with its sums, what the catalogue
// says it is and what looks wrong with it. Ctrl+C copies the chosen lines (all
// when none is chosen) as tab-separated text; "Export..." writes them all as CSV.
class RomDumpsDlg : public QDialog, public WithRomDumpsLayout
{
    Q_OBJECT
public:
    explicit RomDumpsDlg(QWidget* parent = nullptr);
    ~RomDumpsDlg() override;

    RomDumpsModel* model() const { return m_model; }
    bool isReading() const;

    // Reads these files and folders after whatever is being read now.
    void addPaths(const QStringList& paths);
    void AddFiles();
    void AddFolder();
    void Cancel();
    void Clear();
    void Copy();
    void Export();

signals:
    // Every path given so far was read (or the reading was cancelled).
    void idle();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    void startNext();
    void showProgress(int done, int total);
    void finished(bool cancelled);
    void showIdleText();

    RomDumpsModel* m_model;
    QString m_cataloguePath;
    QStringList m_reading; // the paths of the run going on, read by its work
    QStringList m_pending;
    bool m_discarding = false;
    int m_done = 0;
    int m_total = 0;
    // Last: it is destroyed first, and waits for its work, while the window is whole.
    std::unique_ptr<ProgressRun::Task> m_scan;
};
