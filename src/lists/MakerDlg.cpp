/*
 * Lets manufacturers' names be typed straight into a one-column table. Enter goes to
 * confirmName(), while moving away or closing by the title bar meets the table's write check; both
 * ask refuseDuplicate(). Removal first looks for games that refer to the manufacturer. The write
 * count taken at opening goes to GameChoices at destruction, because the game choices contain
 * these names.
 */
#include "lists/MakerDlg.h"

#include "db/Identifiers.h"
#include "lists/RecordList.h"
#include "lists/core/GameChoices.h"
#include "ui/Layout.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"
#include "ui/SqlArray.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>

void WithMakersLayout::createLayout(QDialog* w)
{
    using namespace Layout;
    fixSize(w, kSize);
    TAB_maker = Layout::make<SqlArray>(w, "TAB_maker");
    BTN_Close = Layout::make<QPushButton>(w, "BTN_Close", tr("Close"));
    place(kSize, {{TAB_maker, lr(4, 68), tb(8, 4)}, {BTN_Close, xw(212, 56), th(12, 15)}});
}

MakerDlg::~MakerDlg()
{
    // The board editor shows makers' names in its game choices.
    GameChoices::changedSince(m_writesAtOpen);
}

MakerDlg::MakerDlg(QWidget* parent) : QDialog(parent)
{
    // Has to precede any write made through the table, or the count would already include it.
    m_writesAtOpen = GameChoices::writeCount();
    createLayout(this);
    setWindowTitle(tr("Manufacturers list"));
    // Keeps Enter for the name being typed: an auto-default button would be pressed by it.
    BTN_Close->setAutoDefault(false);

    TAB_maker->setTable(Sql::MAKER, Sql::ID);
    TAB_maker->addColumn(Sql::MAKER_NAME, tr("NAME"), [](QWidget* parent) {
        auto* editor = Layout::make<QLineEdit>(parent, "nameEditor");
        return editor;
    });
    TAB_maker->setOrderBy(Sql::MAKER_NAME);
    TAB_maker->setAppending(true);
    TAB_maker->setRemoving(true);
    TAB_maker->setMenuBuilder([this](QMenu& menu) {
        connect(menu.addAction(tr("Add")), &QAction::triggered, this, &MakerDlg::add);
        connect(menu.addAction(tr("Edit")), &QAction::triggered, this, &MakerDlg::edit);
        connect(menu.addAction(tr("Remove")), &QAction::triggered, this, &MakerDlg::removeMaker);
    });
    TAB_maker->setEnterHandler([this](int) { confirmName(); });
    // Moving away from the row or closing the window stores it too: the same check keeps duplicates out.
    TAB_maker->setWriteCheck(
        [this](const QVariantList& values, bool) { return !refuseDuplicate(values[0]); });
    connect(BTN_Close, &QPushButton::clicked, this, [this] {
        // This is the table's reject(), not the window's: the name in edit is dropped, not stored.
        TAB_maker->reject();
        done(kClosedByButton);
    });
    TAB_maker->query();
}

void MakerDlg::add()
{
    TAB_maker->startInsert();
}

void MakerDlg::edit()
{
    TAB_maker->startEdit();
}

bool MakerDlg::refuseDuplicate(const QVariant& name)
{
    QSqlQuery q;
    q.prepare(QString("select * from %1 where %2 = ?").arg(Sql::MAKER, Sql::MAKER_NAME));
    q.addBindValue(name);
    // One matching row is enough, so the rest of the result is not read.
    if (q.exec() && q.next()) {
        Prompt::information(tr("Entry can't be added as it already exists in the database."));
        return true;
    }
    return false;
}

void MakerDlg::confirmName()
{
    // qobject_cast gives null for a missing or different editor, and then nothing is stored.
    auto* editor = qobject_cast<QLineEdit*>(TAB_maker->editor(0));
    if (!editor)
        return;
    const QString text = editor->text();
    // An empty field is looked up as NULL, which = never matches, so it is not reported as a
    // duplicate.
    if (refuseDuplicate(text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text)))
        TAB_maker->reject();
    else
        TAB_maker->accept(false);
    TAB_maker->query();
}

void MakerDlg::removeMaker()
{
    const QVariant id = TAB_maker->currentKey();
    if (id.isNull())
        return;
    if (RecordList::refuseWhileUsed(Sql::GAME, Sql::MAKER_ID, id))
        return;
    TAB_maker->remove();
}

void MakerDlg::reject()
{
    // Esc arrives here as well, since QDialog sends it to reject().
    if (!TAB_maker->accept())
        return;
    done(1);
}
