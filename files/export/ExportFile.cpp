/*
 * Joins ExportText to AtomicFile: the body writes through a sink into the temporary file, which is
 * then flushed and committed.
 */
#include "files/export/ExportFile.h"

#include "platform/core/AtomicFile.h"

void WriteExportFile(const std::string& fileName, const std::function<void(ExportText&)>& body) {
  AtomicFile file(fileName);
  ExportText out([&file](std::string_view bytes) { file.Write(bytes); });
  body(out);
  out.Flush();
  file.Commit();
}
