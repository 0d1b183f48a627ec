/*
 * Writes class references compactly: a class's name goes out once, and later occurrences of it
 * become the index it was given in the shared `named` list.
 */
#include "scene/base/ClassReferences.h"

#include <algorithm>
#include <cstdint>
#include <string>

void WriteClassReference(TVirtualWriter& writer, std::vector<const TClass*>& named, const TClass& cls) {
  const auto known = std::find(named.begin(), named.end(), &cls);
  if (known != named.end()) {
    writer.WriteInteger(static_cast<std::int32_t>(known - named.begin()));
    return;
  }
  writer.WriteString(std::string(cls.ClassName()));
  named.push_back(&cls);
}
