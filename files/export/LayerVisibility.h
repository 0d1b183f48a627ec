#pragma once
#include <cstdint>

#include "model/Records.h"

// Whether an element on layer `layer` is shown: the base layer (0) always
// is, layer n while its `Lathato` is set. A number past the solid's list
// counts as the base layer.
inline bool OnShownLayer(const tAlakzat& solid, std::uint8_t layer) {
  if (layer == 0 || layer > solid.Foliak.size()) return true;
  return solid.Foliak[layer - 1u].Lathato != 0;
}
