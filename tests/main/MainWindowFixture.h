#pragma once
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "main/app/BuildMainWindow.h"
#include "main/window/MainWindow.h"
#include "main/window/MessageDialog.h"

// The main window as the program starts it (with the tests' settings:
// no tips, no first solid; the project's help set), shown and active.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every message box a test meets is one it expects.
    SetMessageDialogService([](const MessageRequest& request) {
      ADD_FAILURE() << "Unexpected message: " << request.Text;
      return mrOk;
    });
    window = Build();
    window->show();
    window->activateWindow();
    // Shortcuts reach only the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  void TearDown() override {
    window.reset();
    SetMessageDialogService(nullptr);
  }

  virtual std::unique_ptr<Tf_Main> Build() {
    StartupOptions options;
    options.HelpFolder = VEXOR_HELP_DIR;
    return BuildMainWindow(options);
  }

  template <class T = QObject>
  T* Named(const char* name) const {
    return window->findChild<T*>(name);
  }

  std::unique_ptr<Tf_Main> window;
};

// The window as it is designed, before the start-up takes the settings
// over: its controls hold the form's own values, its editors and commands
// are as every edit leaves them for an empty project.
class DesignedWindowTest : public MainWindowTest {
 protected:
  std::unique_ptr<Tf_Main> Build() override {
    auto designed = std::make_unique<Tf_Main>();
    Host& host = designed->GetHost();
    host.SzerkesztoMezokTorlese();
    host.SzerkesztesZarolas();
    host.MenukEngedelyezese();
    host.NavigaloGombokAllapota();
    return designed;
  }
};
