/*
 * Holds one ExportCommandInfo for each Export menu command and the routine that runs any of them.
 * ExportCommand first settles triangulation by checking the command's ConcaveScope and asking only
 * when a concave face is found. It then fills the shared save dialog from the command's fields and
 * last folder. On confirmation it calls the command's writer with an ExportContext holding the
 * date text and the dialog's file name. Some writers copy that context and add the host's view
 * state or guide style before writing.
 */
#include "files/export/ExportCommand.h"

#include "files/export/ByuExport.h"
#include "files/export/ExportFileName.h"
#include "files/export/JvxExport.h"
#include "files/export/MapleExport.h"
#include "files/export/MgsExport.h"
#include "files/export/ObjExport.h"
#include "files/export/OffExport.h"
#include "files/export/StlExport.h"
#include "files/export/VexorTextExport.h"
#include "files/export/Vrml1Export.h"
#include "model/CheckedAccess.h"
#include "platform/core/Paths.h"
#include "platform/core/SilentAbort.h"
#include "platform/core/UserFolders.h"

namespace export_commands {

// Fields in order: scope, question caption, dialog title, default extension, filter as
// description|pattern, help context, the ProjectState member that keeps the last folder, writer.
const ExportCommandInfo Vrml1{
    ConcaveScope::VisibleSolids, "Export Settings", "VRML Export", "wrl", "VRML 1.0 File (*.wrl)|*.wrl", 62,
    &ProjectState::VrmlExportDir,
    [](ProjectState& s, Host& h, const ExportContext& c, const std::string& f, bool t) {
      ExportContext context = c;
      ReadViewState(h, context);
      Vrml1Export(s, h, context, f, false, t);
    }};

const ExportCommandInfo VexorText{
    ConcaveScope::VisibleSolids, "Export Setings", "Vexor Text Export", "vxt", "Vexor Text File (*.vxt)|*.vxt", 63,
    &ProjectState::SzovegExportDir,
    [](ProjectState& s, Host&, const ExportContext& c, const std::string& f, bool t) { VexorTextExport(s, c, f, t); }};
// The context is copied so the guide style can be added before JvxExport reads it.
const ExportCommandInfo Jvx{
    ConcaveScope::CurrentSolid, "Export Settings", "JavaView modell Export", "jvx",
    "JavaView modell File (*.jvx)|*.jvx", 64, &ProjectState::JavaViewExportDir,
    [](ProjectState& s, Host& h, const ExportContext& c, const std::string& f, bool t) {
      ExportContext context = c;
      ReadGuideStyle(h, context);
      JvxExport(s, context, f, t);
    }};
const ExportCommandInfo Mgs{
    ConcaveScope::VisibleSolids, "Export Settings", "Mathematica Graphics Export", "mgs",
    "Mathematica Graphics File (*.mgs)|*.mgs", 66, &ProjectState::MgsExportDir,
    [](ProjectState& s, Host&, const ExportContext& c, const std::string& f, bool t) { MgsExport(s, c, f, t); }};
// MapleText and MapleInput share MapleExportDir and the same writer, differing only in the "> "
// line prefix.
const ExportCommandInfo MapleText{
    ConcaveScope::VisibleSolids, "Export Settings", "Maple Text Export", "txt", "Maple Text File (*.txt)|*.txt", 65,
    &ProjectState::MapleExportDir,
    [](ProjectState& s, Host& h, const ExportContext& c, const std::string& f, bool t) {
      ExportContext context = c;
      ReadViewState(h, context);
      MapleExport(s, context, f, "> ", t);
    }};
const ExportCommandInfo MapleInput{
    ConcaveScope::VisibleSolids, "Export Settings", "Maple Input Export", "mpl", "Maple Input File (*.mpl)|*.mpl", 66,
    &ProjectState::MapleExportDir,
    [](ProjectState& s, Host& h, const ExportContext& c, const std::string& f, bool t) {
      ExportContext context = c;
      ReadViewState(h, context);
      MapleExport(s, context, f, "", t);
    }};
// The Nowhere scope makes HasConcaveFace false, so AskTriangulate never gets the null caption. The
// writer also ignores the flag.
const ExportCommandInfo Stl{
    ConcaveScope::Nowhere, nullptr, "Stereo Lithography Text Export", "stl",
    "Stereo Lithography Text File (*.stl)|*.stl", 67, &ProjectState::EgyebExportDir,
    [](ProjectState& s, Host&, const ExportContext& c, const std::string& f, bool) { StlExport(s, c, f); }};
// Off, Byu, Obj and Stl share EgyebExportDir, so a save through any one of them sets the start
// folder of all four.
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

// A Konvex of 0 marks a concave face; any other value counts as convex.
bool HasConcave(const tAlakzat& solid) {
  for (const tLap& face : solid.Lapok)
    if (face.Konvex == 0) return true;
  return false;
}

}  // namespace

bool AskTriangulate(Host& host, const std::string& caption, const std::vector<std::string>& buttonCaptions) {
  const int answer = host.UzenetAblak("Are You Want to Triangulate the Concave Faces?", caption,
                                      MsgDlgType::Confirmation, mbYes | mbNo | mbCancel, buttonCaptions);
  if (answer == mrYes) return true;
  if (answer == mrNo) return false;
  // Any answer other than Yes or No ends the command silently.
  throw SilentAbort();
}

bool HasConcaveFace(const ProjectState& state, ConcaveScope scope) {
  if (scope == ConcaveScope::Nowhere) return false;
  // Only the current solid is checked, and the result is false when there is none.
  if (scope == ConcaveScope::CurrentSolid) return HasCurrentSolid(state) && HasConcave(CurrentSolid(state));
  for (std::size_t i = 0; i < static_cast<std::size_t>(SolidCount(state)); ++i) {
    const tAlakzat& solid = state.Alakzatok[i];
    // AllSolids checks every solid; VisibleSolids checks only the solids with Lathato set.
    if ((scope == ConcaveScope::AllSolids || solid.Lathato) && HasConcave(solid)) return true;
  }
  return false;
}

void ExportCommand(ProjectState& state, Host& host, const ExportCommandInfo& command) {
  // The && skips the question when no concave face is found, so triangulate is then false.
  const bool triangulate = HasConcaveFace(state, command.Scope) && AskTriangulate(host, command.QuestionCaption);
  FileDialogState& dialog = host.FileDialog(kSaveExportDialog);
  dialog.DefaultExt = command.DefaultExt;
  dialog.Filter = command.Filter;
  dialog.HelpContext = command.HelpContext;
  dialog.Title = command.Title;
  // A reference through the member pointer, so the assignment at the end updates this command's
  // own folder in state.
  std::string& lastFolder = state.*command.LastFolder;
  dialog.InitialDir = StartFolder(lastFolder);
  // Without a project name, the shared dialog keeps the FileName it already had.
  if (!state.ProjectFajlNev.empty())
    dialog.FileName = ProposedExportName(state.ProjectFajlNev, std::string(".") + command.DefaultExt);
  if (host.ExecuteFileDialog(kSaveExportDialog)) {
    ExportContext context;
    context.DateText = host.NowText();
    context.DialogFileName = dialog.FileName;
    command.Write(state, host, context, dialog.FileName, triangulate);
  }
  // Runs whether or not the user confirmed, taking the folder of whatever FileName the dialog now
  // holds. An exception from the writer skips it.
  lastFolder = ExtractFilePath(dialog.FileName);
}
