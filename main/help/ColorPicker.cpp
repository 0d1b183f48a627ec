/*
 * A modal colour picker: a colour panel with OK and Cancel, kept on top and centred. Both buttons
 * copy the panel's colour into ValasztottSzin, and Rendben tells the caller which one closed the
 * dialog. SzinValasztas resets Rendben, loads the start colour, runs the dialog and returns the
 * stored colour.
 */
#include "main/help/ColorPicker.h"

#include <QApplication>
#include <QScreen>

#include "controls/buttons/OfficeColorPanel.h"
#include "controls/xp/XPButton.h"
#include "platform/CommandWrapper.h"
#include "platform/DialogWindows.h"

Tf_GetColor::Tf_GetColor(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("f_GetColor");
  setWindowTitle("Select Color");
  setFixedSize(157, 174);
  KeepCaptionReadable(*this);
  ocp_Color = new TVcOfficeColorPanel(this);
  ocp_Color->setObjectName("ocp_Color");
  ocp_Color->setGeometry(2, 2, 153, 141);
  // OK comes first in the tab order, so that the focus the picker opens
  // with leaves Enter to OK; Esc is Cancel wherever the focus is.
  b_Ok = new TVcXPButton(this);
  b_Ok->setObjectName("b_Ok");
  b_Ok->SetCaption("OK");
  b_Ok->setGeometry(81, 147, 72, 24);
  b_Ok->SetDefault(true);
  b_Megse = new TVcXPButton(this);
  b_Megse->setObjectName("b_Megse");
  b_Megse->SetCaption("Cancel");
  b_Megse->setGeometry(4, 147, 72, 24);
  b_Megse->SetCancel(true);
  b_Megse->OnClick = [this](QObject*) { RunCommand([this] { b_MegseClick(); }); };
  b_Ok->OnClick = [this](QObject*) { RunCommand([this] { b_OkClick(); }); };
  if (QScreen* screen = QApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void Tf_GetColor::b_OkClick() {
  ValasztottSzin = ocp_Color->Color();
  Rendben = true;
  accept();
}

// Cancel copies the colour too, so only Rendben tells a cancel from OK.
void Tf_GetColor::b_MegseClick() {
  ValasztottSzin = ocp_Color->Color();
  Rendben = false;
  reject();
}

void Tf_GetColor::keyPressEvent(QKeyEvent* event) {
  // Enter and Esc go straight to the handlers, whatever control has focus, instead of through
  // QDialog's default-button handling.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      RunCommand([this] { b_OkClick(); });
      return;
    case Qt::Key_Escape:
      RunCommand([this] { b_MegseClick(); });
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

TColor SzinValasztas(Tf_GetColor& picker, TColor start) {
  // Reset first, so a close by the title bar's button, which runs neither handler, returns with
  // Rendben false.
  picker.Rendben = false;
  picker.ColorPanel().SetColor(start);
  picker.exec();
  picker.repaint();
  return picker.ValasztottSzin;
}
