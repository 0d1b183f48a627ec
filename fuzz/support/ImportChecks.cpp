/*
 * Fuzz check for one import. It builds the starting project, writes the bytes into a file with the
 * mode's extension and runs the import. Only ConvertError and ImportIndexError pass as failures.
 * The project is then checked for range and for saving and reading back.
 */
#include "fuzz/support/ImportChecks.h"

#include <exception>
#include <string_view>

#include "files/import/ImportRun.h"
#include "files/import/ImportTokenList.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzFiles.h"
#include "fuzz/support/ProjectChecks.h"
#include "fuzz/support/StartingProject.h"
#include "platform/core/NumberText.h"

void CheckImport(ImportMode mode, const std::uint8_t* data, std::size_t size) {
  // A fixed '.' separator makes number parsing the same in every run.
  SetDecimalSeparator('.');
  ProjectState state;
  FakeHost host;
  StartingProject(state, host);
  ImportOptions options;
  options.fe_File = WriteFuzzFile(mode == ImportMode::Vrml1 ? "import.wrl" : "import.vxt", data, size);
  // The VRML reader reads the dialog's preview of the file.
  if (mode == ImportMode::Vrml1) options.re_Forras = std::string_view(reinterpret_cast<const char*>(data), size);
  try {
    RunImport(state, host, mode, options);
  } catch (const ConvertError&) {
  } catch (const ImportIndexError&) {
  } catch (const std::exception& e) {
    // Any other std::exception is printed and ends the run. Exceptions not derived from
    // std::exception leave this function unhandled.
    std::fprintf(stderr, "%s\n", e.what());
    FuzzFailure("an import ends in its conversion or index error only");
  }
  // These checks run after an accepted error too, since a failed import may leave partial changes.
  CheckProjectInRange(state);
  CheckSavesAndReadsBack(state, host);
}
