/*
 * Gives each File menu action, and the three file tool buttons, a function of the one
 * FileMenuCommand signature, so the window binds them all through FileMenuItems. Most entries
 * forward to a core file command and ignore the window. The imports and Save to Web use the window
 * as dialog parent, and Open Project uses it to reach the viewer. Import and Export are templates
 * over the import mode and the export description, so each format gets its own plain function
 * pointer with no captured state.
 */
#include "main/commands/FileMenu.h"

#include <array>

#include "files/dialogs/ImportDialog.h"
#include "files/dialogs/WebExportDialog.h"
#include "files/export/ExportCommand.h"
#include "files/picture/PictureExport.h"
#include "main/commands/core/FileCommands.h"
#include "scene/GLCamera.h"
#include "scene/platform/GLWorldViewer.h"

namespace {

// The settings dialog's sizes and colours that a new solid starts with.
ImportDefaults ImportDefaultsFromSettings(Host& host) {
  // Read anew at each import, so a change in the settings dialog applies to the next imported
  // solid.
  ImportDefaults defaults;
  defaults.CsucsMeret = host.Value("f_Beallitas.se_CsucsMeret");
  defaults.ElVastagsag = host.Value("f_Beallitas.se_ElVastagsag");
  defaults.CsucsSzin = host.Color("f_Beallitas.cb_CsucsSzin");
  defaults.ElSzin = host.Color("f_Beallitas.cb_ElSzin");
  defaults.LapSzin = host.Color("f_Beallitas.cb_LapSzin");
  return defaults;
}

template <ImportMode mode>
void Import(ProjectState& state, Host& host, QWidget& window) {
  RunImportDialog(state, host, mode, ImportDefaultsFromSettings(host), &window);
}

// The export description is a template reference parameter, so each format's instantiation is a
// distinct function, as a plain function pointer in kItems requires.
template <const ExportCommandInfo& command>
void Export(ProjectState& state, Host& host, QWidget&) {
  ExportCommand(state, host, command);
}

void NewProject(ProjectState& state, Host& host, QWidget&) { NewProjectCommand(state, host); }
void NewSolid(ProjectState& state, Host& host, QWidget&) { NewSolidCommand(state, host); }
void OpenSolid(ProjectState& state, Host& host, QWidget&) { OpenSolidCommand(state, host); }
void SaveProject(ProjectState& state, Host& host, QWidget&) { SaveProjectCommand(state, host); }
void SaveProjectAs(ProjectState& state, Host& host, QWidget&) { SaveProjectAsCommand(state, host); }
void SaveSolid(ProjectState& state, Host& host, QWidget&) { SaveSolidCommand(state, host); }

// A zero tilt has the viewer redraw the project just read.
void OpenProject(ProjectState& state, Host& host, QWidget& window) {
  // When OpenProjectCommand returns false the viewer is left alone; the viewer and its camera are
  // both looked up and may be missing, in which case nothing is tilted.
  if (!OpenProjectCommand(state, host)) return;
  if (auto* viewer = window.findChild<TGLWorldViewer*>("GLViewer"))
    if (TGLCamera* camera = viewer->Camera()) camera->TiltAroundSide(0);
}

void Image(ProjectState& state, Host& host, QWidget&) { KepExport(state, host); }
void SaveToWeb(ProjectState& state, Host& host, QWidget& window) { RunHtmlExportDialog(state, host, &window); }
// The window's close handler asks its questions and may keep it open.
void Exit(ProjectState&, Host&, QWidget& window) { window.close(); }

// A menu item and its tb_ tool button share one function; FileMenuItems returns a span over this
// static array, valid for the whole run.
constexpr auto kItems = std::to_array<FileMenuItem>({
    {"mi_UjProject", NewProject},
    {"tb_UjProject", NewProject},
    {"mi_UjAlakzat", NewSolid},
    {"mi_ProjectMegnyitas", OpenProject},
    {"tb_ProjectMegnyitas", OpenProject},
    {"mi_AlakzatMegnyitas", OpenSolid},
    {"mi_ProjectMentes", SaveProject},
    {"tb_ProjectMentes", SaveProject},
    {"mi_ProjectMentesMaskent", SaveProjectAs},
    {"mi_AlakzatMentes", SaveSolid},
    {"mi_Vrml1Import", Import<ImportMode::Vrml1>},
    {"mi_VexorSzovegImport", Import<ImportMode::VexorText>},
    {"mi_Vrml1Export", Export<export_commands::Vrml1>},
    {"mi_VexorTextExport", Export<export_commands::VexorText>},
    {"mi_JvxExport", Export<export_commands::Jvx>},
    {"mi_MgsExport", Export<export_commands::Mgs>},
    {"mi_MtxExport", Export<export_commands::MapleText>},
    {"mi_MplExport", Export<export_commands::MapleInput>},
    {"mi_StlExport", Export<export_commands::Stl>},
    {"mi_OffExport", Export<export_commands::Off>},
    {"mi_ByuExport", Export<export_commands::Byu>},
    {"mi_ObjExport", Export<export_commands::Obj>},
    {"mi_KepExport", Image},
    {"mi_MentesWebre", SaveToWeb},
    {"mi_Kilepes", Exit},
});

}  // namespace

std::span<const FileMenuItem> FileMenuItems() { return kItems; }
