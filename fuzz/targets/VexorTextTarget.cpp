// Importing a Vexor Text file (ImportChecks.h).
#include "fuzz/support/ImportChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckImport(ImportMode::VexorText, data, size);
  return 0;
}
