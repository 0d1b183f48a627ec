/*
 * Decides at close time whether the program may quit; the window's closeEvent turns false into an
 * ignored close.
 */
#include "main/startup/core/ProgramClose.h"

#include "main/commands/core/FileCommands.h"
#include "model/ControlNames.h"
#include "model/SaveChangesQuestion.h"
#include "platform/core/ModalResults.h"

bool FormClose(ProjectState& state, Host& host, const std::function<void()>& writeSettings) {
  // Runs before any question, so even a cancelled close has already stored the settings.
  writeSettings();
  if (state.Modositott && state.AlakzatSzam > 0) {
    return SaveChangesMayGo(host, "Exit", MsgDlgType::Warning, [&state, &host] {
      const std::string folder = host.Text(OptionsControl(f_Beallitas::de_ProjectDir));
      return SaveProjectStartingIn(state, host, folder);
    });
  }
  return host.UzenetAblak("Are You Sure You Want to Quit?", "Exit", MsgDlgType::Confirmation, mbYes | mbNo,
                          {"&Yes", "&No"}) == mrYes;
}
