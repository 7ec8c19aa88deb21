#include "pcb/PcbDlg.h"

void PcbDlg::NewReference(TableType) {}
