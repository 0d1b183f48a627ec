#pragma once
#include <QWidget>

// Shows a window modally: the application's other windows take no input
// until the program hides it (a minimise is no answer); returns then. A
// window already shown comes to the front and is waited for the same way.
void ShowModal(QWidget& window);
