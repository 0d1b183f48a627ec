#pragma once
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <functional>

#include "controls/core/flat/FrameKinds.h"
#include "controls/flat/FlatLook.h"
#include "platform/Canvas.h"
#include "platform/Control.h"
#include "platform/KeyEvents.h"
#include "platform/NotifyEvent.h"
#include "platform/core/OwnerDrawState.h"
#include "platform/core/VirtualKeys.h"

class CaselessItemOrder;
class SimpleComboList;

// How a combo box takes its choice: typed, with a drop-down list
// (csDropDown) or with the list always shown below the text (csSimple);
// or picked from a drop-down list only, its items drawn as plain text
// (csDropDownList) or by DrawItem, in rows ItemHeight high
// (csOwnerDrawFixed) or as high as MeasureItem makes each
// (csOwnerDrawVariable).
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// A combo box painted flat like the flat edits: a thin border in
// BorderColor and a flat drop-down button while idle; under the mouse the
// sunken border and a raised button, a pressed button while the list is
// open. OnDropDown fires before the list opens; when the user picks an item
// (or, in csDropDown, types the beginning of one) OnClick fires, then
// OnChange, which also fires for each edit of the text. Entering the box
// selects its text.
// Keys and focus reach the handlers as in the flat edits (see
// TflCustomFlatEdit).
class TflCustomFlatComboBox : public ControlMixin<QComboBox>, public FlatLook {
 public:
  // Draws item `index` in the rectangle; the canvas's brush and font are
  // set for the state.
  using TDrawItemEvent = std::function<void(QObject* sender, Canvas& canvas, int index,
                                            const TRect& rect, TOwnerDrawState state)>;
  // May change the height of row `index`, which comes in as ItemHeight.
  using TMeasureItemEvent = std::function<void(QObject* sender, int index, int& height)>;

  explicit TflCustomFlatComboBox(QWidget* parent = nullptr);

  int ButtonWidth() const { return buttonWidth_; }
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  bool OwnerDrawn() const { return style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable; }
  // The rows' height in the owner-drawn styles; a height below 1 is ignored.
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height);
  // How many rows the dropped-down list shows at most.
  int DropDownCount() const { return maxVisibleItems(); }
  void SetDropDownCount(int count) { setMaxVisibleItems(count); }
  bool DroppedDown() const { return droppedDown_; }
  // The most characters the user may type in the styles with an edit; 0
  // for no limit.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);
  // Keeps the items in alphabetical order, ignoring case.
  bool Sorted() const;
  void SetSorted(bool sorted);

  // The drop-down button's rectangle.
  TRect ButtonRect() const;

  // Item `index` drawn in the rectangle for the state: the brush in the
  // highlight colour or the box's colour, the font's colour to match, the
  // item drawn (by DrawItem in the owner-drawn styles), then the focus
  // rectangle when focused. An index below 0 only fills the rectangle.
  void PaintItem(Canvas& canvas, int index, const TRect& rect, TOwnerDrawState state);
  // The height of row `index` of the list in the owner-drawn styles.
  int RowHeight(int index);

  void showPopup() override;
  void hidePopup() override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  TNotifyEvent OnChange;
  TNotifyEvent OnClick;
  TNotifyEvent OnDropDown;
  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;

 protected:
  // An item of an owner-drawn box: OnDrawItem when set, else the rectangle
  // filled with the brush and the item's text.
  virtual void DrawItem(Canvas& canvas, int index, const TRect& rect, TOwnerDrawState state);
  // A row's height in csOwnerDrawVariable: OnMeasureItem when set.
  virtual void MeasureItem(int index, int& height);
  void Change();

  void ColorChanged() override;
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void DrawBorder(Canvas& canvas);
  void DrawButton(Canvas& canvas);
  // The line between the text and the list of the simple style.
  void DrawListDivider(Canvas& canvas);
  void DrawItemText(Canvas& canvas, int index, const TRect& rect);
  // The text part: the whole box but the button, or the top row in csSimple.
  TRect TextRect() const;
  int SimpleTextHeight() const;
  void PlaceChildren();
  void ApplyMaxLength();
  // The user chose item `index` from the simple style's list.
  void Pick(int index);
  // After the user chose an item: OnClick, then OnChange.
  void Picked();
  // Typed text that begins an item (in any letter case) chooses that item
  // as picking it from the list does, its text in the edit with the part
  // not typed selected; false when no item begins with it.
  bool Complete(const QString& typed);

  bool droppedDown_ = false;
  int buttonWidth_;
  int itemHeight_ = 16;
  int maxLength_ = 0;
  CaselessItemOrder* itemOrder_;
  TComboBoxStyle style_ = csDropDown;
  bool deleting_ = false;                  // a deleting key is being typed: nothing to complete
  QPointer<QLineEdit> typingEdit_;         // the edit whose typing fires OnChange
  SimpleComboList* simpleList_ = nullptr;  // the list below the text in csSimple
};

using TflFlatComboBox = TflCustomFlatComboBox;
