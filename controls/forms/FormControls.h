#pragma once
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "controls/buttons/OfficeColorButton.h"
#include "controls/flat/FlatComboBox.h"
#include "controls/flat/FloatEdit.h"
#include "controls/flat/SpinEdit.h"
#include "controls/label/Label.h"
#include "controls/xp/XPButton.h"
#include "controls/xp/XPCheckbox.h"
#include "platform/core/Colors.h"

// Every control of a form is made here: named as the rest of the program and
// the tests find it (nullptr leaves it unnamed) and placed at its design
// rectangle. Each Place... makes one kind of control, set up as the form has it.

template <class T>
T* Place(QWidget* parent, const char* name, const QRect& geometry) {
  auto* control = new T(parent);
  if (name) control->setObjectName(name);
  control->setGeometry(geometry);
  return control;
}

TVcLabel* PlaceLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& caption);
// A label at its own size.
TVcLabel* PlaceLabel(QWidget* parent, const char* name, const QPoint& topLeft, const QString& caption);
// A plain-text Qt label: the captions of the construction and options
// dialogs (some of them wrap their words).
QLabel* PlaceCaption(QWidget* parent, const QRect& geometry, const QString& text);

TVcXPButton* PlaceButton(QWidget* parent, const char* name, const QRect& geometry, const QString& caption,
                         const QString& hint = {});
TVcXPCheckbox* PlaceCheckBox(QWidget* parent, const char* name, const QRect& geometry, const QString& caption,
                             bool checked);

// Whether a colour button's drop-down panel has the bar that tears it off.
enum class DragBar { Shown, Hidden };
// A colour button showing `color` selected.
TVcOfficeColorButton* PlaceColorButton(QWidget* parent, const char* name, const QRect& geometry, TColor color,
                                       DragBar dragBar = DragBar::Shown);

// A drop-down list (no typing) of `items`.
TflFlatComboBox* PlaceDropDownList(QWidget* parent, const char* name, const QRect& geometry,
                                   const QStringList& items = {});

// A number edit's limits, step (spin edits), decimals and start value.
struct NumberRange {
  double Min;
  double Max;
  double Step;
  int Decimals;
  double Start;
};

void SetUpNumber(TflCustomFlatFloatEdit& edit, const NumberRange& range);

// `popupMenu`, when there is one, is the edit's popup menu (the main
// window's step-size menu).
template <class E>
E* PlaceNumber(QWidget* parent, const char* name, const QRect& geometry, const NumberRange& range,
               QMenu* popupMenu = nullptr) {
  auto* edit = Place<E>(parent, name, geometry);
  SetUpNumber(*edit, range);
  if (popupMenu) edit->SetPopupMenu(popupMenu);
  return edit;
}

// Sets both limits, whatever the present ones are.
void SetRange(TflCustomFlatFloatEdit& edit, double minValue, double maxValue);

// The edit's text is a number within its limits.
bool HoldsNumberInRange(const TflCustomFlatFloatEdit& edit);

// A strip across the top of a page (alTop) for the controls above its
// table; the table then fills the rest.
QWidget* TopStrip(QWidget& page, int height);

// A dialog of a fixed client size, centred on the desktop, with its help
// context and hints shown; it frees itself when closed.
void SetUpDialog(QDialog& dialog, const char* name, const QString& caption, QSize clientSize, int helpContext);
