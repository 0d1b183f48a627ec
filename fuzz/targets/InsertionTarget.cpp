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
  KulsoProject kulso;
  kulso.KulsoAlakzatok = {state.Current()};
  kulso.KulsoAlakzatSzam = 1;
  FakeItemList lista;
  lista.Add(state.Current().Nev);
  const KulsoProject before = kulso;

  ProjectAlakzatListaBetoltes(state, host, kulso, lista, file);
  if (ErrorShown(host)) {
    FuzzCheck(kulso.KulsoAlakzatok == before.KulsoAlakzatok && kulso.KulsoAlakzatSzam == 1 &&
                  lista.Texts() == std::vector<std::string>{"Start"},
              "a refused source file keeps the list and its solids");
    return 0;
  }
  FuzzCheck(kulso.KulsoAlakzatSzam == static_cast<std::int32_t>(kulso.KulsoAlakzatok.size()) &&
                lista.Count() == kulso.KulsoAlakzatSzam,
            "the list holds every solid read");
  for (std::size_t i = 0; i < kulso.KulsoAlakzatok.size(); ++i)
    FuzzCheck(lista.Text(static_cast<int>(i)) == kulso.KulsoAlakzatok[i].Nev && lista.Checked(static_cast<int>(i)),
              "each solid listed by name, ticked");

  std::vector<int> inserted(std::min(kulso.KulsoAlakzatok.size(), kMaxInserted));
  std::iota(inserted.begin(), inserted.end(), 0);
  AlakzatBeszurasProjectbol(state, host, kulso, inserted, "source.vxr");
  CheckProjectInRange(state);
  CheckSavesAndReadsBack(state, host);
  return 0;
}
