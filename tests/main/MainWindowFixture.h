#pragma once
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "main/window/BuildMainWindow.h"
#include "main/window/MainWindow.h"
#include "main/window/MessageDialog.h"

// The main window as the program builds it, shown and active.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every message box a test meets is one it expects.
    SetMessageDialogService([](const MessageRequest& request) {
      ADD_FAILURE() << "Unexpected message: " << request.Text;
      return mrOk;
    });
    window = BuildMainWindow();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  void TearDown() override {
    window.reset();
    SetMessageDialogService(nullptr);
  }

  template <class T = QObject>
  T* Named(const char* name) const {
    return window->findChild<T*>(name);
  }

  std::unique_ptr<Tf_Main> window;
};
