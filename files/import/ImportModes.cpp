/*
 * Keeps one constant record per import mode and picks between them; any mode other than Vrml1 gets
 * the Vexor Text record.
 */
#include "files/import/ImportModes.h"

#include "model/ProjectState.h"

namespace {

// The two booleans are BackgroundColorShown and ColorsShown: VRML shows the background option,
// Vexor Text the colour buttons.
const ImportModeData kVrml{
    "Import from VRML 1.0 File", "VRML 1.0 File:", "VRML 1.0 File (*.wrl)|*.wrl", "Open VRML 1.0 File",
    true, false, 60, &ProjectState::VrmlImportDir, "Imported from VRML 1.0 File"};

const ImportModeData kVexorText{
    "Import from Vexor Text File", "Vexor Text File:", "Vexor Text File (*.vxt)|*.vxt", "Open Vexor Text File",
    false, true, 61, &ProjectState::SzovegImportDir, "Imported from Vexor Text File"};

}  // namespace

const ImportModeData& ModeData(ImportMode mode) { return mode == ImportMode::Vrml1 ? kVrml : kVexorText; }

ImportMode ModeOfFilter(std::string_view filter) {
  return filter == kVrml.Filter ? ImportMode::Vrml1 : ImportMode::VexorText;
}
