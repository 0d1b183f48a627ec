/*
 * Ties five menu actions, by their names, to lambdas that hold the window by reference; Exit calls
 * close(), so it passes through the window's closeEvent just as the close box does.
 */
#include "main/startup/ProgramMenus.h"

#include "controls/flat/TipDialog.h"
#include "main/help/AboutBox.h"
#include "main/settings/OptionsDialog.h"
#include "main/window/MainWindow.h"

void ConnectProgramMenus(Tf_Main& window) {
  window.SetHandler("mi_NapTippje", [&window] { window.tod_Tippek().Execute(); });
  window.SetHandler("mi_HomePage", [] { OpenHomePage(); });
  window.SetHandler("mi_Nevjegy", [&window] { ShowAboutBox(&window); });
  window.SetHandler("mi_Beallitasok", [&window] { window.f_Beallitas()->Execute(); });
  window.SetHandler("mi_Kilepes", [&window] { window.close(); });
}
