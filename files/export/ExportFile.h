#pragma once
#include <functional>
#include <string>

#include "files/export/ExportText.h"

// Writes a text export: `body` writes into the text, which reaches the file
// through a temporary file renamed over `fileName` once the body has
// finished, so a failed export leaves an existing file as it was. Raises
// FileWriteError on an input/output failure.
void WriteExportFile(const std::string& fileName, const std::function<void(ExportText&)>& body);
