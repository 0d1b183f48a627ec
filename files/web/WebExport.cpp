/*
 * Exports the project as a web page. HtmlExport asks whether to triangulate, asks for the page's
 * file name and whether to replace the model file, and then hands over to WriteWebExportFiles.
 * WriteWebExportFiles writes the model through the chosen format's writer, writes the display file
 * when the viewer reads one, and writes the HTML page that names both. ChosenFormat and
 * ModelFileName work out the model name the same way for the replacement question and for the
 * writing, so the file asked about is the file that gets written. The ExportContext is filled in
 * steps, and each writer sees only what was read before it.
 */
#include "files/web/WebExport.h"

#include "files/export/ExportFile.h"
#include "files/export/ExportFileName.h"
#include "files/web/JavaViewDisplay.h"
#include "files/web/WebFormats.h"
#include "platform/core/Paths.h"
#include "platform/core/UserFolders.h"

namespace {

// The chosen model format; none for a format outside the viewer's list.
const WebModelFormat* ChosenFormat(const WebExportOptions& options) {
  // Format is a position in the viewer's list, and a negative or too large one gives null. For
  // example, JvLite has five formats, so Format 5 gives null there, though it names STL under
  // JavaView.
  const auto& formats = WebModelFormats(options.Viewer);
  const bool known = options.Format >= 0 && static_cast<std::size_t>(options.Format) < formats.size();
  return known ? &formats[static_cast<std::size_t>(options.Format)] : nullptr;
}

std::string ModelFileName(const WebModelFormat* format, const std::string& pageFileName) {
  // Without a format the extension passed is empty. Callers test the format before they write
  // anything under this name.
  return ChangeFileExt(pageFileName, format ? format->Extension : "");
}

// The save dialog asked before replacing the page; the model file beside it
// may be another export of the user's, so it is asked for in the same words.
// No takes the user back to the dialog.
bool MayWriteModelFile(Host& host, const WebExportOptions& options, const std::string& pageFileName,
                       const std::string& dialogTitle) {
  const WebModelFormat* format = ChosenFormat(options);
  const std::string modelFile = ModelFileName(format, pageFileName);
  // Nothing is asked when no model file will be written, when the model name equals the page name
  // (the save dialog already asked about that file), or when no file of that name exists.
  if (!format || modelFile == pageFileName || !FileExists(modelFile)) return true;
  // Only mrYes allows the write. Any other result counts as No.
  return host.UzenetAblak(ExtractFileName(modelFile) + " already exists.\rDo you want to replace it?", dialogTitle,
                          MsgDlgType::Warning, mbYes | mbNo, {"&Yes", "&No"}) == mrYes;
}

}  // namespace

void WriteWebExportFiles(ProjectState& state, Host& host, const WebExportOptions& options,
                         const std::string& pageFileName, bool triangulate) {
  ExportContext context;
  // The date is read once, so the page's meta date and its visible date line show the same text.
  context.DateText = host.NowText();
  // The writers store their folders from the export dialog, as they always do.
  context.DialogFileName = host.FileDialog(kSaveExportDialog).FileName;

  const WebModelFormat* format = ChosenFormat(options);
  const std::string modelFile = ModelFileName(format, pageFileName);
  // At this point the context holds only the date and the dialog file name. View state is read
  // after the model writer runs, so a writer that needs it reads it itself, as WriteVrml does.
  if (format) format->Write(state, host, context, modelFile, triangulate);

  // The view state read here serves both later files. The page uses its background for the
  // LiveGraphics3D applet.
  ReadViewState(host, context);
  // The display name is always built because the page writer takes it. Only the JavaView
  // embeddings write it into the page.
  const std::string displayFile = ChangeFileExt(pageFileName, ".jvd");
  if (UsesDisplayFile(options.Viewer)) {
    ReadGuideStyle(host, context);
    // If this write raises, the model file written above stays on disk.
    WriteExportFile(displayFile, [&](ExportText& out) { WriteJavaViewDisplay(out, context); });
  }
  WriteExportFile(ChangeFileExt(pageFileName, ".html"), [&](ExportText& out) {
    WriteWebPage(out, options, context, ExtractFileName(modelFile), ExtractFileName(displayFile));
  });
}

void HtmlExport(ProjectState& state, Host& host, const WebExportOptions& options) {
  // The && stops before AskTriangulate when no solid has a concave face, so the question only
  // comes up when it matters and triangulate is otherwise false.
  const bool triangulate = HasConcaveFace(state, ConcaveScope::AllSolids) &&
                           AskTriangulate(host, "Export Settings", {"&Igen", "&Nem", "&Mégse"});
  FileDialogState& dialog = host.FileDialog(kSaveHtmlDialog);
  dialog.Title = "Mentés webre";
  dialog.DefaultExt = "html";
  dialog.Filter = "HTML dokumentum (*.html)|*.html";
  dialog.InitialDir = StartFolder(state.WebExportDir);
  // A saved project proposes its own name. Otherwise the dialog keeps whatever FileName it last
  // held.
  if (!state.ProjectFajlNev.empty()) dialog.FileName = ProposedExportName(state.ProjectFajlNev, ".html");
  std::string page;
  // Cancel leaves the command before anything is written. Answering No to the replacement question
  // reopens the dialog with the chosen name still in it.
  do {
    if (!host.ExecuteFileDialog(kSaveHtmlDialog)) return;
    page = dialog.FileName;
  } while (!MayWriteModelFile(host, options, page, dialog.Title));

  WriteWebExportFiles(state, host, options, page, triangulate);
  // The folder is stored only after every file was written, because WriteWebExportFiles raises on
  // failure. The next export starts in this folder.
  state.WebExportDir = ExtractFilePath(page);
  if (host.UzenetAblak("Successful Export!\r\rAre You Want to Open the Exported File in the Browser?", "Open Export",
                       MsgDlgType::Confirmation, mbYes | mbNo, {"&Yes", "&No"}) == mrYes)
    host.ShellOpen(ChangeFileExt(page, ".html"));
}
