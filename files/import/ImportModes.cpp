#include "files/import/ImportModes.h"

#include "model/ProjectState.h"

namespace {

const ImportModAdatok kVrml{
    "Import from VRML 1.0 File", "VRML 1.0 File:", "VRML 1.0 File (*.wrl)|*.wrl", "Open VRML 1.0 File",
    true, false, 60, &ProjectState::VrmlImportDir, "Imported from VRML 1.0 File"};

const ImportModAdatok kVexorText{
    "Import from Vexor Text File", "Vexor Text File:", "Vexor Text File (*.vxt)|*.vxt", "Open Vexor Text File",
    false, true, 61, &ProjectState::SzovegImportDir, "Imported from Vexor Text File"};

}  // namespace

const ImportModAdatok& ModeData(ImportMod mode) { return mode == ImportMod::Vrml1 ? kVrml : kVexorText; }

ImportMod ModeOfFilter(std::string_view filter) {
  return filter == kVrml.Filter ? ImportMod::Vrml1 : ImportMod::VexorText;
}
