#include "main/app/FirstFrameStores.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "main/drawing/SolidBuffers.h"
#include "platform/core/HeapAdvance.h"

namespace {

// Below this, a project's stores take a few MB, fetched in a few ms.
constexpr std::uintmax_t kSmallestFile = 1 << 20;
// A project's stores take about twice its file; the addresses set aside
// for them are cheap, the memory is fetched as the solids tell.
constexpr std::uintmax_t kAddressesPerFileByte = 4;

}  // namespace

AfterPrefetch FetchFirstFrameStores(const std::string& fileName) {
  std::error_code error;
  const std::uintmax_t fileBytes = std::filesystem::file_size(fileName, error);
  if (error || fileBytes < kSmallestFile) return {};
  // Set aside here, on the main thread, whose arena the stores come from.
  auto advance = std::make_shared<HeapAdvance>(kAddressesPerFileByte * fileBytes);
  return [advance](const ProjectRead& read) {
    std::size_t bytes = 0;
    for (const tAlakzat& a : read.Data.Alakzatok)
      if (a.Lathato == 1) bytes += SolidBuffers::StoreBytes(a);
    advance->Fetch(bytes);
  };
}
