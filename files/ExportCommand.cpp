/*
 * Runs the file exports. Each ExportCommandInfo bundles the scope searched for faces with Konvex
 * 0, the question caption and the dialog's title, extension, filter and help context. It also
 * holds a member pointer to the state field that remembers the folder, and a writer. ExportCommand
 * asks about triangulation first and fills the shared save dialog. It calls the writer with a
 * context only when the dialog is accepted, then stores the folder.
 */
#include "files/ExportCommand.h"

#include <algorithm>

#include "files/ByuExport.h"
#include "files/ExportFileName.h"
#include "files/ObjExport.h"
#include "files/OffExport.h"
#include "files/StlExport.h"
#include "files/VexorTextExport.h"
#include "platform/core/Paths.h"
#include "platform/core/SilentAbort.h"

namespace export_commands {

// The Vexor text export remembers its folder in SzovegExportDir, while the other four share
// EgyebExportDir. The writers ignore the Host argument.
const ExportCommandInfo VexorText{
    ConcaveScope::VisibleSolids, "Export Setings", "Vexor Text Export", "vxt", "Vexor Text File (*.vxt)|*.vxt", 63,
    &ProjectState::SzovegExportDir,
    [](ProjectState& s, Host&, const ExportContext& c, const std::string& f, bool t) { VexorTextExport(s, c, f, t); }};
const ExportCommandInfo Stl{
    ConcaveScope::VisibleSolids, "Export Settings", "Stereo Lithography Text Export", "stl",
    "Stereo Lithography Text File (*.stl)|*.stl", 67, &ProjectState::EgyebExportDir,
    [](ProjectState& s, Host&, const ExportContext& c, const std::string& f, bool t) { StlExport(s, c, f, t); }};
const ExportCommandInfo Off{
    ConcaveScope::CurrentSolid, "Export beállítása", "GeomView Off Export", "off", "GeomView File (*.off)|*.off", 70,
    &ProjectState::EgyebExportDir,
    [](ProjectState& s, Host&, const ExportContext& c, const std::string& f, bool t) { OffExport(s, c, f, t); }};
const ExportCommandInfo Byu{
    ConcaveScope::AllSolids, "Export Settings", "Movie.Byu Export", "byu", "Movie.Byu File (*.byu)|*.byu", 68,
    &ProjectState::EgyebExportDir,
    [](ProjectState& s, Host&, const ExportContext& c, const std::string& f, bool t) { ByuExport(s, c, f, t); }};
const ExportCommandInfo Obj{
    ConcaveScope::CurrentSolid, "Export beállítása", "Wavefront/Alias Object Export", "obj",
    "Wavefront/Alias Object File (*.obj)|*.obj", 69, &ProjectState::EgyebExportDir,
    [](ProjectState& s, Host&, const ExportContext& c, const std::string& f, bool t) { ObjExport(s, c, f, t); }};

}  // namespace export_commands

namespace {

// A solid with no faces has none with Konvex 0.
bool HasConcave(const tAlakzat& solid) {
  for (const tLap& face : solid.Lapok)
    if (face.Konvex == 0) return true;
  return false;
}

// Yes: triangulate; No: write concave faces whole; Cancel ends the command.
bool AskTriangulate(Host& host, const char* caption) {
  const int answer = host.UzenetAblak("Are You Want to Triangulate the Concave Faces?", caption,
                                      MsgDlgType::Confirmation, mbYes | mbNo | mbCancel,
                                      {"&Yes", "&No", "&Cancel"});
  if (answer == mrYes) return true;
  if (answer == mrNo) return false;
  // Cancel, or any answer other than Yes or No, throws SilentAbort, so the command ends before a
  // file dialog opens.
  throw SilentAbort();
}

}  // namespace

bool HasConcaveFace(const ProjectState& state, ConcaveScope scope) {
  // A negative AlakzatSzam counts as 0. The loop stops at the smaller of the count and the list's
  // size: with AlakzatSzam 3 and two solids listed, only two are checked.
  const auto count = static_cast<std::size_t>(std::max(state.AlakzatSzam, 0));
  if (scope == ConcaveScope::CurrentSolid)
    return state.AktAlakzat >= 0 && static_cast<std::size_t>(state.AktAlakzat) < count &&
           HasConcave(state.Akt());
  for (std::size_t i = 0; i < count && i < state.Alakzatok.size(); ++i) {
    const tAlakzat& solid = state.Alakzatok[i];
    // VisibleSolids skips solids whose Lathato is false; AllSolids checks them all.
    if ((scope == ConcaveScope::AllSolids || solid.Lathato) && HasConcave(solid)) return true;
  }
  return false;
}

void ExportCommand(ProjectState& state, Host& host, const ExportCommandInfo& command) {
  // Without a face with Konvex 0 in scope, no question is asked and triangulate stays false.
  const bool triangulate = HasConcaveFace(state, command.Scope) && AskTriangulate(host, command.QuestionCaption);
  FileDialogState& dialog = host.FileDialog(kSaveExportDialog);
  dialog.DefaultExt = command.DefaultExt;
  dialog.Filter = command.Filter;
  dialog.HelpContext = command.HelpContext;
  dialog.Title = command.Title;
  std::string& lastFolder = state.*command.LastFolder;
  // A remembered folder that no longer exists falls back to the application's folder.
  dialog.InitialDir = DirectoryExists(lastFolder) ? lastFolder : ApplicationDir();
  // Without a project file name, the dialog keeps the name it last held.
  if (!state.ProjectFajlNev.empty())
    dialog.FileName = ProposedExportName(state.ProjectFajlNev, std::string(".") + command.DefaultExt);
  if (host.ExecuteFileDialog(kSaveExportDialog)) {
    ExportContext context;
    context.DateText = host.NowText();
    context.DialogFileName = dialog.FileName;
    command.Write(state, host, context, dialog.FileName, triangulate);
  }
  // This runs whether or not the dialog was accepted, storing the folder of whatever name the
  // dialog holds.
  lastFolder = ExtractFilePath(dialog.FileName);
}
