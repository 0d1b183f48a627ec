/*
 * Runs the File menu's project and solid commands on ProjectState through the Host's file dialogs
 * and the project and solid readers and writers. Every command that asks for a file goes through
 * ChooseFile, which sets the dialog's starting folder from that command's last folder. The chosen
 * file's folder is stored back only after the read or write call returns, so a read or write that
 * throws leaves the last folder unchanged. Pending changes are offered for saving through
 * SaveChangesIfWanted, which throws SilentAbort so the command stops before anything is discarded.
 * SaveProjectUnder and SaveUnderChosenName share the save dialog's setup for the project save
 * paths.
 */
#include "main/commands/core/FileCommands.h"

#include <string>

#include "files/project/ProjectFiles.h"
#include "files/project/SolidFiles.h"
#include "model/BusyCursor.h"
#include "model/CheckedAccess.h"
#include "model/ProjectLifecycle.h"
#include "model/SaveChangesQuestion.h"
#include "platform/core/Paths.h"
#include "platform/core/SilentAbort.h"
#include "platform/core/UserFolders.h"

namespace {

// Shows the named dialog opening in the last folder's place; false when
// the user cancelled, else the choice is the dialog's FileName.
bool ChooseFile(Host& host, const char* dialogName, const std::string& lastFolder) {
  // The starting folder is set before the dialog runs, so the dialog opens there.
  host.FileDialog(dialogName).InitialDir = StartFolder(lastFolder);
  return host.ExecuteFileDialog(dialogName);
}

// A cancelled save dialog ends the command like Cancel, else the changes
// would be lost.
void SaveChangesIfWanted(ProjectState& state, Host& host) {
  // SaveChangesMayGo gets SaveProjectCommand as its save step; when it answers false, SilentAbort
  // unwinds the caller, so starting a new project or opening a file never runs.
  if (!SaveChangesMayGo(host, "Save Project", MsgDlgType::Confirmation,
                        [&state, &host] { return SaveProjectCommand(state, host); }))
    throw SilentAbort();
}

// Saves under a name asked for in SaveProjectDialog, opening in `folder`'s
// place; the chosen name, empty when the user cancelled.
std::string SaveUnderChosenName(ProjectState& state, Host& host, const char* title, const std::string& proposedName,
                                const std::string& folder) {
  FileDialogState& dialog = host.FileDialog("SaveProjectDialog");
  dialog.Title = title;
  // An empty proposal leaves whatever name the dialog already holds.
  if (!proposedName.empty()) dialog.FileName = proposedName;
  if (!ChooseFile(host, "SaveProjectDialog", folder)) return {};
  const std::string fileName = dialog.FileName;
  // The write runs before the name is returned; if ProjectMentes throws, the caller never reaches
  // its folder update.
  ProjectMentes(state, host, fileName);
  return fileName;
}

bool SaveProjectUnder(ProjectState& state, Host& host, const char* title, const std::string& proposedName) {
  // Only this path records ProjectMentesDir; SaveProjectStartingIn calls SaveUnderChosenName
  // directly, so the last save folder stays as it was there.
  const std::string fileName = SaveUnderChosenName(state, host, title, proposedName, state.ProjectMentesDir);
  if (fileName.empty()) return false;
  state.ProjectMentesDir = ExtractFilePath(fileName);
  return true;
}

}  // namespace

void NewProjectCommand(ProjectState& state, Host& host) {
  // Only a modified project is offered for saving; a cancel throws before StartNewProject.
  if (state.Modositott) SaveChangesIfWanted(state, host);
  StartNewProject(state, host);
}

void NewSolidCommand(ProjectState& state, Host& host) {
  // The proposal counts from the list's size, for example "Solid #4" when there are 3 solids.
  std::string name = "Solid #" + std::to_string(state.Alakzatok.size() + 1);
  // InputQuery edits `name` in place; on Cancel no solid is added.
  if (host.InputQuery("Add New Solid", "New Name of Solid:", name)) UjAlakzatFelvetel(state, host, name);
}

bool OpenProjectCommand(ProjectState& state, Host& host) {
  // An unmodified project, or one with no solids, needs no question: tool dialogs close and the
  // animation timer stops. On the other branch the question comes first and the timer is left as
  // it is.
  if (!state.Modositott || state.AlakzatSzam == 0) {
    host.CloseToolDialogs();
    host.SetAnimTimerEnabled(false);
  } else {
    SaveChangesIfWanted(state, host);
    host.CloseToolDialogs();
  }
  // A cancelled open dialog returns false after the tool dialogs were already closed; the project
  // itself is untouched.
  if (!ChooseFile(host, "OpenProjectDialog", state.ProjectMegnyitasDir)) return false;
  OpenProjectFile(state, host, host.FileDialog("OpenProjectDialog").FileName);
  return true;
}

void OpenSolidCommand(ProjectState& state, Host& host) {
  if (ChooseFile(host, "OpenAlakzatDialog", state.AlakzatMegnyitasDir))
    OpenSolidFile(state, host, host.FileDialog("OpenAlakzatDialog").FileName);
  // Runs whether or not a file was chosen.
  host.Repaint();
}

void OpenProjectFile(ProjectState& state, Host& host, const std::string& fileName) {
  host.SetDirectRenderVisible(false);
  // Held for the rest of the scope, so it covers the whole of ProjectBetoltes.
  BusyCursor busy(host);
  ProjectBetoltes(state, host, fileName);
  // Reached only when ProjectBetoltes returns; a failed read throws first.
  state.ProjectMegnyitasDir = ExtractFilePath(fileName);
}

void OpenSolidFile(ProjectState& state, Host& host, const std::string& fileName) {
  // The camera position is kept before the render is hidden or anything is read.
  state.AlakzatKameraPoz = host.CameraPosition();
  host.SetDirectRenderVisible(false);
  BusyCursor busy(host);
  AlakzatFajlBetoltes(state, host, fileName);
  state.AlakzatMegnyitasDir = ExtractFilePath(fileName);
}

bool SaveProjectCommand(ProjectState& state, Host& host) {
  // With no file name yet, the user is asked under the title "Save Project"; false on cancel.
  if (state.ProjectFajlNev.empty()) return SaveProjectUnder(state, host, "Save Project", "");
  ProjectMentes(state, host, state.ProjectFajlNev);
  return true;
}

bool SaveProjectStartingIn(ProjectState& state, Host& host, const std::string& folder) {
  // Like SaveProjectCommand, but the dialog opens in `folder` and ProjectMentesDir is not updated.
  if (state.ProjectFajlNev.empty()) return !SaveUnderChosenName(state, host, "Save Project", "", folder).empty();
  ProjectMentes(state, host, state.ProjectFajlNev);
  return true;
}

void SaveProjectAsCommand(ProjectState& state, Host& host) {
  // The result is dropped: a cancel leaves the project and the folder as they were.
  SaveProjectUnder(state, host, "Save Project as...", ExtractFileName(state.ProjectFajlNev));
}

void SaveSolidCommand(ProjectState& state, Host& host) {
  FileDialogState& dialog = host.FileDialog("SaveAlakzatDialog");
  dialog.FileName = CurrentSolid(state).Nev;
  if (!ChooseFile(host, "SaveAlakzatDialog", state.AlakzatMentesDir)) return;
  const std::string fileName = dialog.FileName;
  // The folder is stored only after AlakzatFajlMentes returns.
  AlakzatFajlMentes(state, fileName);
  state.AlakzatMentesDir = ExtractFilePath(fileName);
}
