/*
 * Brings pictures into a board from a drop, a paste or a list of files and inserts each as a
 * database row. Dropped and pasted files both end in AddPictureFiles, while a copied image is
 * prepared by PastePicture itself; the two meet again in StorePicture. A board whose key is still
 * null is turned away before anything is decoded. setupBatch needs TAB_Pictures to exist, since it
 * hooks into that table's viewport.
 */
#include "pcb/PicturesPage.h"

#include "db/Identifiers.h"
#include "pcb/core/PictureBatch.h"
#include "pcb/core/PictureCodec.h"
#include "ui/IntField.h"
#include "ui/ProgressRun.h"
#include "ui/Prompt.h"
#include "ui/TextField.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QShortcut>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QUrl>

namespace {

// Empty for null data, for data without URLs and when no URL is local; the callers take that as
// "nothing for this page". Two files and a web link together give just the two files.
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
    PictureDrops(PicturesPage* editor, QWidget* target) : QObject(target), m_editor(editor)
    {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Qt's drag-enter and drag-move events both derive from QDropEvent, so one cast serves
            // both.
            auto* drag = static_cast<QDropEvent*>(event);
            if (localFiles(drag->mimeData()).isEmpty())
                return false;
            // Copy is forced because a file manager that is told "move" may delete its own files
            // after the drop.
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
    PicturesPage* m_editor;
};

} // namespace

void PicturesPage::setupBatch()
{
    new PictureDrops(this, this);
    // Drag events over the rows reach the table's viewport rather than the table, so it gets its
    // own filter. Each filter is a child of its target and is deleted with it.
    new PictureDrops(this, TAB_Pictures->viewport());
    // The text fields keep their own Ctrl+V: a focused line edit takes the key first.
    auto* paste = new QShortcut(QKeySequence::Paste, this);
    paste->setContext(Qt::WidgetWithChildrenShortcut);
    connect(paste, &QShortcut::activated, this, &PicturesPage::PastePicture);
}

QString PicturesPage::unsavedBoardMessage()
{
    return tr("This board has not been saved yet, so a picture cannot be attached to it.\n"
              "Press \"OK\" to save the board, then open it again to add pictures.");
}

// The board's key is asked for anew at each insert, so this has to run where calling m_boardId is
// allowed: the window's thread.
bool PicturesPage::StorePicture(const QVariant& label, const QByteArray& jpeg, QString* error)
{
    QSqlQuery q;
    q.prepare(QString("insert into %1 (%2, %3, %4) values (?, ?, ?)")
                  .arg(Sql::PICTURE, Sql::LABEL, Sql::DATA, Sql::PCB_ID));
    q.addBindValue(label);
    q.addBindValue(jpeg);
    q.addBindValue(m_boardId());
    if (q.exec())
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

void PicturesPage::AddPictureFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    if (m_boardId().isNull()) {
        Prompt::warning(unsavedBoardMessage() + "\n\n" + tr("Not added:") + "\n" + paths.join("\n"));
        return;
    }
    // Read before the work starts, because widgets may be used on the window's thread only.
    const QString typed = ES_PictureLabel->text();
    const bool oneWithLabel = paths.size() == 1 && !typed.isEmpty();

    // The files are decoded beside the window; each is stored on the window's thread,
    // whose connection it is, while the decoding waits: memory holds one reduced
    // picture at a time whatever the number of files.
    QStringList refused;
    ProgressRun::run(window(), tr("Adding pictures…"), paths.size(), [&](const ProgressRun::Report& report) {
        for (qsizetype i = 0; i < paths.size(); ++i) {
            // A false report ends the loop; pictures stored up to then stay, and the reload below
            // shows them.
            if (!report(i))
                return;
            const QString& path = paths[i];
            const Picture::Prepared picture = Picture::prepareFile(path);
            const QString label = oneWithLabel ? typed : PictureBatch::labelFor(path);
            // Blocking is what lets the lambda take the loop's locals by reference and append to
            // `refused` without a lock: the decoding thread stands still meanwhile. On the
            // window's own thread this call would deadlock.
            QMetaObject::invokeMethod(
                this,
                [&] {
                    QString error;
                    if (!picture.ok())
                        refused << picture.error;
                    else if (!StorePicture(label, picture.jpeg, &error))
                        refused << tr("'%1' could not be stored: %2").arg(path, error);
                },
                Qt::BlockingQueuedConnection);
        }
        report(paths.size());
    });

    LoadPictures();
    if (!refused.isEmpty())
        Prompt::warning(tr("%n picture(s) could not be added:", nullptr, int(refused.size())) + "\n\n" +
                        refused.join("\n\n"));
}

void PicturesPage::PastePicture()
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    const QStringList files = localFiles(mime);
    // Files win when the clipboard offers an image as well, so they keep labels made from their
    // names.
    if (!files.isEmpty()) {
        AddPictureFiles(files);
        return;
    }
    // Checked before the board's key, so pasting plain text does nothing instead of warning about
    // an unsaved board.
    if (!mime || !mime->hasImage())
        return;
    if (m_boardId().isNull()) {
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
