/*
 * Builds the child widgets the file dialogs share and sets up the dialogs themselves. Each factory
 * creates a widget on its parent, gives it the object name that other code and tests look it up
 * by, places it, and sets its caption, hint, colour or check state. SetUpDialog gives a dialog its
 * fixed size, help context, hints, key routing and readable caption, then centres it.
 */
#include "files/dialogs/DialogParts.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/DialogWindows.h"
#include "platform/HelpContext.h"
#include "platform/Hints.h"
#include "platform/KeyRouter.h"

// Labels are only moved to their top-left corner; their size is not set here.
TVcLabel* MakeLabel(QWidget* parent, const char* name, const QPoint& topLeft, const QString& caption) {
  auto* label = new TVcLabel(parent);
  label->setObjectName(name);
  label->SetCaption(caption);
  label->move(topLeft);
  return label;
}

TVcXPButton* MakeButton(QWidget* parent, const char* name, const QRect& geometry, const QString& caption,
                        const QString& hint) {
  auto* button = Placed(new TVcXPButton(parent), name, geometry);
  button->SetCaption(caption);
  button->SetHint(hint);
  return button;
}

TVcOfficeColorButton* MakeColorButton(QWidget* parent, const char* name, const QRect& geometry, TColor color) {
  auto* button = Placed(new TVcOfficeColorButton(parent), name, geometry);
  button->SetSelectedColor(color);
  return button;
}

TVcXPCheckbox* MakeCheckBox(QWidget* parent, const char* name, const QRect& geometry, const QString& caption,
                            bool checked) {
  auto* box = Placed(new TVcXPCheckbox(parent), name, geometry);
  box->SetCaption(caption);
  box->SetChecked(checked);
  return box;
}

void SetUpDialog(QDialog& dialog, const char* name, const QString& caption, QSize clientSize, int helpContext) {
  dialog.setObjectName(name);
  dialog.setWindowTitle(caption);
  // The size must be fixed before centring, because the centring below uses rect().
  dialog.setFixedSize(clientSize);
  // Qt deletes the dialog once it closes, so callers must not keep a pointer to it after that.
  dialog.setAttribute(Qt::WA_DeleteOnClose);
  SetHelpContext(&dialog, helpContext);
  SetShowHint(&dialog, true);
  KeyRouter::Install(&dialog);
  KeepCaptionReadable(dialog);
  // The dialog is centred in the free area of the primary screen; when there is no primary screen
  // it stays where it is.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    dialog.move(screen->availableGeometry().center() - dialog.rect().center());
}
