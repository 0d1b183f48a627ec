/*
 * Maps each viewer to the model formats it reads and refills the dialog's format list when the
 * viewer changes. Each format except VRML is written by an export command's own writer through the
 * WriteAs template, which is bound to the command object at compile time. The lists are constants
 * at namespace scope, so the references that WebModelFormats returns stay valid for the whole run.
 */
#include "files/web/WebFormats.h"

#include "files/export/Vrml1Export.h"

namespace {

// The model writers of the web page: each export command's own writer,
// which reads what it needs from the host.
template <const ExportCommandInfo& Command>
void WriteAs(ProjectState& s, Host& h, const ExportContext& c, const std::string& f, bool t) {
  // The template parameter is a reference to a command object, so each instantiation is an
  // ordinary function that fits WebModelFormat::Write.
  Command.Write(s, h, c, f, t);
}

// VRML alone differs from its command: it asks nothing at the end.
void WriteVrml(ProjectState& s, Host& h, const ExportContext& c, const std::string& f, bool t) {
  // The const context is copied so the view state read next goes only into this file's copy. The
  // caller's context is left unchanged.
  ExportContext context = c;
  ReadViewState(h, context);
  Vrml1Export(s, h, context, f, true, t);
}

namespace cmd = export_commands;
const std::vector<WebModelFormat> kVrml{{"VRML 1.0 (*.wrl)", ".wrl", WriteVrml}};
const std::vector<WebModelFormat> kJavaView{{"JavaView model (*.jvx)", ".jvx", WriteAs<cmd::Jvx>},
                                            {"Maple Input (*.mpl)", ".mpl", WriteAs<cmd::MapleInput>},
                                            {"Mathematica Graphics (*.mgs)", ".mgs", WriteAs<cmd::Mgs>},
                                            {"Wavefront/Alias object (*.obj)", ".obj", WriteAs<cmd::Obj>},
                                            {"Movie.Byu (*.byu)", ".byu", WriteAs<cmd::Byu>},
                                            {"Stereo Lithography (*.stl)", ".stl", WriteAs<cmd::Stl>}};
// This is the JavaView list without its last entry (STL): the same five formats in the same order.
// Because of that, positions 0 to 4 mean the same format in both lists, which lets ChangeViewer
// keep the selection.
const std::vector<WebModelFormat> kJvLite(kJavaView.begin(), kJavaView.end() - 1);
const std::vector<WebModelFormat> kLiveGraphics3D{{"Mathematica graphics (*.mgs)", ".mgs", WriteAs<cmd::Mgs>}};
// This empty list is returned for viewer numbers that name no viewer.
const std::vector<WebModelFormat> kNone;

}  // namespace

const std::vector<WebModelFormat>& WebModelFormats(int viewer) {
  switch (static_cast<WebViewer>(viewer)) {
    case WebViewer::Vrml: return kVrml;
    case WebViewer::JavaView: return kJavaView;
    case WebViewer::JvLite: return kJvLite;
    case WebViewer::LiveGraphics3D: return kLiveGraphics3D;
  }
  // This is reached for any number outside the four cases, for example -1 or 4.
  return kNone;
}

bool UsesDisplayFile(int viewer) {
  return viewer == static_cast<int>(WebViewer::JavaView) || viewer == static_cast<int>(WebViewer::JvLite);
}

FormatListChange ChangeViewer(int viewer, int formatIndex, bool& javaViewList) {
  FormatListChange change;
  const auto& formats = WebModelFormats(viewer);
  for (const WebModelFormat& format : formats) change.Items.emplace_back(format.Caption);
  // For a viewer without a display file, ItemIndex stays 0 and BorderEnabled stays false. Clearing
  // the flag makes the next switch to a JavaView viewer start at item 0.
  if (!UsesDisplayFile(viewer)) {
    javaViewList = false;
    return change;
  }
  // For example, switching from JavaView with index 2 to JvLite keeps index 2. Index 5 (STL) fails
  // 5 < 5 and resets to 0. Coming from VRML or LiveGraphics3D the flag is false, so the selection
  // is always 0.
  const bool keep = javaViewList && formatIndex >= 0 && static_cast<std::size_t>(formatIndex) < formats.size();
  change.ItemIndex = keep ? formatIndex : 0;
  change.BorderEnabled = true;
  javaViewList = true;
  return change;
}
