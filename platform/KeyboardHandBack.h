#pragma once

class QApplication;

// A window that hides while it holds the keyboard hands it to the window
// that held it before. A window manager does that for the windows it
// manages; without one the keyboard would go to no window, and the next
// key, a shortcut of the main window say, would be lost until a click.
void HandKeyboardBackToOpeners(QApplication& application);
