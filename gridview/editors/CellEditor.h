#pragma once
#include <QLineEdit>
#include <QString>

#include <cstdint>
#include <functional>

#include "gridview/core/GridOptions.h"
#include "platform/Canvas.h"
#include "platform/Control.h"
#include "platform/ScreenCursor.h"
#include "platform/core/Alignment.h"
#include "platform/core/DateText.h"
#include "platform/core/VirtualKeys.h"

// The cell editors' reversed arrow, shown over the left edge of the text.
inline constexpr TCursor crReversedArrow = 100;

// An editor the grid lays over a cell: it is loaded with the cell's value,
// reports every change of its text and is read back when the edit is
// accepted. A column owns one, hidden until the grid shows it. Created
// 121 x 20 in the window colour with a sunken border.
class TCellEditor : public ControlMixin<QLineEdit> {
 public:
  using NotifyEvent = std::function<void(TCellEditor& sender)>;
  using EditEvent = std::function<void(TCellEditor& sender, const QString& text)>;
  // Setting the key to 0 consumes it.
  using KeyEvent = std::function<void(TCellEditor& sender, int& key, TShiftState shift)>;

  explicit TCellEditor(QWidget* parent = nullptr);

  // Alignment, margin and vertical alignment place the text line anew.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  int Margin() const { return margin_; }
  void SetMargin(int margin);
  TVerticalAlignment VerticalAlignment() const { return verticalAlignment_; }
  void SetVerticalAlignment(TVerticalAlignment alignment);
  // The colour the text is drawn in.
  void SetFontColor(TColor color);
  // While set, changes of the text fire nothing.
  bool SuppressEvents() const { return suppressEvents_; }
  void SetSuppressEvents(bool suppress) { suppressEvents_ = suppress; }
  // Up and down are left to the grid, which writes the text back, closes
  // the editor and moves the current cell; editors that step through
  // values with them then do not. Left and right always move the caret.
  bool KeepArrowKeys() const { return keepArrowKeys_; }
  void SetKeepArrowKeys(bool keep) { keepArrowKeys_ = keep; }

  // False for an editor that paints itself (PaintEditor).
  virtual bool UsesDefaultPaint() const { return true; }

  // The text converted; text that does not convert raises ConvertError.
  virtual bool GetAsBoolean() const;
  virtual TDateTime GetAsDateTime() const;
  virtual double GetAsFloat() const;
  virtual std::int32_t GetAsInteger() const;
  virtual QString GetAsText() const;
  // "True"/"False", date-time text, general float text, decimal, or the text.
  virtual void SetAsBoolean(bool value);
  virtual void SetAsDateTime(TDateTime value);
  virtual void SetAsFloat(double value);
  virtual void SetAsInteger(std::int32_t value);
  virtual void SetAsText(const QString& value);

  // Nothing here; the textual editors move the caret, empty the text and
  // select it all.
  virtual void MoveCaretToEnd() {}
  virtual void ClearValue() {}
  virtual void SelectAll() {}

  // Every change of the text: first OnChange, then OnEdit with the text.
  NotifyEvent OnChange;
  EditEvent OnEdit;
  // A key went down, before the editor handles it.
  KeyEvent OnKeyDown;
  NotifyEvent OnEnter;
  NotifyEvent OnExit;

  // Tab, Enter, Escape and the arrows reach the editor, and through it the
  // grid, instead of moving the window's focus or pressing its buttons.
  unsigned DialogCodes(unsigned native) const override;

 protected:
  // The border's width on each side: 2 with the sunken border, else 0.
  int BorderWidth() const;
  // The widget less its border.
  TRect ClientRect() const;
  // The text line is to be placed anew: the alignments, the margin, the
  // size or the font changed.
  virtual void FormatChanged() {}
  // Custom painting of the client area when UsesDefaultPaint is false.
  virtual void PaintEditor(Canvas& canvas) { (void)canvas; }
  // Fires OnKeyDown; true when the handler consumed the key.
  bool KeyDown(const QKeyEvent& event);
  // A key OnKeyDown left, before the edit takes it; false when the editor
  // dealt with it or dropped it. Every key goes to the edit here.
  virtual bool KeyPress(QKeyEvent& event) {
    (void)event;
    return true;
  }

  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void TextChanged();
  void PaintBorder();

  TAlignment alignment_ = taLeftJustify;
  TBorderStyle borderStyle_ = bsSingle;
  int margin_ = 0;
  TVerticalAlignment verticalAlignment_ = vaMiddle;
  bool suppressEvents_ = false;
  bool keepArrowKeys_ = false;
};
