#pragma once
#include <string>
#include <vector>

#include "files/export/ExportContext.h"
#include "model/Host.h"
#include "model/ProjectState.h"

// Where an export command looks for a concave face before asking whether
// to triangulate; nowhere for a format that writes every face as triangles.
enum class ConcaveScope { VisibleSolids, CurrentSolid, AllSolids, Nowhere };

// One command of the Export menu: its question, its save-dialog settings,
// its last folder and the writer it calls.
struct ExportCommandInfo {
  using Writer = void (*)(ProjectState& state, Host& host, const ExportContext& context,
                          const std::string& fileName, bool triangulate);

  ConcaveScope Scope;
  const char* QuestionCaption;  // nullptr when the command never asks
  const char* Title;
  const char* DefaultExt;  // without the '.'
  const char* Filter;
  int HelpContext;
  std::string ProjectState::*LastFolder;
  Writer Write;
};

namespace export_commands {
extern const ExportCommandInfo Vrml1;
extern const ExportCommandInfo VexorText;
extern const ExportCommandInfo Jvx;
extern const ExportCommandInfo Mgs;
extern const ExportCommandInfo MapleText;
extern const ExportCommandInfo MapleInput;
extern const ExportCommandInfo Stl;
extern const ExportCommandInfo Off;
extern const ExportCommandInfo Byu;
extern const ExportCommandInfo Obj;
}  // namespace export_commands

// The name of the save dialog shared by the text exports.
inline constexpr const char* kSaveExportDialog = "SaveExportDialog";

// True when a solid of the scope has a face whose `Konvex` is 0.
bool HasConcaveFace(const ProjectState& state, ConcaveScope scope);

// Asks whether to triangulate the concave faces, with the buttons captioned
// Yes, No and Cancel in that order: true for Yes, false for No; Cancel
// ends the command with SilentAbort.
bool AskTriangulate(Host& host, const std::string& caption,
                    const std::vector<std::string>& buttonCaptions = {"&Yes", "&No", "&Cancel"});

// Runs an export command: asks whether to triangulate when the scope has a
// concave face (Cancel ends the command with SilentAbort), prepares and shows
// the save dialog, calls the writer when the user confirms, and stores the
// dialog's folder as the command's last folder, confirmed or not. A failure
// of the writer reaches the caller and stores no folder.
void ExportCommand(ProjectState& state, Host& host, const ExportCommandInfo& command);
