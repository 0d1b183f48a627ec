/*
 * Creates Qt controls under a parent at a fixed geometry, with their initial caption, hint,
 * colour, range or value. Placed gives each named control its object name and geometry. The three
 * numeric edits share NumberEdit, so their setup order is the same. Caption labels are the only
 * controls here left without an object name.
 */
#include "constructions/ConstructionControls.h"

namespace {

template <class W>
W* Placed(W* widget, const char* name, const QRect& geometry) {
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  return widget;
}

}  // namespace

QLabel* Caption(QWidget* parent, const QRect& geometry, const char* text) {
  auto* label = new QLabel(text, parent);
  // Plain text, so the caption is shown literally and never read as rich-text markup.
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(geometry);
  return label;
}

TVcXPButton* Button(QWidget* parent, const char* name, const QRect& geometry, const char* caption,
                    const char* hint) {
  auto* button = Placed(new TVcXPButton(parent), name, geometry);
  button->SetCaption(caption);
  button->SetHint(hint);
  return button;
}

TVcXPCheckbox* CheckBox(QWidget* parent, const char* name, const QRect& geometry, const char* caption,
                        bool checked) {
  auto* box = Placed(new TVcXPCheckbox(parent), name, geometry);
  box->SetCaption(caption);
  box->SetChecked(checked);
  return box;
}

TVcOfficeColorButton* ColorButton(QWidget* parent, const char* name, const QRect& geometry, TColor color) {
  auto* button = Placed(new TVcOfficeColorButton(parent), name, geometry);
  button->Properties().SetShowDragBar(false);
  button->SetSelectedColor(color);
  return button;
}

namespace {

template <class E>
E* NumberEdit(E* edit, const char* name, const QRect& geometry, double minValue, double maxValue, int decimals,
              double value) {
  Placed(edit, name, geometry);
  // Decimals, then range, then value: the value is given last, once the bounds it is meant to lie
  // in are in place.
  edit->SetDecimals(decimals);
  SetRange(*edit, minValue, maxValue);
  edit->SetValue(value);
  return edit;
}

}  // namespace

TflFlatFloatEdit* FloatEdit(QWidget* parent, const char* name, const QRect& geometry, double minValue,
                            double maxValue, int decimals, double value) {
  return NumberEdit(new TflFlatFloatEdit(parent), name, geometry, minValue, maxValue, decimals, value);
}

TflFlatFloatSpinEdit* FloatSpinEdit(QWidget* parent, const char* name, const QRect& geometry, double minValue,
                                    double maxValue, int decimals, double increment, double value,
                                    QMenu* stepMenu) {
  auto* edit = NumberEdit(new TflFlatFloatSpinEdit(parent), name, geometry, minValue, maxValue, decimals, value);
  edit->SetIncrement(increment);
  // The step menu is optional; a null pointer leaves the edit's popup menu as it was.
  if (stepMenu) edit->SetPopupMenu(stepMenu);
  return edit;
}

TflFlatSpinEdit* SpinEdit(QWidget* parent, const char* name, const QRect& geometry, int minValue, int maxValue,
                          int value) {
  // The integer bounds and value widen to double through NumberEdit, with 0 decimals. For example,
  // bounds 1 and 100 with value 5 become a range of 1.0 to 100.0 and a value of 5.0.
  return NumberEdit(new TflFlatSpinEdit(parent), name, geometry, minValue, maxValue, 0, value);
}
