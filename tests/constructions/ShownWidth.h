#pragma once
#include <gtest/gtest.h>

#include <algorithm>

#include "gridview/columns/Column.h"

// The width a dialog's grid column shows when `width` is given it (by the
// form or the settings): never below its least width, at which its header
// and a typical cell read whole; the stretched last column at least that.
inline void ExpectShownWidth(const TCustomColumn& column, int width) {
  if (column.Options() & coAutoSize)
    EXPECT_GE(column.Width(), column.MinWidth()) << column.Header().Caption().toStdString();
  else
    EXPECT_EQ(column.Width(), std::max(width, column.MinWidth())) << column.Header().Caption().toStdString();
}
