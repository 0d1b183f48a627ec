// The settings file. Text that parses gives a store whose own text parses
// back to the same store; text that does not parse raises the store's error
// and nothing else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/support/FuzzCheck.h"
#include "platform/core/RegistryStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RegistryStore store("settings.ini");
  try {
    store = RegistryStore::Parse(text, "settings.ini");
  } catch (const RegistryError&) {
    return 0;
  }
  const std::string written = store.Text();
  FuzzCheck(RegistryStore::Parse(written) == store, "a store's own text reads back the same");
  FuzzCheck(RegistryStore::Parse(written).Text() == written, "a store's own text is written again unchanged");
  return 0;
}
