#include "pcb/PcbDlg.h"

#include "ui/TextField.h"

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
        {d.tabPictures.ES_PictureLabel, PcbDlg::tr("Label")},
        {d.tabPictures.ES_PicturePath, PcbDlg::tr("Path")},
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
