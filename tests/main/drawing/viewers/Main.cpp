/*
 * Prepares OpenGL before the application is built, then runs every registered test.
 */
#include <gtest/gtest.h>

#include "platform/Application.h"

int main(int argc, char** argv) {
  Application::PrepareOpenGL();
  Application app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
