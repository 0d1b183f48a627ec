#pragma once
#include <vector>

#include "scene/base/BinaryFiler.h"
#include "scene/base/Classes.h"

// Writes the class of the next streamed item: its name where the class first
// occurs (and remembers it in `named`), after that its 0-based index in
// `named`.
void WriteClassReference(TVirtualWriter& writer, std::vector<const TClass*>& named, const TClass& cls);
