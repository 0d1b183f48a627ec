/*
 * Creates, names and places the controls and dialogs of the program's forms, each helper setting
 * up one kind of control the way a form uses it. Number edits go through SetUpNumber, which
 * applies decimals, then limits, then the start value, and sets the step only on spin edits.
 * SetUpDialog gives a dialog its fixed size, help context, hints, key routing and centred
 * position.
 */
#include "controls/forms/FormControls.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/AlignLayout.h"
#include "platform/DialogWindows.h"
#include "platform/HelpContext.h"
#include "platform/Hints.h"
#include "platform/KeyRouter.h"
#include "platform/core/NumberText.h"

TVcLabel* PlaceLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& caption) {
  auto* label = Place<TVcLabel>(parent, name, geometry);
  label->SetCaption(caption);
  return label;
}

TVcLabel* PlaceLabel(QWidget* parent, const char* name, const QPoint& topLeft, const QString& caption) {
  // Unlike the rectangle overload, no geometry is set; the label is only moved, so it keeps the
  // size it gives itself.
  auto* label = new TVcLabel(parent);
  if (name) label->setObjectName(name);
  label->SetCaption(caption);
  label->move(topLeft);
  return label;
}

QLabel* PlaceCaption(QWidget* parent, const QRect& geometry, const QString& text) {
  auto* label = new QLabel(text, parent);
  // Plain text keeps a caption from being read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(geometry);
  return label;
}

TVcXPButton* PlaceButton(QWidget* parent, const char* name, const QRect& geometry, const QString& caption,
                         const QString& hint) {
  auto* button = Place<TVcXPButton>(parent, name, geometry);
  button->SetCaption(caption);
  button->SetHint(hint);
  return button;
}

TVcXPCheckbox* PlaceCheckBox(QWidget* parent, const char* name, const QRect& geometry, const QString& caption,
                             bool checked) {
  auto* box = Place<TVcXPCheckbox>(parent, name, geometry);
  box->SetCaption(caption);
  box->SetChecked(checked);
  return box;
}

TVcOfficeColorButton* PlaceColorButton(QWidget* parent, const char* name, const QRect& geometry, TColor color,
                                       DragBar dragBar) {
  auto* button = Place<TVcOfficeColorButton>(parent, name, geometry);
  // DragBar::Shown leaves the button's own setting untouched instead of forcing it on.
  if (dragBar == DragBar::Hidden) button->Properties().SetShowDragBar(false);
  button->SetSelectedColor(color);
  return button;
}

TflFlatComboBox* PlaceDropDownList(QWidget* parent, const char* name, const QRect& geometry, const QStringList& items) {
  auto* list = Place<TflFlatComboBox>(parent, name, geometry);
  // The style is set before the items are added.
  list->SetStyle(csDropDownList);
  list->addItems(items);
  return list;
}

void SetUpNumber(TflCustomFlatFloatEdit& edit, const NumberRange& range) {
  edit.SetDecimals(range.Decimals);
  // The start value is set after the limits, so it meets the new limits rather than the old ones.
  SetRange(edit, range.Min, range.Max);
  edit.SetValue(range.Start);
  // Only spin edits have an increment; for a plain float edit, Step is ignored.
  if (auto* spin = dynamic_cast<TflCustomFlatFloatSpinEdit*>(&edit)) spin->SetIncrement(range.Step);
}

void SetRange(TflCustomFlatFloatEdit& edit, double minValue, double maxValue) {
  edit.SetMaxValue(maxValue);
  edit.SetMinValue(minValue);
  // Setting the maximum both before and after the minimum means both limits end at the given
  // values, even if a setter holds one limit against the other. For example, moving from 50..100
  // to 0..10 gives 0..10.
  edit.SetMaxValue(maxValue);
}

bool HoldsNumberInRange(const TflCustomFlatFloatEdit& edit) {
  // Text that does not parse, including empty text, gives false. Both limits are inclusive, so
  // "10" passes for limits 0..10.
  const auto value = TryParseNumber(edit.text().toStdString());
  return value && *value >= edit.MinValue() && *value <= edit.MaxValue();
}

QWidget* TopStrip(QWidget& page, int height) {
  auto* strip = new QWidget(&page);
  // The width only matters until alTop stretches the strip across the page; the height is the one
  // that stays.
  strip->resize(page.width(), height);
  SetAlign(strip, alTop);
  return strip;
}

void SetUpDialog(QDialog& dialog, const char* name, const QString& caption, QSize clientSize, int helpContext) {
  dialog.setObjectName(name);
  dialog.setWindowTitle(caption);
  dialog.setFixedSize(clientSize);
  // Closing the dialog deletes it, so it must be allocated on the heap and not used after it
  // closes.
  dialog.setAttribute(Qt::WA_DeleteOnClose);
  SetHelpContext(&dialog, helpContext);
  SetShowHint(&dialog, true);
  KeyRouter::Install(&dialog);
  KeepCaptionReadable(dialog);
  // The dialog is centred in the primary screen's available area, excluding taskbars; with no
  // screen, it keeps its position.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    dialog.move(screen->availableGeometry().center() - dialog.rect().center());
}
