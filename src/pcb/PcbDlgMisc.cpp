#include "pcb/PcbDlg.h"

void PcbDlg::ShowHint(QWidget*) {}

void PcbDlg::HideHint(QWidget*) {}
