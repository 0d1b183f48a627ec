#pragma once
#include <QString>
#include <QWidget>

class QApplication;

// Where a new dialog belongs, so that it opens as a dialog window of the
// program's window (framed as a dialog, kept above it, never on a task bar
// of its own): the active window, or the window a popup or tool window of
// it belongs to; with no window active (start-up), the program's main
// window, its first visible top-level window that is no dialog.
QWidget* DialogOwner();

// How wide a window must be for its caption to be read whole in its title
// bar: the caption in the title font, bold as window managers draw it, and
// room for the frame's icon and buttons.
int CaptionFitWidth(const QString& caption);

// Widens the dialog where its title bar would cut its caption: its
// controls move to the middle, a bar across the whole width (a status bar)
// stretches; a fixed size stays fixed. Done when the dialog is first shown,
// so that it sees the dialog as built.
void KeepCaptionReadable(QWidget& dialog);

// Keeps every dialog window (a dialog or tool window with a frame) in view
// with its owners: one the window manager minimises comes back at once over
// them, and one it maximises whose form is fixed-size goes back to its
// size. Window managers draw those buttons on dialogs whatever the window's
// hints say, and some (openbox) minimise the owner with its dialog, which
// leaves a desktop without a task bar nothing to bring the program back
// from, the modal dialog blocking it all the while.
void KeepDialogsInView(QApplication& application);
