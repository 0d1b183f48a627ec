#pragma once
#include <QWidget>

#include "controls/extension/ExControl.h"

// A window of the library (the colour button's drop-down) with the window's
// key handling: Default and Cancel buttons, Tab order, accelerators and the
// keyboard cues (hidden at each showing, focus rectangles after Tab or an
// arrow key, also accelerator underlines after Alt; see KeyRouter.h).
class TVcExForm : public ExControl<QWidget> {
 public:
  explicit TVcExForm(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);
};

using TVcForm = TVcExForm;
