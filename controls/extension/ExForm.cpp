/*
 * Creates a window, by default a top-level one, and installs KeyRouter on it.
 */
#include "controls/extension/ExForm.h"

#include "platform/KeyRouter.h"

TVcExForm::TVcExForm(QWidget* parent, Qt::WindowFlags flags) : ExControl(parent, flags) { KeyRouter::Install(this); }
