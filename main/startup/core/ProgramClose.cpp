#include "main/startup/core/ProgramClose.h"

#include "main/startup/core/SaveBeforeLeaving.h"
#include "platform/core/ModalResults.h"

bool FormClose(ProjectState& state, Host& host, const std::function<void()>& writeSettings) {
  writeSettings();
  if (state.Modositott && state.AlakzatSzam > 0) {
    const int answer = host.UzenetAblak("Save Changes to Project?", "Exit", MsgDlgType::Warning,
                                        mbYes | mbNo | mbCancel, {"&Yes", "&No", "&Cancel"});
    if (answer == mrCancel) return false;
    if (answer == mrYes)
      return SaveProjectBeforeLeaving(state, host, host.Text("f_Beallitas.de_ProjectDir"), "Save Project");
    return true;
  }
  return host.UzenetAblak("Are You Sure You Want to Quit?", "Exit", MsgDlgType::Confirmation, mbYes | mbNo,
                          {"&Yes", "&No"}) == mrYes;
}
