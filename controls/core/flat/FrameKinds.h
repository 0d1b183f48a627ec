#pragma once

// The frames the flat controls draw around themselves and their buttons
// (see DrawFrame).
enum FlatFrameKind : int {
  fkThinBorder = 1,     // one line in the border colour
  fkSunken = 2,         // sunken outer ring, button-face ring inside
  fkNoBorder = 3,       // two rings in the control's colour
  fkPressedButton = 4,  // one window-frame line
  fkRaisedInner = 5,    // raised inner ring, button-face ring inside
  fkClassicSunken = 6,  // the full sunken edge
  fkRaised = 7,         // the full raised edge
  fkFramed = 8,         // window-frame line, shadow line inside
  fkFramed3D = 9,       // window-frame line with highlight, face and shadow inside
};

// A flat edit's frame: the classic edge when not flat; sunken while focused
// or under the mouse, if it reacts at all; else the thin border, or none.
constexpr FlatFrameKind FlatEditFrameKind(bool flat, bool focused, bool mouseInControl, bool activate,
                                          bool showBorder) {
  if (!flat) return fkClassicSunken;
  if ((focused || mouseInControl) && activate) return fkSunken;
  return showBorder ? fkThinBorder : fkNoBorder;
}

// A flat combo box's drop-down button: pressed while the list is open,
// raised under the mouse, a raised inner ring otherwise.
constexpr FlatFrameKind ComboButtonFrameKind(bool droppedDown, bool mouseInControl) {
  if (droppedDown) return fkPressedButton;
  return mouseInControl ? fkRaised : fkRaisedInner;
}
