#pragma once
#include <cstdint>

#include "platform/core/Colors.h"

// The kind of cell a column's rows hold, one byte set by the column's class.
// Codes without a name here (1, 8 and any other) hold text cells.
enum class TCellKind : std::uint8_t {
  Increment = 0,
  Graphic = 2,
  Boolean = 3,
  DateTime = 4,
  Float = 5,
  Integer = 6,
  Text = 7,
  Virtual = 9,
};

// The grid's column collection as the cell storage consults it, by the
// columns' creation index.
class ICellColumns {
 public:
  virtual ~ICellColumns() = default;
  virtual int Count() const = 0;
  virtual TCellKind CellKind(int index) const = 0;
  virtual TColor Color(int index) const = 0;
};
