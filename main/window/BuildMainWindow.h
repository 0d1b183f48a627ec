#pragma once
#include <memory>

class Tf_Main;

// The one way the main window is made, for main(), the start-up and the
// tests: the window with every control, its Host and project state, and the
// test state hook when VEXOR3D_TEST_STATE names a file.
std::unique_ptr<Tf_Main> BuildMainWindow();
