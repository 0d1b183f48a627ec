#pragma once
#include "platform/core/Alignment.h"
#include "platform/core/Geometry.h"

// Where a progress cell draws its percentage text, its frame and its bar.
struct TProgressLayout {
  TRect Text;   // empty unless the text is shown
  TRect Frame;
  TRect Bar;    // empty for 0 % and below
};

// The frame is the cell less the margin; a positive bar height makes it
// that high, placed down by the vertical alignment. Shown text takes the
// frame's first 30 pixels. The bar fills the frame less 2 pixels to the
// percentage (rounded halves to even), never past its end. The percentage
// of a maximum of 0 is not finite and counts as 0.
TProgressLayout LayOutProgress(const TRect& cell, int margin, int barHeight, TVerticalAlignment verticalAlignment,
                               bool showText, double percent);
