/*
 * Test entry point: the application object is made and the environment pinned before gtest reads
 * its arguments and runs the tests.
 */
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "tests/support/gui/GuiTestEnvironment.h"

int main(int argc, char** argv) {
  Application app(argc, argv);
  PinGuiTestEnvironment();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
