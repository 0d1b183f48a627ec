#pragma once
#include <cstdint>
#include <optional>

#include "files/project/BinaryReader.h"
#include "files/project/BinaryWriter.h"
#include "model/Records.h"

// One solid as project and solid files store it. A project file's sections
// carry the axes byte (the one global "axes shown" flag), a solid file's do not.

// Writes every field, as the current version carries them.
void WriteSolidSection(BinaryWriter& out, const tAlakzat& solid, std::optional<std::uint8_t> axes);

// Reads a section of version `version` into a solid built from nothing: a
// field the version does not carry stays zero or empty. Element numbers that
// point outside their arrays and faces of fewer than three vertices refuse
// the file; layer and label numbers past their lists become 0. Constant
// indexes are left as stored (see UnbindUnknownConstants).
// `axes` is null for a section without the axes byte.
tAlakzat ReadSolidSection(BinaryReader& in, double version, std::uint8_t* axes);

// A coordinate bound to a constant index the project does not have becomes a
// plain number, keeping its value.
void UnbindUnknownConstants(tAlakzat& solid, std::size_t constantCount);
