// Importing a VRML 1.0 file (ImportChecks.h).
#include "fuzz/support/ImportChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckImport(ImportMode::Vrml1, data, size);
  return 0;
}
