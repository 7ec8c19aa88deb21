#pragma once

#include "backup/core/BackupCopy.h"

#include <QString>
#include <functional>

class QWidget;

// Runs a copy on a worker thread while a progress dialog ("backupProgress",
// shown once the copy takes a moment) tells how far it is and offers Cancel;
// the windows stay responsive meanwhile. The job gets the options to pass on to
// the copy (progress and cancel) and keeps its own result; returns when it ended.
void runCopy(QWidget* parent, const QString& label,
             const std::function<void(const Backup::CopyOptions&)>& job);
