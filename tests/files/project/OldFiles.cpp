/*
 * Builds whole older project and solid files from OldFileBuilder sections, writing the version
 * doubles and counts around them, and finds a version's gates in kRows.
 */
#include "tests/files/project/OldFiles.h"

#include <stdexcept>

namespace oldfiles {

const Gates& GatesAt(double version) {
  // The lookup is by exact double equality, so only versions written in the table are found.
  for (const Row& row : kRows)
    if (row.version == version) return row.has;
  // Any version not in kRows throws rather than guessing the nearest row.
  throw std::invalid_argument("No row for this version");
}

std::string OldProject(double version, const Gates& has, const std::vector<tAlakzat>& solids,
                       const SceneBlock& scene) {
  OldFileBuilder b(has);
  b.w.F64(version);
  b.w.I32(static_cast<std::int32_t>(solids.size()));
  for (const tAlakzat& a : solids) {
    // In a project every section carries its own version double, here the same as the header's.
    b.w.F64(version);
    // Project sections carry the axes byte.
    b.Section(a, true);
  }
  // The scene block comes after all sections, laid out by the same gates.
  b.Scene(scene);
  return b.w.TakeBytes();
}

std::string OldSolidFile(double version, const Gates& has, const tAlakzat& solid) {
  OldFileBuilder b(has);
  b.w.F64(version);
  // A solid file has no solid count, no axes byte and no scene block.
  b.Section(solid, false);
  return b.w.TakeBytes();
}

}  // namespace oldfiles
