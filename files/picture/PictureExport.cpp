/*
 * Runs the picture save dialog, captures the view and writes it in the format the dialog's filter
 * index picks, through a table of extensions and byte writers indexed from 1. PictureFileName and
 * KepExport both go through FormatOf, so an index outside 1 to 4 gives an empty name and writes
 * nothing.
 */
#include "files/picture/PictureExport.h"

#include "files/export/ExportFileName.h"
#include "files/picture/PictureFormats.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"
#include "platform/core/UserFolders.h"

namespace {

struct PictureFormat {
  const char* Extension;
  std::string (*Bytes)(const PictureImage&);
};

// By the dialog's filter index, from 1.
constexpr PictureFormat kFormats[] = {{".jpg", JpegBytes}, {".bmp", BmpBytes}, {".emf", EmfBytes}, {".wmf", WmfBytes}};

const PictureFormat* FormatOf(int filterIndex) {
  return filterIndex >= 1 && filterIndex <= 4 ? &kFormats[filterIndex - 1] : nullptr;
}

}  // namespace

std::string PictureFileName(const std::string& chosen, int filterIndex) {
  const PictureFormat* format = FormatOf(filterIndex);
  return format ? ChangeFileExt(chosen, format->Extension) : std::string();
}

void KepExport(ProjectState& state, Host& host) {
  FileDialogState& dialog = host.FileDialog(kPictureDialog);
  dialog.Title = "Save Model as Image";
  dialog.DefaultExt = "jpg";
  dialog.Filter =
      "JPEG (*.jpg)|*.jpg|Windows Bitmap (*.bmp)|*.bmp|Win32 Enhanced Metafile (*.emf)|*.emf|"
      "Windows 3.1 Metafile (*.wmf)|*.wmf";
  dialog.HelpContext = 55;
  dialog.InitialDir = StartFolder(state.KepExportDir);
  // A name is proposed only when the project has one.
  if (!state.ProjectFajlNev.empty()) dialog.FileName = ProposedExportName(state.ProjectFajlNev, ".jpg");
  if (!host.ExecuteFileDialog(kPictureDialog)) return;
  if (const PictureFormat* format = FormatOf(dialog.FilterIndex)) {
    const FrameImage frame = host.CaptureFrame();
    // If the format's writer throws, nothing is written and the folder below is not stored.
    WriteWholeFile(PictureFileName(dialog.FileName, dialog.FilterIndex),
                   format->Bytes(PictureImage{frame.Width, frame.Height, frame.Pixels}));
  }
  // Reached after any accepted dialog, even one with an unknown filter index.
  state.KepExportDir = ExtractFilePath(dialog.FileName);
}
