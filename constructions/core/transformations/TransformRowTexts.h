#pragma once
#include <string>

#include "model/Records.h"

// The texts of one step's row in the Transformations dialog's list, columns
// "Transformation", "Parameter", "Source" and "Extent". The extent is shown
// with two decimals and the locale's separator, rotations with a degree
// sign. An unknown kind leaves every text empty; a known kind with an
// unknown code names only the kind.
struct TransformRow {
  std::string Transformation;
  std::string Parameter;
  std::string Source;
  std::string Extent;
};

TransformRow TransformRowTexts(const tTranszformacio& step);

// The texts of the row below the steps, through which the next one is entered.
inline constexpr const char* NewTransformRowMark = "?";
