#pragma once
#include <QRect>
#include <QWidget>

#include "controls/label/Label.h"
#include "controls/flat/SpinEdit.h"
#include "platform/AlignLayout.h"

// Small helpers for placing the window's controls at design positions.

template <class T>
T* Place(QWidget& parent, const char* name, QRect bounds) {
  auto* control = new T(&parent);
  if (name) control->setObjectName(name);
  control->setGeometry(bounds);
  return control;
}

inline TVcLabel* PlaceLabel(QWidget& parent, const char* caption, QRect bounds) {
  auto* label = Place<TVcLabel>(parent, nullptr, bounds);
  label->SetCaption(caption);
  return label;
}

// A strip across the top of a page (alTop) for the controls above its
// table; the table then fills the rest.
inline QWidget* TopStrip(QWidget& page, int height) {
  auto* strip = new QWidget(&page);
  strip->resize(page.width(), height);
  SetAlign(strip, alTop);
  return strip;
}

// A number edit's limits, step, decimals and start value.
struct NumberRange {
  double Min;
  double Max;
  double Step;
  int Decimals;
  double Start;
};

inline void SetUpNumber(TflCustomFlatFloatEdit& edit, const NumberRange& range) {
  edit.SetDecimals(range.Decimals);
  edit.SetMinValue(range.Min);
  edit.SetMaxValue(range.Max);
  edit.SetValue(range.Start);
  if (auto* spin = dynamic_cast<TflCustomFlatFloatSpinEdit*>(&edit)) spin->SetIncrement(range.Step);
}
