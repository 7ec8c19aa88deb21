#include "pcb/PicturesPage.h"

#include "db/Identifiers.h"
#include "db/SqliteStatement.h"
#include "pcb/Popup.h"
#include "pcb/PreviewCtrl.h"
#include "pcb/core/PictureCodec.h"
#include "ui/IntField.h"
#include "ui/Layout.h"
#include "ui/OneLineDelegate.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"
#include "ui/TextField.h"

#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

namespace {

// Keeps the preview 0 from the right and 0 from the bottom of the page as the tab
// control sizes it (the page is larger than its layout).
class KeepBottomRight : public QObject
{
public:
    KeepBottomRight(QWidget* widget, QSize sizeUnits) : QObject(widget), m_widget(widget), m_size(sizeUnits)
    {
        widget->parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == m_widget->parentWidget()) {
            const QSize page = m_widget->parentWidget()->size();
            const QSize size = Layout::px(m_size);
            m_widget->setGeometry(page.width() - size.width(), page.height() - size.height(), size.width(),
                                  size.height());
        }
        return false;
    }

private:
    QWidget* m_widget;
    QSize m_size;
};

// A row of the list: the picture's label, and its key in the user role, held as they
// are. The standard item keeps a list of its roles, filled one role at a time, and is
// made for every picture of the board however few the list shows.
class PictureItem : public QTableWidgetItem
{
public:
    PictureItem(const QString& label, QVariant id) : m_label(label), m_id(std::move(id)) {}

    QVariant data(int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_label;
        if (role == Qt::UserRole)
            return m_id;
        return QTableWidgetItem::data(role);
    }

    void setData(int role, const QVariant& value) override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            m_label = value;
        else if (role == Qt::UserRole)
            m_id = value;
        // The standard item tells the list of the change.
        QTableWidgetItem::setData(role, value);
    }

private:
    QVariant m_label;
    QVariant m_id;
};

} // namespace

PicturesPage::PicturesPage(std::function<QVariant()> boardId, QWidget* parent)
    : QWidget(parent), m_boardId(std::move(boardId))
{
    setObjectName("picturesPage");
    setupTabPicturesLayout(this);
    m_preview = new PreviewCtrl(this);
    m_preview->setObjectName("preview");
    Layout::place(WithTabPicturesLayout::kSize, {m_preview, Layout::rw(0, 250), Layout::bh(0, 200)});
    new KeepBottomRight(m_preview, QSize(250, 200));
    ES_PicturePath->setTypedLimit(20);
    ES_PictureLabel->setTypedLimit(20);

    TAB_Pictures->setItemDelegate(new OneLineDelegate(TAB_Pictures));
    TAB_Pictures->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TAB_Pictures, &QTableWidget::customContextMenuRequested, this, &PicturesPage::openPicturesMenu);
    connect(TAB_Pictures, &QTableWidget::cellClicked, this, &PicturesPage::ShowPreview);
    connect(TAB_Pictures, &QTableWidget::cellDoubleClicked, this, &PicturesPage::ShowPopup);
    connect(BTN_Select, &QPushButton::clicked, this, &PicturesPage::SelectPictureFile);
    connect(BTN_Add, &QPushButton::clicked, this, &PicturesPage::AddPicture);
    // "Add" in the page must not trigger the editor's default button "OK".
    BTN_Add->setAutoDefault(false);
    BTN_Select->setAutoDefault(false);
    setupBatch();
}

// The list shows LABEL; the row's hidden key ID rides in the item's user role.
void PicturesPage::LoadPictures()
{
    QTableWidget* list = TAB_Pictures;
    list->clearContents();
    list->setRowCount(0);
    // DATA is never read for the list: a board's pictures may be many megabytes. The
    // rows are read straight from SQLite, as the log is.
    SqliteStatement q(
        QString("select %1, %2 from %3 where %4 = ?").arg(Sql::ID, Sql::LABEL, Sql::PICTURE, Sql::PCB_ID));
    q.bind(1, m_boardId());
    // Rows are added at once rather than one insert each: a board may have hundreds.
    std::vector<QTableWidgetItem*> items;
    while (q.next())
        items.push_back(new PictureItem(q.text(1), q.value(0)));
    list->setRowCount(int(items.size()));
    // The items go in without a notice each (each would have the list find and repaint
    // its cell); one notice for the whole column follows.
    QAbstractItemModel* model = list->model();
    {
        const QSignalBlocker quiet(model);
        for (int row = 0; row < int(items.size()); ++row)
            list->setItem(row, 0, items[size_t(row)]);
    }
    if (!items.empty())
        emit model->dataChanged(model->index(0, 0), model->index(int(items.size()) - 1, 0));
    list->setCurrentItem(nullptr);
    list->clearSelection();
}

QVariant PicturesPage::pictureCursorId() const
{
    const QTableWidget* list = TAB_Pictures;
    const QTableWidgetItem* item = list->currentRow() >= 0 ? list->item(list->currentRow(), 0) : nullptr;
    if (!item || !item->isSelected())
        return QVariant(QMetaType(QMetaType::Int));
    return item->data(Qt::UserRole);
}

void PicturesPage::SelectPictureFile()
{
    // One file goes into the path field for "Add"; several are added at once.
    const QStringList paths = Prompt::openFileNames(window(), tr("Choose the image file to open"),
                                                    tr("Image file") + " (*.bmp *.png *.jpg *.jpeg)");
    if (paths.size() == 1)
        ES_PicturePath->setText(paths.first());
    else if (paths.size() > 1)
        AddPictureFiles(paths);
}

void PicturesPage::AddPicture()
{
    const QVariant pcbId = m_boardId();
    if (pcbId.isNull()) {
        Prompt::warning(unsavedBoardMessage());
        return;
    }
    const QString path = ES_PicturePath->text();
    const Picture::Prepared picture = Picture::prepareFile(path);
    if (!picture.ok()) {
        Prompt::warning(picture.error + "\n" + tr("No picture was added."));
        return;
    }
    QString error;
    if (!StorePicture(ES_PictureLabel->value(), picture.jpeg, &error))
        Prompt::warning(tr("The picture could not be stored:") + "\n" + error);
    LoadPictures();
}

void PicturesPage::ShowPreview()
{
    m_preview->LoadPicture(pictureCursorId());
    m_preview->update();
}

void PicturesPage::ShowPopup()
{
    Popup popup(pictureCursorId(), window());
    runModal(popup);
}

void PicturesPage::openPicturesMenu(const QPoint& pos)
{
    QMenu menu(this);
    PicturesMenu(menu);
    menu.exec(TAB_Pictures->viewport()->mapToGlobal(pos));
}

void PicturesPage::PicturesMenu(QMenu& menu)
{
    QAction* remove = menu.addAction(tr("Remove"));
    connect(remove, &QAction::triggered, this, &PicturesPage::RemovePicture);
}

void PicturesPage::RemovePicture()
{
    QSqlQuery q;
    q.prepare(QString("delete from %1 where %2 = ?").arg(Sql::PICTURE, Sql::ID));
    q.addBindValue(pictureCursorId());
    if (!q.exec())
        Prompt::warning(tr("The picture could not be removed:") + "\n" + q.lastError().text());
    LoadPictures();
}
