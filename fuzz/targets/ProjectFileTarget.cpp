// Opening a project file. A refused file leaves a new empty project that is
// not marked modified; an opened one has every number in range and can be
// saved and read back the same.
#include <cstddef>
#include <cstdint>

#include "files/project/ProjectFiles.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzFiles.h"
#include "fuzz/support/ProjectChecks.h"
#include "fuzz/support/StartingProject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = WriteFuzzFile("open.vxr", data, size);
  ProjectState state;
  FakeHost host;
  StartingProject(state, host);
  ProjectBetoltes(state, host, file);
  if (ErrorShown(host)) {
    FuzzCheck(state.Alakzatok.empty() && state.AlakzatSzam == 0 && state.AktAlakzat == -1 &&
                  state.KonstansBetuk.empty() && !state.Modositott,
              "a refused project file leaves a new empty project, not modified");
    return 0;
  }
  CheckProjectInRange(state);
  CheckSavesAndReadsBack(state, host);
  return 0;
}
