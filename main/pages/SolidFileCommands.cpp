// File > New Solid and File > Save Solid, which the element pages' users
// need to start a solid and keep it.
#include "files/project/SolidFiles.h"
#include "main/pages/PageConnections.h"
#include "main/window/MainWindow.h"
#include "model/CheckedAccess.h"
#include "model/ProjectLifecycle.h"
#include "platform/core/Paths.h"

void ConnectSolidFileCommands(Tf_Main& window) {
  ProjectState& state = window.State();
  Host& host = window.GetHost();
  window.SetHandler("mi_UjAlakzat", [&state, &host] {
    std::string name = "Solid #" + std::to_string(state.Alakzatok.size() + 1);
    if (host.InputQuery("Add New Solid", "New Name of Solid:", name)) UjAlakzatFelvetel(state, host, name);
  });
  window.SetHandler("mi_AlakzatMentes", [&state, &host] {
    FileDialogState& dialog = host.FileDialog("SaveAlakzatDialog");
    dialog.FileName = CurrentSolid(state).Nev;
    if (!state.AlakzatMentesDir.empty()) dialog.InitialDir = state.AlakzatMentesDir;
    if (!host.ExecuteFileDialog("SaveAlakzatDialog")) return;
    AlakzatFajlMentes(state, dialog.FileName);
    state.AlakzatMentesDir = ExtractFilePath(dialog.FileName);
  });
}
