/*
 * Saves the project before it is left, reusing its own file name when it has one and otherwise
 * asking through the shared SaveProjectDialog, whose start folder and title it overwrites.
 */
#include "main/startup/core/SaveBeforeLeaving.h"

#include "files/project/ProjectFiles.h"
#include "platform/core/UserFolders.h"

bool SaveProjectBeforeLeaving(ProjectState& state, Host& host, const std::string& folder, const std::string& title) {
  if (!state.ProjectFajlNev.empty()) {
    ProjectMentes(state, host, state.ProjectFajlNev);
    return true;
  }
  FileDialogState& dialog = host.FileDialog("SaveProjectDialog");
  dialog.InitialDir = StartFolder(folder);
  dialog.Title = title;
  if (!host.ExecuteFileDialog("SaveProjectDialog")) return false;
  ProjectMentes(state, host, dialog.FileName);
  return true;
}
