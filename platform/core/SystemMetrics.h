#pragma once

// Sizes of the classic desktop, fixed so that layouts do not depend on the
// machine. Controls size their buttons, frames and check marks from these.
enum SystemMetric {
  SM_CXVSCROLL,     // width of a vertical scroll bar
  SM_CYHSCROLL,     // height of a horizontal scroll bar
  SM_CXBORDER,      // thin window border
  SM_CYBORDER,
  SM_CXEDGE,        // three-dimensional edge
  SM_CYEDGE,
  SM_CXFIXEDFRAME,  // frame of a dialog that cannot be sized
  SM_CYFIXEDFRAME,
  SM_CYCAPTION,     // caption bar
  SM_CYMENU,        // one menu-bar line
  SM_CXMENUCHECK,   // menu check mark
  SM_CYMENUCHECK,
};

int GetSystemMetrics(SystemMetric metric);

// The controls always use the look of the newer desktop (flat 3-D edges,
// the "new style" branches of the drawing code).
inline constexpr bool NewStyleControls = true;
