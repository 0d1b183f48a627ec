#include "main/startup/core/FileDrop.h"

#include "files/project/ProjectFiles.h"
#include "files/project/SolidFiles.h"
#include "main/startup/core/SaveBeforeLeaving.h"
#include "model/BusyCursor.h"
#include "model/SaveChangesQuestion.h"
#include "platform/core/ModalResults.h"
#include "platform/core/Paths.h"

namespace {

// False when the user keeps the project: Cancel, or a cancelled save dialog.
bool ModifiedProjectMayGo(ProjectState& state, Host& host) {
  if (!state.Modositott || state.AlakzatSzam == 0) return true;
  return SaveChangesMayGo(host, "Save Project", MsgDlgType::Confirmation, [&state, &host] {
    const bool named = !state.ProjectFajlNev.empty();
    if (!SaveProjectBeforeLeaving(state, host, state.ProjectMentesDir, "Save Project")) return false;
    if (!named) state.ProjectMentesDir = ExtractFilePath(state.ProjectFajlNev);
    return true;
  });
}

}  // namespace

DropOutcome WMDropFiles(ProjectState& state, Host& host, const std::vector<std::string>& files) {
  if (files.empty() || state.DualisNyitva || state.KulsoCsucsNyitva) return DropOutcome::Ignored;
  const std::string& name = files.front();
  const std::string extension = ExtractFileExt(name);
  if (extension == ".vxr") {
    if (!ModifiedProjectMayGo(state, host)) return DropOutcome::Ignored;
    host.SetDirectRenderVisible(false);
    BusyCursor busy(host);
    ProjectBetoltes(state, host, name);
    state.ProjectMegnyitasDir = ExtractFilePath(name);
    return DropOutcome::ProjectOpened;
  }
  if (extension == ".vxa") {
    state.AlakzatKameraPoz = host.CameraPosition();
    host.SetDirectRenderVisible(false);
    BusyCursor busy(host);
    AlakzatFajlBetoltes(state, host, name);
    state.AlakzatMegnyitasDir = ExtractFilePath(name);
    return DropOutcome::SolidOpened;
  }
  host.UzenetAblak("Invalid File Format!", "Opening Failure", MsgDlgType::Error, mbOK, {"OK"});
  return DropOutcome::Refused;
}
