// Inserting solids from a project file. A refused file keeps the list and
// the solids read before; a read one lists every solid by name, and each
// inserted solid leaves a project with every number in range that can be
// saved and read back the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>

#include "files/project/ProjectInsert.h"
#include "fixtures/FakeItemList.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzFiles.h"
#include "fuzz/support/ProjectChecks.h"
#include "fuzz/support/StartingProject.h"

namespace {

// Enough to insert every solid of the small inputs a fuzzer makes.
constexpr std::size_t kMaxInserted = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = WriteFuzzFile("source.vxr", data, size);
  ProjectState state;
  FakeHost host;
  StartingProject(state, host);
  ExternalProject external;
  external.KulsoAlakzatok = {state.Current()};
  external.KulsoAlakzatSzam = 1;
  FakeItemList solidList;
  solidList.Add(state.Current().Nev);
  const ExternalProject before = external;

  ProjectAlakzatListaBetoltes(state, host, external, solidList, file);
  if (ErrorShown(host)) {
    FuzzCheck(external.KulsoAlakzatok == before.KulsoAlakzatok && external.KulsoAlakzatSzam == 1 &&
                  solidList.Texts() == std::vector<std::string>{"Start"},
              "a refused source file keeps the list and its solids");
    return 0;
  }
  FuzzCheck(external.KulsoAlakzatSzam == static_cast<std::int32_t>(external.KulsoAlakzatok.size()) &&
                solidList.Count() == external.KulsoAlakzatSzam,
            "the list holds every solid read");
  for (std::size_t i = 0; i < external.KulsoAlakzatok.size(); ++i)
    FuzzCheck(solidList.Text(static_cast<int>(i)) == external.KulsoAlakzatok[i].Nev &&
                  solidList.Checked(static_cast<int>(i)),
              "each solid listed by name, ticked");

  std::vector<int> inserted(std::min(external.KulsoAlakzatok.size(), kMaxInserted));
  std::iota(inserted.begin(), inserted.end(), 0);
  AlakzatBeszurasProjectbol(state, host, external, inserted, "source.vxr");
  CheckProjectInRange(state);
  CheckSavesAndReadsBack(state, host);
  return 0;
}
