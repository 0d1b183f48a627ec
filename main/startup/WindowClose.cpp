// Closing the main window: the settings are written, then at most one
// question decides.
#include <QCloseEvent>

#include "main/help/HelpWindow.h"
#include "main/settings/OptionsDialog.h"
#include "main/startup/core/ProgramClose.h"
#include "main/window/MainWindow.h"
#include "platform/CommandWrapper.h"

void Tf_Main::closeEvent(QCloseEvent* event) {
  bool mayClose = false;
  // A failed save is reported and keeps the program open.
  RunCommand([this, &mayClose] {
    mayClose = ::FormClose(state_, GetHost(), [this] {
      if (options_) options_->BeallitasokMentese();
    });
  });
  if (!mayClose) {
    event->ignore();
    return;
  }
  event->accept();
  // The help window is a window of its own: it goes with the program.
  if (HelpWindow* help = TheHelpWindow()) help->close();
}
