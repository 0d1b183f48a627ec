#pragma once
#include <string>

#include "files/web/WebPage.h"
#include "model/Host.h"
#include "model/ProjectState.h"

// The name of the web page's save dialog.
inline constexpr const char* kSaveHtmlDialog = "SaveHTMLDialog";

// Writes the files of a web page P: the model file (P with the model
// format's extension, through its writer; none for a format outside the
// viewer's list), the display file (".jvd") for the JavaView viewers, and
// the page (".html"). Raises on an input/output failure; files already
// written stay.
void WriteWebExportFiles(ProjectState& state, Host& host, const WebExportOptions& options,
                         const std::string& pageFileName, bool triangulate);

// Save to Web: asks whether to triangulate when any solid has a concave
// face (Cancel ends the command with SilentAbort), asks for the page's file
// name (Cancel ends it quietly) and whether to replace a model file of that
// name (No asks for the name again), writes the files, stores WebExportDir
// and offers to open the page.
void HtmlExport(ProjectState& state, Host& host, const WebExportOptions& options);
