#pragma once
#include <string>

#include "files/export/ExportContext.h"
#include "files/export/ExportText.h"
#include "platform/core/Colors.h"

// The choices of the Save to Web dialog.
struct WebExportOptions {
  int Viewer = 0;  // WebViewer
  int Format = 0;  // position in the viewer's format list
  int Width = 500;
  int Height = 400;
  TColor FontColor = clDefault;
  TColor BackgroundColor = clWhite;
  bool Border = false;
};

// A colour as the six upper-case hexadecimal digits of its red, green and
// blue bytes, taken from the low three bytes as they are (no '#').
std::string SzinHtmlKod(TColor color);

// The page that embeds the model in the chosen viewer. The model and
// display file names are written without folders: the three files stay
// together. Names, date and maker text are written as XML text (XmlText).
void WriteWebPage(ExportText& out, const WebExportOptions& options, const ExportContext& context,
                  const std::string& modelFileName, const std::string& displayFileName);
