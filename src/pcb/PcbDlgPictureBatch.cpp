/*
 * Adds pictures to the board from dropped files, from the clipboard and from a choice of several
 * files, and holds the insert that these share with the page's single "Add". Files go to
 * AddPictureFiles, where a worker thread decodes them while the dialog's own thread stores them,
 * each result crossing over as a queued call. A pasted image that comes without files is prepared
 * and stored directly. A board without an ID takes no pictures, because each picture row needs
 * that ID as its PCB_ID.
 */
#include "pcb/PcbDlg.h"

#include "db/Identifiers.h"
#include "pcb/core/PictureBatch.h"
#include "pcb/core/PictureCodec.h"
#include "ui/IntField.h"
#include "ui/Prompt.h"
#include "ui/TextField.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QMimeData>
#include <QProgressDialog>
#include <QSemaphore>
#include <QShortcut>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <memory>

namespace {

// A null mime gives an empty list, and URLs that are not local are skipped. Only the kind of URL
// is tested here, not whether the file exists.
QStringList localFiles(const QMimeData* mime)
{
    QStringList paths;
    if (mime && mime->hasUrls())
        for (const QUrl& url : mime->urls())
            if (url.isLocalFile())
                paths << url.toLocalFile();
    return paths;
}

// Takes picture files dropped from a file manager onto the page or its list.
class PictureDrops : public QObject
{
public:
    // The filter is a child of its target, so it is deleted along with it.
    PictureDrops(PcbDlg* editor, QWidget* target) : QObject(target), m_editor(editor)
    {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent and QDragMoveEvent both derive from QDropEvent, so one cast serves
            // both cases.
            auto* drag = static_cast<QDropEvent*>(event);
            if (localFiles(drag->mimeData()).isEmpty())
                return false;
            // The source is told "copy" even if it proposed a move, since after a move it may
            // delete its files.
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList paths = localFiles(drop->mimeData());
            if (paths.isEmpty())
                return false;
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            m_editor->AddPictureFiles(paths);
            return true;
        }
        default:
            return false;
        }
    }

private:
    PcbDlg* m_editor;
};

struct Outcome
{
    QString label;
    Picture::Prepared picture;
    QString path;
};

} // namespace

void PcbDlg::SetupPictureBatch()
{
    new PictureDrops(this, tabPictures.page);
    // Drag events over the list arrive at its viewport, not at the table widget itself.
    new PictureDrops(this, tabPictures.TAB_Pictures->viewport());
    // The text fields keep their own Ctrl+V: a focused line edit takes the key first.
    auto* paste = new QShortcut(QKeySequence::Paste, tabPictures.page);
    // The shortcut acts only while the page or one of its children has the focus.
    paste->setContext(Qt::WidgetWithChildrenShortcut);
    connect(paste, &QShortcut::activated, this, &PcbDlg::PastePicture);
}

QString PcbDlg::unsavedBoardMessage()
{
    return tr("This board has not been saved yet, so a picture cannot be attached to it.\n"
              "Press \"OK\" to save the board, then open it again to add pictures.");
}

// Call it on the thread that owns the database connection, as Qt requires. On failure the
// database's message goes into error, which may be null; on success error is left as it was.
bool PcbDlg::StorePicture(const QVariant& label, const QByteArray& jpeg, QString* error)
{
    QSqlQuery q;
    q.prepare(QString("insert into %1 (%2, %3, %4) values (?, ?, ?)")
                  .arg(Sql::PICTURE, Sql::LABEL, Sql::DATA, Sql::PCB_ID));
    q.addBindValue(label);
    q.addBindValue(jpeg);
    q.addBindValue(E_PcbId->value());
    if (q.exec())
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

void PcbDlg::AddPictureFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    if (E_PcbId->value().isNull()) {
        Prompt::warning(unsavedBoardMessage() + "\n\n" + tr("Not added:") + "\n" + paths.join("\n"));
        return;
    }
    const QString typed = tabPictures.ES_PictureLabel->text();
    // A typed label is used for a single file only: one file with "Front" typed is stored as
    // "Front", while three files each get the label made from their own path.
    const bool oneWithLabel = paths.size() == 1 && !typed.isEmpty();

    QProgressDialog progress(tr("Adding pictures…"), tr("Cancel"), 0, int(paths.size()), this);
    progress.setWindowTitle(Prompt::title());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    progress.setValue(0);

    // The files are decoded beside the window, one ahead of the one being stored, so
    // that memory holds at most two reduced pictures whatever the number of files.
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    // A permit is taken before decoding and given back after storing. With five files, the first
    // two take both permits, and the third is not decoded until the first has been stored or
    // refused.
    auto room = std::make_shared<QSemaphore>(2);
    QStringList refused;
    int done = 0;
    // What the stored results go into; they outlive the worker, which is waited for.
    QStringList* refusedList = &refused;
    int* stored = &done;
    QProgressDialog* shown = &progress;
    QEventLoop loop;
    QThread* worker = QThread::create([=, this] {
        for (const QString& path : paths) {
            room->acquire();
            if (*cancelled)
                return;
            auto outcome = std::make_shared<Outcome>();
            outcome->path = path;
            outcome->label = oneWithLabel ? typed : PictureBatch::labelFor(path);
            outcome->picture = Picture::prepareFile(path);
            // The queued call runs in the dialog's thread, where the database and the widgets may
            // be used.
            QMetaObject::invokeMethod(
                this,
                [=, this] {
                    QString error;
                    if (!outcome->picture.ok())
                        *refusedList << outcome->picture.error;
                    else if (!StorePicture(outcome->label, outcome->picture.jpeg, &error))
                        *refusedList << tr("'%1' could not be stored: %2").arg(outcome->path, error);
                    // Refused files count too, so the bar reaches its end even when some fail.
                    shown->setValue(++*stored);
                    room->release();
                },
                Qt::QueuedConnection);
        }
    });
    connect(&progress, &QProgressDialog::canceled, this, [cancelled, room] {
        *cancelled = true;
        // The flag is set before the permits are released: a worker waiting in acquire() then
        // wakes, sees it and returns instead of decoding one more file.
        room->release(2);
    });
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // This loop lets the queued results be handled while the worker runs. Just waiting for the
    // thread here would block for good once both permits were out, as they are given back by those
    // results.
    loop.exec();
    worker->wait();
    delete worker;
    // Pictures prepared before Cancel still arrive in the queue; take them in.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    progress.reset();

    // Reloaded after Cancel as well, since the pictures stored up to then stay stored.
    LoadPictures();
    if (!refused.isEmpty())
        Prompt::warning(tr("%n picture(s) could not be added:", nullptr, int(refused.size())) + "\n\n" +
                        refused.join("\n\n"));
}

void PcbDlg::PastePicture()
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    const QStringList files = localFiles(mime);
    // Files win when the clipboard offers both files and an image, and AddPictureFiles makes its
    // own check for an unsaved board.
    if (!files.isEmpty()) {
        AddPictureFiles(files);
        return;
    }
    if (!mime || !mime->hasImage())
        return;
    if (E_PcbId->value().isNull()) {
        Prompt::warning(unsavedBoardMessage());
        return;
    }
    const Picture::Prepared picture = PictureBatch::prepareImage(qvariant_cast<QImage>(mime->imageData()));
    QString error;
    if (!picture.ok())
        Prompt::warning(picture.error + "\n" + tr("No picture was added."));
    else if (!StorePicture(PictureBatch::pastedLabel(QDateTime::currentDateTime()), picture.jpeg, &error))
        Prompt::warning(tr("The picture could not be stored:") + "\n" + error);
    LoadPictures();
}
