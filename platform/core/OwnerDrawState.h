#pragma once

// How an item of a menu or a list is being drawn, one bit each.
using TOwnerDrawState = unsigned;
inline constexpr TOwnerDrawState odSelected = 0x0001;  // marked in a list or a popup; open on the menu bar
inline constexpr TOwnerDrawState odGrayed = 0x0002;
inline constexpr TOwnerDrawState odDisabled = 0x0004;
inline constexpr TOwnerDrawState odChecked = 0x0008;
inline constexpr TOwnerDrawState odFocused = 0x0010;
inline constexpr TOwnerDrawState odDefault = 0x0020;
inline constexpr TOwnerDrawState odHotLight = 0x0040;       // under the pointer on the menu bar
inline constexpr TOwnerDrawState odComboBoxEdit = 0x1000;  // a combo box's own text part, not a row of its list
