#pragma once

#include <QDialog>
#include <functional>

// Every modal run of a dialog goes through runModal. Without a handler it is
// exec(). A test queues handlers: each run takes the next one, which receives the
// shown dialog, works it as a user would and ends it with accept(), reject() or
// done(); a dialog still open afterwards is rejected.
using ModalHandler = std::function<void(QDialog&)>;

int runModal(QDialog& dialog);

// The code a list window's own Close button ends its modal run with; closing it
// from the title bar rejects it instead.
inline constexpr int kClosedByButton = 999;

void pushModalHandler(ModalHandler handler);
void clearModalHandlers();
// True while handlers drive the dialogs; a run with none queued is then rejected
// at once instead of blocking.
void setModalScripted(bool scripted);
int pendingModalHandlers();
