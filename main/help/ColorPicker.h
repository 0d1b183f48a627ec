#pragma once
#include <QDialog>
#include <QKeyEvent>

#include "platform/core/Colors.h"

class TVcCustomOfficeColorPanel;
class TVcXPButton;

// The colour picker "Select Color" (form f_GetColor): a palette panel with
// "Automatic" and "Other Colors...", Cancel and OK. Made once at start-up
// and reused; it stays on top of the other windows.
class Tf_GetColor : public QDialog {
 public:
  explicit Tf_GetColor(QWidget* parent = nullptr);

  TVcCustomOfficeColorPanel& ColorPanel() const { return *ocp_Color; }

  // Both take the panel's colour; only OK sets Rendben.
  void b_OkClick();
  void b_MegseClick();

  // The panel's colour when the picker closed, and whether it closed by OK
  // or Enter.
  TColor ValasztottSzin = 0;
  bool Rendben = false;

 protected:
  // Enter is OK, Esc is Cancel, also where the focused control leaves a
  // key to the form (the buttons' Default and Cancel take them first).
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TVcCustomOfficeColorPanel* ocp_Color;
  TVcXPButton* b_Megse;
  TVcXPButton* b_Ok;
};

// The program's colour choice: the picker set to `start` and shown
// modally; its ValasztottSzin. The caller takes it only when the picker's
// Rendben is set.
TColor SzinValasztas(Tf_GetColor& picker, TColor start);
