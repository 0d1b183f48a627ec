// Reading the scene engine's streams: an object list holding any of the
// engine's own streamable classes (first byte even), or a collection of
// named items (first byte odd). A damaged stream ends in the filer's error
// or the collection's failed assertion; a read one writes back and reads
// back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzCheck.h"
#include "scene/base/PersistentObjectList.h"
#include "scene/base/XCollection.h"

namespace {

class TFuzzItem : public TXCollectionItem {
 public:
  struct Meta : TXCollectionItemClass {
    using TXCollectionItemClass::TXCollectionItemClass;
    std::string DisplayName() const override { return "Fuzz item"; }
  };
  static const TXCollectionItemClass& Class() {
    static const TXCollectionItemClassOf<TFuzzItem, Meta> c("TFuzzItem", &TXCollectionItem::Class());
    return c;
  }
  const TXCollectionItemClass& ClassType() const override { return Class(); }
};

std::string ObjectListRoundTrip(const std::string& bytes) {
  TPersistentObjectList list;
  list.LoadFromString(bytes);
  return list.SaveToString();
}

std::string CollectionRoundTrip(const std::string& bytes) {
  TStringStream in(bytes);
  TBinaryReader reader(in);
  TXCollection collection(nullptr);
  collection.ReadContents(reader);
  TStringStream out;
  TBinaryWriter writer(out);
  collection.WriteContents(writer);
  return out.DataString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const bool registered = (RegisterXCollectionItemClass(TFuzzItem::Class()), true);
  (void)registered;
  const auto roundTrip = data[0] % 2 == 0 ? ObjectListRoundTrip : CollectionRoundTrip;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string written;
  try {
    written = roundTrip(bytes);
  } catch (const EFilerError&) {
    return 0;
  } catch (const EAssertionFailed&) {
    return 0;
  }
  FuzzCheck(roundTrip(written) == written, "a stream read and written reads back to the same bytes");
  return 0;
}
