/*
 * Keeps track of which indexes of a shared glyph list are taken, using one flag per index and a
 * running count. Take reuses the lowest free index, or else hands out the list's next index and
 * grows the flags to cover it. Give clears a flag.
 */
#include "controls/core/buttons/GlyphSlots.h"

#include <algorithm>

GlyphSlots::Slot GlyphSlots::Take(int imageCount) {
  const auto free = std::find(used_.begin(), used_.end(), false);
  Slot slot{static_cast<int>(free - used_.begin()), false};
  if (free == used_.end()) {
    // The flag vector grows to imageCount + 1 entries so that the new index fits.
    slot = {imageCount, true};
    used_.resize(static_cast<std::size_t>(imageCount) + 1, false);
  }
  used_[static_cast<std::size_t>(slot.Index)] = true;
  ++count_;
  return slot;
}

void GlyphSlots::Give(int index) {
  // An out-of-range or already free index is ignored, which keeps count_ equal to the number of
  // set flags.
  if (!IsUsed(index)) return;
  used_[static_cast<std::size_t>(index)] = false;
  --count_;
}

bool GlyphSlots::IsUsed(int index) const {
  return index >= 0 && index < static_cast<int>(used_.size()) && used_[static_cast<std::size_t>(index)];
}
