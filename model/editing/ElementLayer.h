#pragma once
#include <cstdint>
#include <string_view>

#include "model/Host.h"
#include "model/Records.h"

// The layer an editor's spin edit gives a new or changed element. A number
// that names no layer of the solid (the spin edit's range keeps it from
// happening) gives the base layer rather than a wrapped byte.
inline std::uint8_t EditorLayer(const Host& host, std::string_view spinEdit, const tAlakzat& solid) {
  const int value = host.IntValue(spinEdit);
  return value >= 0 && value <= static_cast<int>(solid.Foliak.size()) ? static_cast<std::uint8_t>(value) : 0;
}
