#pragma once

#include "db/Bootstrap.h"

#include <QString>
#include <functional>

class VESK;

// The start-up routine: open the database in the data directory, bring the schema
// up to date, run the main window until it closes, compact and close. `runWindow`
// runs the shown main window; by default it waits until the window is closed.
// Always returns 0.
int runStartup(const QString& programPath, const std::function<void(VESK&)>& runWindow = {});

// A failed start is written to standard output; on a real display (the xcb or
// wayland platform, never offscreen, so that scripts and tests never wait on a
// box) it is shown in a warning box too.
bool showsStartupFailure(const QString& platformName);
void reportStartupFailure(const Bootstrap::OpenFailure& failure, const QString& platformName);
