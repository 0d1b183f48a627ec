// Opening a solid file into a project whose current solid has vertices. A
// refused file changes nothing; one of a newer version leaves the appended
// empty solid; an opened one is the new current solid, with every number in
// range, and the solid and the project can be saved and read back the same.
#include <cstddef>
#include <cstdint>

#include "files/project/SolidFiles.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzFiles.h"
#include "fuzz/support/ProjectChecks.h"
#include "fuzz/support/StartingProject.h"

namespace {

bool VersionRefused(const FakeHost& host) {
  return !host.Messages.empty() && host.Messages.back().Caption == "Version Error";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = WriteFuzzFile("open.vxa", data, size);
  ProjectState state;
  FakeHost host;
  StartingProject(state, host);
  const std::vector<tAlakzat> before = state.Alakzatok;
  AlakzatFajlBetoltes(state, host, file);
  CheckProjectInRange(state);
  if (VersionRefused(host)) {
    FuzzCheck(state.AlakzatSzam == 2 && state.Alakzatok[0] == before[0] && state.AktAlakzat == 1 &&
                  state.Current().Csucsok.empty(),
              "a solid file of a newer version leaves an empty appended solid");
    return 0;
  }
  if (ErrorShown(host)) {
    FuzzCheck(state.Alakzatok == before && state.AktAlakzat == 0, "a refused solid file changes nothing");
    return 0;
  }
  FuzzCheck(state.AlakzatSzam == 2 && state.Alakzatok[0] == before[0] && state.AktAlakzat == 1,
            "an opened solid file is appended as the current solid");

  const std::string saved = FuzzFilePath("saved.vxa");
  AlakzatFajlMentes(state, saved);
  ProjectState again;
  FakeHost againHost;
  StartingProject(again, againHost);
  AlakzatFajlBetoltes(again, againHost, saved);
  FuzzCheck(againHost.Messages.empty() && again.Alakzatok == state.Alakzatok, "a saved solid reads back the same");
  CheckSavesAndReadsBack(state, host);
  return 0;
}
