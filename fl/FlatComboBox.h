#pragma once
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <functional>

#include "fl/FlatLook.h"
#include "fl/core/FrameKinds.h"
#include "platform/Canvas.h"
#include "platform/Control.h"

// How a combo box takes its text: typed with a list (csDropDown), typed
// without a drop-down button (csSimple), or chosen from the list only
// (csDropDownList).
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

// A combo box painted flat like the flat edits: a thin border in
// BorderColor and a flat drop-down button while idle; under the mouse the
// sunken border and a raised button, a pressed button while the list is
// open. OnChange fires when the user picks an item or edits the text.
class TflCustomFlatComboBox : public ControlMixin<QComboBox>, public FlatLook {
 public:
  using TNotifyEvent = std::function<void(TflCustomFlatComboBox& sender)>;

  explicit TflCustomFlatComboBox(QWidget* parent = nullptr);

  int ButtonWidth() const { return buttonWidth_; }
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  bool DroppedDown() const { return droppedDown_; }

  // The drop-down button's rectangle.
  TRect ButtonRect() const;

  void showPopup() override;
  void hidePopup() override;

  TNotifyEvent OnChange;

 protected:
  // The selected item in the text part (the lists that take typed text
  // show their edit there instead).
  virtual void DrawSelectedItem(Canvas& canvas, const TRect& rect);
  void Change();

  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void DrawBorder(Canvas& canvas);
  void DrawButton(Canvas& canvas);
  void PlaceLineEdit();

  bool droppedDown_ = false;
  int buttonWidth_;
  TComboBoxStyle style_ = csDropDown;
  QPointer<QLineEdit> typingEdit_;  // the edit whose typing fires OnChange
};

using TflFlatComboBox = TflCustomFlatComboBox;
