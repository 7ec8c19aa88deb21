#pragma once

#include "rom/core/DumpScan.h"

class QWidget;

// Reads one file as a dump off the GUI thread and looks it up in the catalogue: a
// zip or 7z archive gives a line for each of its members, any other file one line.
// The GUI stays live meanwhile; a read that takes a while shows a progress window
// with "Cancel". False when cancelled.
bool readDumpFile(QWidget* parent, const QString& path, QList<DumpRow>* rows);
