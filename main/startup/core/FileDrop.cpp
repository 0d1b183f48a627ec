/*
 * Decides what a drop of desktop files does to the project. Only the first file is looked at, and
 * its extension picks a project open or a solid open. The outcome tells the window whether to
 * redraw.
 */
#include "main/startup/core/FileDrop.h"

#include "main/commands/core/FileCommands.h"
#include "model/SaveChangesQuestion.h"
#include "platform/core/ModalResults.h"
#include "platform/core/Paths.h"

namespace {

// False when the user keeps the project: Cancel, or a cancelled save dialog.
bool ModifiedProjectMayGo(ProjectState& state, Host& host) {
  // There is nothing to lose when the project is unmodified or has no solids, so no question is
  // asked.
  if (!state.Modositott || state.AlakzatSzam == 0) return true;
  // Yes saves as File > Save Project does.
  return SaveChangesMayGo(host, "Save Project", MsgDlgType::Confirmation,
                          [&state, &host] { return SaveProjectCommand(state, host); });
}

}  // namespace

DropOutcome WMDropFiles(ProjectState& state, Host& host, const std::vector<std::string>& files) {
  if (files.empty() || state.DualisNyitva || state.KulsoCsucsNyitva) return DropOutcome::Ignored;
  const std::string& name = files.front();
  const std::string extension = ExtractFileExt(name);
  // The comparison is case-sensitive: "model.VXR" falls through to the format error.
  if (extension == ".vxr") {
    if (!ModifiedProjectMayGo(state, host)) return DropOutcome::Ignored;
    OpenProjectFile(state, host, name);
    return DropOutcome::ProjectOpened;
  }
  if (extension == ".vxa") {
    OpenSolidFile(state, host, name);
    return DropOutcome::SolidOpened;
  }
  host.UzenetAblak("Invalid File Format!", "Opening Failure", MsgDlgType::Error, mbOK, {"OK"});
  return DropOutcome::Refused;
}
