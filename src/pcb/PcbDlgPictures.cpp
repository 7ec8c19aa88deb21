#include "pcb/PcbDlg.h"

void PcbDlg::SetupPicturesPage() {}

void PcbDlg::LoadPictures() {}
