// The main window's part of the start-up: its creation steps, its first
// showing and the colour picker made after the Options dialog.
#include <QShowEvent>

#include "controls/tabs/PageControl.h"
#include "main/help/ColorPicker.h"
#include "main/help/HelpWindow.h"
#include "main/startup/core/StartupFile.h"
#include "main/window/MainWindow.h"
#include "platform/CommandWrapper.h"
#include "platform/HelpService.h"
#include "platform/ScreenCursor.h"

namespace {

// The viewer's drag cursors, by the mode that shows each (Navigation.h):
// 1 orbit, 2 look around, 3 slide, 4 a right-button drag in any mode.
void RegisterDragCursors() {
  RegisterCursor(1, QCursor(Qt::ClosedHandCursor));
  RegisterCursor(2, QCursor(Qt::CrossCursor));
  RegisterCursor(3, QCursor(Qt::SizeAllCursor));
  RegisterCursor(4, QCursor(Qt::SizeVerCursor));
}

void ShowFirstPage(Tf_Main& window, const char* pages, const char* page) {
  auto* control = window.findChild<TVcPageControl*>(pages);
  if (control) control->SetActivePage(window.findChild<QWidget*>(page));
}

}  // namespace

void Tf_Main::FormCreate(const std::string& helpFolder) {
  help_ = std::make_unique<HelpService>(QString::fromStdString(helpFolder), HelpWindowViewer(),
                                        [this](const QString& text) {
                                          GetHost().UzenetAblak(text.toStdString(), "Help", MsgDlgType::Information,
                                                             mbOK, {"OK"});
                                        });
  help_->InstallAsF1Handler();
  state_.AlakzatSzam = 0;
  ShowFirstPage(*this, "pc_AlakzatAdatai", "ts_Csucsok");
  ShowFirstPage(*this, "pc_ProjectAdatai", "ts_Alakzatok");
  RegisterDragCursors();
  state_.AnyagSpekularis = {0.8f, 0.8f, 0.8f, 1.0f};
  state_.KornyezetiFeny[3] = 1.0f;
}

void Tf_Main::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  setAcceptDrops(true);
  RunCommand([this] { ::FormShow(state_, GetHost(), commandLine_); });
  if (commandObserver_) commandObserver_();
}

void Tf_Main::CreateColorPicker() { colorPicker_ = new Tf_GetColor(this); }

std::optional<TColor> Tf_Main::SzinValasztas(TColor start) {
  const TColor chosen = ::SzinValasztas(*colorPicker_, start);
  return colorPicker_->Rendben ? std::optional(chosen) : std::nullopt;
}
