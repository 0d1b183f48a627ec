/*
 * Maps each web viewer to the model formats its page can load. Each format has a caption, an
 * extension and a writer. Most writers pass straight to their export command. ChangeViewer builds
 * the format list for a newly chosen viewer and keeps javaViewLista, which records whether the
 * list shown is a display-file list.
 */
#include "files/WebFormats.h"

#include "files/Vrml1Export.h"

namespace {

// The model writers of the web page; each reads what it needs from the host
// as its export command does. VRML alone differs: it asks nothing at the end.
void WriteVrml(ProjectState& s, Host& h, const ExportContext& c, const std::string& f, bool t) {
  // The copy lets ReadViewState fill in the view state without changing the caller's context.
  ExportContext context = c;
  ReadViewState(h, context);
  Vrml1Export(s, h, context, f, true, t);
}
void WriteJvx(ProjectState& s, Host& h, const ExportContext& c, const std::string& f, bool t) {
  export_commands::Jvx.Write(s, h, c, f, t);
}
void WriteMaple(ProjectState& s, Host& h, const ExportContext& c, const std::string& f, bool t) {
  export_commands::MapleInput.Write(s, h, c, f, t);
}
void WriteMgs(ProjectState& s, Host& h, const ExportContext& c, const std::string& f, bool t) {
  export_commands::Mgs.Write(s, h, c, f, t);
}
void WriteObj(ProjectState& s, Host& h, const ExportContext& c, const std::string& f, bool t) {
  export_commands::Obj.Write(s, h, c, f, t);
}
void WriteByu(ProjectState& s, Host& h, const ExportContext& c, const std::string& f, bool t) {
  export_commands::Byu.Write(s, h, c, f, t);
}
void WriteStl(ProjectState& s, Host& h, const ExportContext& c, const std::string& f, bool t) {
  export_commands::Stl.Write(s, h, c, f, t);
}

const std::vector<WebModelFormat> kVrml{{"VRML 1.0 (*.wrl)", ".wrl", WriteVrml}};
const std::vector<WebModelFormat> kJavaView{
    {"JavaView model (*.jvx)", ".jvx", WriteJvx},      {"Maple Input (*.mpl)", ".mpl", WriteMaple},
    {"Mathematica Graphics (*.mgs)", ".mgs", WriteMgs}, {"Wavefront/Alias object (*.obj)", ".obj", WriteObj},
    {"Movie.Byu (*.byu)", ".byu", WriteByu},            {"Stereo Lithography (*.stl)", ".stl", WriteStl}};
// JvLite offers the JavaView formats except the last one, Stereo Lithography, which leaves five.
const std::vector<WebModelFormat> kJvLite(kJavaView.begin(), kJavaView.end() - 1);
const std::vector<WebModelFormat> kLiveGraphics3D{{"Mathematica graphics (*.mgs)", ".mgs", WriteMgs}};
const std::vector<WebModelFormat> kNone;

}  // namespace

const std::vector<WebModelFormat>& WebModelFormats(int viewer) {
  switch (static_cast<WebViewer>(viewer)) {
    case WebViewer::Vrml: return kVrml;
    case WebViewer::JavaView: return kJavaView;
    case WebViewer::JvLite: return kJvLite;
    case WebViewer::LiveGraphics3D: return kLiveGraphics3D;
  }
  // A viewer number outside the enumeration gets the empty list.
  return kNone;
}

bool UsesDisplayFile(int viewer) {
  return viewer == static_cast<int>(WebViewer::JavaView) || viewer == static_cast<int>(WebViewer::JvLite);
}

FormatListChange ChangeViewer(int viewer, int formatIndex, bool& javaViewLista) {
  FormatListChange change;
  const auto& formats = WebModelFormats(viewer);
  for (const WebModelFormat& format : formats) change.Items.emplace_back(format.Caption);
  if (!UsesDisplayFile(viewer)) {
    // Clearing the flag means a later switch back to a display-file viewer starts at the first
    // format.
    javaViewLista = false;
    return change;
  }
  // The old choice is kept only when a display-file list was already shown and the index fits the
  // new list. Switching from JavaView with index 5 (STL) to JvLite gives 5 < 5 false, so the index
  // becomes 0.
  const bool keep = javaViewLista && formatIndex >= 0 && static_cast<std::size_t>(formatIndex) < formats.size();
  change.ItemIndex = keep ? formatIndex : 0;
  change.BorderEnabled = true;
  javaViewLista = true;
  return change;
}
