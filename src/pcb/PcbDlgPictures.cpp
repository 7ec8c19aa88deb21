/*
 * Runs the Pictures page: it wires the controls, lists the board's pictures, and previews, opens,
 * adds and removes them. The list carries each picture's ID, and pictureCursorId hands the
 * selected one to the preview, the popup and the removal. Adding and removing write to the
 * database first and then call LoadPictures, which rebuilds the list from what is stored. Several
 * chosen files take the batch path, while a single one waits in the path field for "Add".
 */
#include "pcb/PcbDlg.h"

#include "db/Identifiers.h"
#include "pcb/Popup.h"
#include "pcb/PreviewCtrl.h"
#include "pcb/core/PictureCodec.h"
#include "ui/IntField.h"
#include "ui/Layout.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"
#include "ui/TextField.h"

#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

namespace {

// Keeps the preview 0 from the right and 0 from the bottom of the page as the tab
// control sizes it (the page is larger than its layout).
class KeepBottomRight : public QObject
{
public:
    // The widget must already have its parent, because the filter is installed on that parent
    // here. The widget is first placed at the parent's next resize.
    KeepBottomRight(QWidget* widget, QSize sizeUnits) : QObject(widget), m_widget(widget), m_size(sizeUnits)
    {
        widget->parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == m_widget->parentWidget()) {
            const QSize page = m_widget->parentWidget()->size();
            // The size is converted from layout units to pixels at each resize. If that gives 400
            // by 320 on a page of 900 by 700 pixels, the widget's top left corner lands at 500,
            // 380.
            const QSize size = Layout::px(m_size);
            m_widget->setGeometry(page.width() - size.width(), page.height() - size.height(), size.width(),
                                  size.height());
        }
        // The event is passed on, so the page still handles its own resize.
        return false;
    }

private:
    QWidget* m_widget;
    QSize m_size;
};

} // namespace

void PcbDlg::SetupPicturesPage()
{
    WithTabPicturesLayout& p = tabPictures;
    new KeepBottomRight(preview, QSize(250, 200));
    p.ES_PicturePath->setTypedLimit(20);
    p.ES_PictureLabel->setTypedLimit(20);
    // ShowHint ignores controls that have no caption, so all direct children can be handed to it.
    for (QWidget* c : p.page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        ShowHint(c);

    p.TAB_Pictures->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(p.TAB_Pictures, &QTableWidget::customContextMenuRequested, this, &PcbDlg::openPicturesMenu);
    connect(p.TAB_Pictures, &QTableWidget::cellClicked, this, &PcbDlg::ShowPreview);
    connect(p.TAB_Pictures, &QTableWidget::cellDoubleClicked, this, &PcbDlg::ShowPopup);
    connect(p.BTN_Select, &QPushButton::clicked, this, &PcbDlg::SelectPictureFile);
    connect(p.BTN_Add, &QPushButton::clicked, this, &PcbDlg::AddPicture);
    // "Add" in the page must not trigger the editor's default button "OK".
    p.BTN_Add->setAutoDefault(false);
    p.BTN_Select->setAutoDefault(false);
    // Needs the page and its list to exist already, as it installs drop filters on both.
    SetupPictureBatch();
}

// The list shows LABEL; the row's hidden key ID rides in the item's user role.
void PcbDlg::LoadPictures()
{
    QTableWidget* list = tabPictures.TAB_Pictures;
    list->clearContents();
    list->setRowCount(0);
    // DATA is never read for the list: a board's pictures may be many megabytes.
    QSqlQuery q;
    q.prepare(
        QString("select %1, %2 from %3 where %4 = ?").arg(Sql::ID, Sql::LABEL, Sql::PICTURE, Sql::PCB_ID));
    // For an unsaved board the bound ID is null; "= NULL" matches no row in SQL, so the list stays
    // empty.
    q.addBindValue(E_PcbId->value());
    q.exec();
    // Rows are added at once rather than one insert each: a board may have hundreds.
    std::vector<QTableWidgetItem*> items;
    while (q.next()) {
        auto* item = new QTableWidgetItem(q.value(1).toString());
        item->setData(Qt::UserRole, q.value(0));
        items.push_back(item);
    }
    list->setRowCount(int(items.size()));
    for (int row = 0; row < int(items.size()); ++row)
        list->setItem(row, 0, items[size_t(row)]);
    // No row is left current or selected, so after each reload pictureCursorId gives null until a
    // row is picked again.
    list->setCurrentItem(nullptr);
    list->clearSelection();
}

// The ID of the selected picture, or a null integer when there is none. A row can be current
// without being selected, so both are tested.
QVariant PcbDlg::pictureCursorId() const
{
    const QTableWidget* list = tabPictures.TAB_Pictures;
    const QTableWidgetItem* item = list->currentRow() >= 0 ? list->item(list->currentRow(), 0) : nullptr;
    if (!item || !item->isSelected())
        return QVariant(QMetaType(QMetaType::Int));
    return item->data(Qt::UserRole);
}

void PcbDlg::SelectPictureFile()
{
    // One file goes into the path field for "Add"; several are added at once.
    const QStringList paths = Prompt::openFileNames(this, tr("Choose the image file to open"),
                                                    tr("Image file") + " (*.bmp *.png *.jpg *.jpeg)");
    // An empty choice falls through both branches and changes nothing.
    if (paths.size() == 1)
        tabPictures.ES_PicturePath->setText(paths.first());
    else if (paths.size() > 1)
        AddPictureFiles(paths);
}

void PcbDlg::AddPicture()
{
    const QVariant pcbId = E_PcbId->value();
    if (pcbId.isNull()) {
        Prompt::warning(unsavedBoardMessage());
        return;
    }
    const QString path = tabPictures.ES_PicturePath->text();
    // The file is decoded before the database is touched, so an unreadable one leaves no row
    // behind. Unlike the batch, this runs in the dialog's thread.
    const Picture::Prepared picture = Picture::prepareFile(path);
    if (!picture.ok()) {
        Prompt::warning(picture.error + "\n" + tr("No picture was added."));
        return;
    }
    QString error;
    if (!StorePicture(tabPictures.ES_PictureLabel->value(), picture.jpeg, &error))
        Prompt::warning(tr("The picture could not be stored:") + "\n" + error);
    LoadPictures();
}

void PcbDlg::ShowPreview()
{
    preview->LoadPicture(pictureCursorId());
    preview->update();
}

void PcbDlg::ShowPopup()
{
    Popup popup(pictureCursorId(), this);
    runModal(popup);
}

void PcbDlg::openPicturesMenu(const QPoint& pos)
{
    QMenu menu(this);
    PicturesMenu(menu);
    // For a table the requested position is in viewport coordinates, so it is the viewport that
    // maps it to the screen.
    menu.exec(tabPictures.TAB_Pictures->viewport()->mapToGlobal(pos));
}

void PcbDlg::PicturesMenu(QMenu& menu)
{
    QAction* remove = menu.addAction(tr("Remove"));
    connect(remove, &QAction::triggered, this, &PcbDlg::RemovePicture);
}

void PcbDlg::RemovePicture()
{
    QSqlQuery q;
    q.prepare(QString("delete from %1 where %2 = ?").arg(Sql::PICTURE, Sql::ID));
    // With nothing selected this binds null, which matches no ID, so no row is deleted.
    q.addBindValue(pictureCursorId());
    if (!q.exec())
        Prompt::warning(tr("The picture could not be removed:") + "\n" + q.lastError().text());
    LoadPictures();
}
