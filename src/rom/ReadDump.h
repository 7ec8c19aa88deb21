#pragma once

#include "rom/core/DumpScan.h"

class QWidget;

// Reads one file as a dump (an archive too is read as the file it is) off the GUI
// thread and looks it up in the catalogue. The GUI stays live meanwhile; a read
// that takes a while shows a progress window with "Cancel". False when cancelled.
bool readDumpFile(QWidget* parent, const QString& path, DumpRow* row);
