// The main() of the main-window tests: OpenGL prepared before the
// application exists, as the program does, then the pinned test
// environment.
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "tests/support/gui/GuiTestEnvironment.h"

int main(int argc, char** argv) {
  Application::PrepareOpenGL();
  Application app(argc, argv);
  PinGuiTestEnvironment();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
