#pragma once
#include <QContextMenuEvent>

#include "controls/buttons/ImageSpeedButton.h"

// The button inside an edit's right edge (ComboEdit.h): an image speed
// button that can also show a glyph bitmap, or the theme's drop-down
// button, and that never opens a context menu.
class TVcEditButton : public TVcImageSpeedButton {
 public:
  explicit TVcEditButton(QWidget* parent = nullptr);

  using TVcCustomSpeedButton::Glyph;
  using TVcCustomSpeedButton::NumGlyphs;
  using TVcCustomSpeedButton::SetGlyph;
  using TVcCustomSpeedButton::SetNumGlyphs;

  // Draws the theme's drop-down button (while themes are on) instead of a
  // glyph.
  bool ThemedDropDown() const { return themedDropDown_; }
  void SetThemedDropDown(bool themed);

  // Set by a press that closed the edit's popup: the click that follows
  // does nothing.
  bool NoAction = false;
  // Whether that press takes the popup's value.
  bool CloseUpAccept = true;

  void Click() override;

 protected:
  void Paint(Canvas& canvas) override;
  void contextMenuEvent(QContextMenuEvent* event) override { event->accept(); }

 private:
  bool themedDropDown_ = false;
};
