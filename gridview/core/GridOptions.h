#pragma once
#include <cstdint>

#include "platform/core/BorderStyles.h"

// The settings of a grid that its layout, painting and behaviour read.

// Parts shown and behaviour, one bit each.
enum TGridOption : std::uint16_t {
  goCanHideColumn = 1u << 0,
  goDissableColumnMoving = 1u << 1,
  goFooter = 1u << 2,
  goGrid = 1u << 3,
  goHeader = 1u << 4,
  goIndicator = 1u << 5,
  goInput = 1u << 6,
  goMultiSelect = 1u << 7,
  goSelectFullRow = 1u << 8,
  goUseDefaultValues = 1u << 9,
};
using TGridOptions = std::uint16_t;

// The look of selection, focus, hints and the sorted column, one bit each.
enum TAppearanceOption : std::uint8_t {
  aoAlphaBlendedSelection = 1u << 0,
  aoBoldTextSelection = 1u << 1,
  aoHideFocus = 1u << 2,
  aoHideSelection = 1u << 3,
  aoHintMarks = 1u << 4,
  aoIndicateSelectedCell = 1u << 5,
  aoIndicateSortedColumn = 1u << 6,
};
using TAppearanceOptions = std::uint8_t;

// Report: one row per line. Slides: every row is a block in which each
// column has its own rectangle.
enum TGridStyle : std::uint8_t { gsReport, gsSlides };

// Which grid lines are drawn.
enum TGridLinesStyle : std::uint8_t { lsNormal, lsFramed, lsHorizontalOnly };

// Whether a grid or an editor has a sunken border: bsNone or bsSingle.
using TBorderStyle = TFormBorderStyle;

// Which style display draws headers, footers and indicator cells.
enum THeaderStyle : std::uint8_t { hsAuto, hsFlatBorders, hsOldStyle };

// Where Enter moves the current cell.
enum TSelectionMoveDirection : std::uint8_t { mdNone, mdUp, mdDown, mdLeft, mdRight };

// How a cell is being drawn, one bit each.
enum TCellStateFlag : std::uint8_t { csBoldTextSelection = 1u << 0, csFocused = 1u << 1, csSelected = 1u << 2 };
using TCellState = std::uint8_t;

// The parts of a grid's client area. gpNone stands for no part in a hit
// test and for the whole client height in a column's strip.
enum TGridPart : std::uint8_t { gpNone, gpData, gpHeader, gpInput, gpFooter, gpIndicator };
