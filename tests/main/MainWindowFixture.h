#pragma once
#include <QTest>

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "main/window/BuildMainWindow.h"
#include "main/window/MainWindow.h"
#include "main/window/MessageDialog.h"
#include "main/settings/OptionsDialog.h"
#include "tests/support/settings/FakeMainWindowSettings.h"

// The Options dialog for a window made without start-up (which makes it
// with the window): the scene drawing reads it every frame.
inline std::unique_ptr<Tf_Beallitas> OptionsForBareWindow(Tf_Main& window, MainWindowSettings& settings) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == "f_Beallitas") return nullptr;
  return std::make_unique<Tf_Beallitas>(window.State(), window.GetHost(), settings, "");
}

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
    options = OptionsForBareWindow(*window, optionsWindow);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  void TearDown() override {
    window.reset();
    options.reset();
    SetMessageDialogService(nullptr);
  }

  template <class T = QObject>
  T* Named(const char* name) const {
    return window->findChild<T*>(name);
  }

  std::unique_ptr<Tf_Main> window;
  FakeMainWindowSettings optionsWindow;
  std::unique_ptr<Tf_Beallitas> options;
};
