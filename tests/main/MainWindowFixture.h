#pragma once
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "main/window/BuildMainWindow.h"
#include "main/window/MainWindow.h"

// The main window as the program builds it, shown and active.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = BuildMainWindow();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  template <class T = QObject>
  T* Named(const char* name) const {
    return window->findChild<T*>(name);
  }

  std::unique_ptr<Tf_Main> window;
};
