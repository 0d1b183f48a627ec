#pragma once
#include <QStyle>

#include <span>

#include "main/window/CommandRules.h"

enum class ButtonKind { Push, Check, DropDown, ColorButton };

struct ToolButtonRow {
  const char* Name;
  const char* Hint;
  ButtonKind Kind = ButtonKind::Push;
  // Our picture, or the icon theme's of that name with ours as the
  // fallback, or else the style's picture.
  const char* Picture = nullptr;
  const char* ThemeName = nullptr;
  QStyle::StandardPixmap StylePicture = QStyle::SP_CustomBase;
  const char* Menu = nullptr;  // the drop-down's popup
  bool Down = false;
  bool Enabled = true;
  EnableRule Enabling = kAlways;
};

struct ToolBarRow {
  const char* Name;
  std::span<const ToolButtonRow> Buttons;
};

// The tool bars of the band, in their order.
std::span<const ToolBarRow> ToolBarRows();
