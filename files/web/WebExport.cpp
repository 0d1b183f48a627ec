#include "files/web/WebExport.h"

#include "files/export/ExportFile.h"
#include "files/export/ExportFileName.h"
#include "files/web/JavaViewDisplay.h"
#include "files/web/WebFormats.h"
#include "platform/core/Paths.h"

void WriteWebExportFiles(ProjectState& state, Host& host, const WebExportOptions& options,
                         const std::string& pageFileName, bool triangulate) {
  ExportContext context;
  context.DateText = host.NowText();
  // The writers store their folders from the export dialog, as they always do.
  context.DialogFileName = host.FileDialog(kSaveExportDialog).FileName;

  const auto& formats = WebModelFormats(options.Viewer);
  const bool known = options.Format >= 0 && static_cast<std::size_t>(options.Format) < formats.size();
  const WebModelFormat* format = known ? &formats[static_cast<std::size_t>(options.Format)] : nullptr;
  const std::string modelFile = ChangeFileExt(pageFileName, format ? format->Extension : "");
  if (format) format->Write(state, host, context, modelFile, triangulate);

  ReadViewState(host, context);
  const std::string displayFile = ChangeFileExt(pageFileName, ".jvd");
  if (UsesDisplayFile(options.Viewer)) {
    ReadGuideStyle(host, context);
    WriteExportFile(displayFile, [&](ExportText& out) { WriteJavaViewDisplay(out, context); });
  }
  WriteExportFile(ChangeFileExt(pageFileName, ".html"), [&](ExportText& out) {
    WriteWebPage(out, options, context, ExtractFileName(modelFile), ExtractFileName(displayFile));
  });
}

void HtmlExport(ProjectState& state, Host& host, const WebExportOptions& options) {
  const bool triangulate = HasConcaveFace(state, ConcaveScope::AllSolids) &&
                           AskTriangulate(host, "Export Settings", {"&Igen", "&Nem", "&Mégse"});
  FileDialogState& dialog = host.FileDialog(kSaveHtmlDialog);
  dialog.Title = "Mentés webre";
  dialog.DefaultExt = "html";
  dialog.Filter = "HTML dokumentum (*.html)|*.html";
  dialog.InitialDir = DirectoryExists(state.WebExportDir) ? state.WebExportDir : ApplicationDir();
  if (!state.ProjectFajlNev.empty()) dialog.FileName = ProposedExportName(state.ProjectFajlNev, ".html");
  if (!host.ExecuteFileDialog(kSaveHtmlDialog)) return;
  const std::string page = dialog.FileName;

  WriteWebExportFiles(state, host, options, page, triangulate);
  state.WebExportDir = ExtractFilePath(page);
  if (host.UzenetAblak("Successful Export!\r\rAre You Want to Open the Exported File in the Browser?", "Open Export",
                       MsgDlgType::Confirmation, mbYes | mbNo, {"&Yes", "&No"}) == mrYes)
    host.ShellOpen(ChangeFileExt(page, ".html"));
}
