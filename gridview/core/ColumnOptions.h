#pragma once
#include <cstdint>

// What a grid column allows and how it behaves, one bit each.
enum TColumnOption : std::uint16_t {
  coAutoSize = 1u << 0,
  coCanClick = 1u << 1,
  coCanSort = 1u << 2,
  coEditing = 1u << 3,
  coCanInput = 1u << 4,
  coEditorAutoSelect = 1u << 5,
  coFixedSize = 1u << 6,
  coImageForIcon = 1u << 7,
  coDontHighlight = 1u << 8,
  coPublicUsing = 1u << 9,
  coSearchColumn = 1u << 10,
  coShowTextFitHint = 1u << 11,
  coTextForCaption = 1u << 12,
};
using TColumnOptions = std::uint16_t;
