#include "main/commands/FileMenu.h"

#include <utility>

#include "files/dialogs/ImportDialog.h"
#include "files/dialogs/WebExportDialog.h"
#include "files/export/ExportCommand.h"
#include "files/picture/PictureExport.h"
#include "main/commands/core/FileCommands.h"
#include "main/window/MainWindow.h"
#include "scene/GLCamera.h"
#include "scene/platform/GLWorldViewer.h"

namespace {

// The settings dialog's sizes and colours that a new solid starts with.
ImportDefaults ImportDefaultsFromSettings(Host& host) {
  ImportDefaults defaults;
  defaults.CsucsMeret = host.Value("f_Beallitas.se_CsucsMeret");
  defaults.ElVastagsag = host.Value("f_Beallitas.se_ElVastagsag");
  defaults.CsucsSzin = host.Color("f_Beallitas.cb_CsucsSzin");
  defaults.ElSzin = host.Color("f_Beallitas.cb_ElSzin");
  defaults.LapSzin = host.Color("f_Beallitas.cb_LapSzin");
  return defaults;
}

void ConnectExports(Tf_Main& window) {
  const std::pair<const char*, const ExportCommandInfo*> exports[] = {
      {"mi_Vrml1Export", &export_commands::Vrml1},     {"mi_VexorTextExport", &export_commands::VexorText},
      {"mi_JvxExport", &export_commands::Jvx},         {"mi_MgsExport", &export_commands::Mgs},
      {"mi_MtxExport", &export_commands::MapleText},   {"mi_MplExport", &export_commands::MapleInput},
      {"mi_StlExport", &export_commands::Stl},         {"mi_OffExport", &export_commands::Off},
      {"mi_ByuExport", &export_commands::Byu},         {"mi_ObjExport", &export_commands::Obj},
  };
  for (const auto& [item, command] : exports)
    window.SetHandler(item, [&window, command] { ExportCommand(window.State(), window.GetHost(), *command); });
  window.SetHandler("mi_KepExport", [&window] { KepExport(window.State(), window.GetHost()); });
  window.SetHandler("mi_MentesWebre",
                    [&window] { RunHtmlExportDialog(window.State(), window.GetHost(), &window); });
}

void ConnectImports(Tf_Main& window) {
  const auto import = [&window](ImportMod mode) {
    return [&window, mode] {
      Host& host = window.GetHost();
      RunImportDialog(window.State(), host, mode, ImportDefaultsFromSettings(host), &window);
    };
  };
  window.SetHandler("mi_Vrml1Import", import(ImportMod::Vrml1));
  window.SetHandler("mi_VexorSzovegImport", import(ImportMod::VexorText));
}

}  // namespace

void ConnectFileMenu(Tf_Main& window) {
  ProjectState& state = window.State();
  Host& host = window.GetHost();
  const auto newProject = [&state, &host] { NewProjectCommand(state, host); };
  // A zero tilt redraws the view of the project just read.
  const auto openProject = [&window, &state, &host] {
    if (OpenProjectCommand(state, host)) window.GLViewer().Camera()->TiltAroundSide(0);
  };
  const auto saveProject = [&state, &host] { SaveProjectCommand(state, host); };
  window.SetHandler("mi_UjProject", newProject);
  window.SetHandler("tb_UjProject", newProject);
  window.SetHandler("mi_UjAlakzat", [&state, &host] { NewSolidCommand(state, host); });
  window.SetHandler("mi_ProjectMegnyitas", openProject);
  window.SetHandler("tb_ProjectMegnyitas", openProject);
  window.SetHandler("mi_AlakzatMegnyitas", [&state, &host] { OpenSolidCommand(state, host); });
  window.SetHandler("mi_ProjectMentes", saveProject);
  window.SetHandler("tb_ProjectMentes", saveProject);
  window.SetHandler("mi_ProjectMentesMaskent", [&state, &host] { SaveProjectAsCommand(state, host); });
  window.SetHandler("mi_AlakzatMentes", [&state, &host] { SaveSolidCommand(state, host); });
  // The close handler asks its questions and may keep the window open.
  window.SetHandler("mi_Kilepes", [&window] { window.close(); });
  ConnectImports(window);
  ConnectExports(window);
}
