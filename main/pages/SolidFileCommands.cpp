// File > Save Solid, which the element pages' users need to keep a solid.
#include "files/project/SolidFiles.h"
#include "main/pages/PageConnections.h"
#include "main/window/MainWindow.h"
#include "model/CheckedAccess.h"
#include "platform/core/Paths.h"

void ConnectSolidFileCommands(Tf_Main& window) {
  ProjectState& state = window.State();
  Host& host = window.GetHost();
  window.SetHandler("mi_AlakzatMentes", [&state, &host] {
    // The dialog opens with the current solid's name as the file name.
    FileDialogState& dialog = host.FileDialog("SaveAlakzatDialog");
    dialog.FileName = CurrentSolid(state).Nev;
    // An empty remembered folder leaves the dialog's own starting folder.
    if (!state.AlakzatMentesDir.empty()) dialog.InitialDir = state.AlakzatMentesDir;
    // A cancelled dialog saves nothing and keeps the remembered folder.
    if (!host.ExecuteFileDialog("SaveAlakzatDialog")) return;
    AlakzatFajlMentes(state, dialog.FileName);
    // The folder of the saved file becomes the starting folder next time.
    state.AlakzatMentesDir = ExtractFilePath(dialog.FileName);
  });
}
