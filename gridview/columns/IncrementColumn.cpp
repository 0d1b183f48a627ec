/*
 * Creates the display that draws each row's running number.
 */
#include "gridview/columns/IncrementColumn.h"

std::unique_ptr<TColumnDisplay> TIncrementColumn::CreateDisplay() {
  return std::make_unique<TIncrementColumnDisplay>(*this);
}
