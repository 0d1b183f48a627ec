#pragma once
#include <memory>

#include "gridview/editors/SmallButtons.h"
#include "gridview/editors/TextualEditor.h"

// A textual editor with a button at its right edge over the whole client
// height; the text ends left of it. The button is hot while the mouse is
// over the editor, and its click fires OnButtonClick.
class TCustomButtonCellEditor : public TTextualEditor {
 public:
  explicit TCustomButtonCellEditor(QWidget* parent = nullptr);

  TRect GetEditRect() const override;

  TSmallButton& Button() const { return *button_; }

  NotifyEvent OnButtonClick;

 protected:
  // An editor of a kind with its own button.
  TCustomButtonCellEditor(std::unique_ptr<TSmallButton> button, QWidget* parent);

  // The button went down; nothing here.
  virtual void ButtonPressed() {}
  void FormatChanged() override;

  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  TSmallButton* button_;  // a child widget
};
