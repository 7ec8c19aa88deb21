#include "db/ShownText.h"
#include "pcb/PcbDlg.h"

#include "pcb/PicturesPage.h"
#include "rom/MemberChoiceDlg.h"
#include "rom/ReadDump.h"
#include "ui/Prompt.h"
#include "ui/TextField.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace {

struct HintField
{
    TextField* field;
    QString caption;
};

// The six fields that show their caption while empty, in the order they are tested.
std::array<HintField, 6> hintFields(const PcbDlg& d)
{
    return {{
        {d.tabMisc.ES_FlukeRomName, PcbDlg::tr("Rom name")},
        {d.tabMisc.ES_FlukeSection, PcbDlg::tr("Section")},
        {d.tabMisc.ES_FlukeCrc32, PcbDlg::tr("CRC32")},
        {d.tabMisc.ES_FlukeSig, PcbDlg::tr("Sig")},
        {d.picturesPage().ES_PictureLabel, PcbDlg::tr("Label")},
        {d.picturesPage().ES_PicturePath, PcbDlg::tr("Path")},
    }};
}

} // namespace

void PcbDlg::SetupMiscPage()
{
    tabMisc.ES_FlukeRomName->setTypedLimit(20);
    tabMisc.ES_FlukeSection->setTypedLimit(20);
    tabMisc.ES_FlukeCrc32->setTypedLimit(8);
    tabMisc.ES_FlukeSig->setTypedLimit(4);
    for (QWidget* c : tabMisc.page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        ShowHint(c);
    tabMisc.BTN_ReadDump->setAutoDefault(false);
    connect(tabMisc.BTN_ReadDump, &QPushButton::clicked, this, &PcbDlg::ReadDump);
}

// Like every field of the page, what is read here is stored only with the board on "OK".
void PcbDlg::ReadDump()
{
    const QString path = Prompt::openFileName(this, tr("Read dump"), tr("All files (*)"));
    if (path.isEmpty())
        return;
    QList<DumpRow> rows;
    DumpRow row;
    if (!readDumpFile(this, path, &rows) || !MemberChoiceDlg::pick(this, path, rows, &row))
        return;
    // A chip read out of an archive is named by its member, not by the archive.
    const QString source = row.member.isEmpty() ? path : row.member;
    if (!row.ok()) {
        Prompt::warning(
            QString("%1\n%2").arg(row.member.isEmpty() ? path : path + ": " + row.member, row.error));
        return;
    }
    tabMisc.ES_FlukeCrc32->setText(row.sums.crc32Text());
    tabMisc.ES_FlukeSig->setText(row.sums.signatureText());
    if (tabMisc.ES_FlukeRomName->text().isEmpty()) {
        QString name = QFileInfo(source).fileName().left(20);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
        tabMisc.ES_FlukeRomName->setText(name);
    }
    QString identity = row.identity;
    if (!row.problems.isEmpty())
        identity += "\n" + row.problems.join("\n");
    tabMisc.L_DumpIdentity->setText(identity);
    tabMisc.L_DumpIdentity->setToolTip(ShownText::toolTip(identity));
}

// The caption is drawn as the field's grey placeholder, never put into its text,
// so what the field holds (and what is stored) is only what was typed or loaded.
// The field itself hides the caption while it is being edited.
void PcbDlg::ShowHint(QWidget* control)
{
    for (const HintField& h : hintFields(*this))
        if (h.field == control)
            h.field->setCaptionHint(h.caption);
}

void PcbDlg::HideHint(QWidget* control)
{
    for (const HintField& h : hintFields(*this))
        if (h.field == control)
            h.field->setCaptionHint(QString());
}
