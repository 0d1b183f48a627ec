#pragma once
#include <QFrame>
#include <QListView>
#include <QTabWidget>
#include <QToolBar>
#include <QWidget>

#include "controls/extension/ExControl.h"

// The extended controls by the Qt class they start from. The form and the
// edit, which add members of their own, are in ExForm.h and ExMaskEdit.h.

// Drawn on its parent and never focused: speed buttons, labels.
class TVcExGraphicControl : public ExControl<QWidget> {
 public:
  explicit TVcExGraphicControl(QWidget* parent = nullptr) : ExControl(parent) { setFocusPolicy(Qt::NoFocus); }
};
// A painted control that can take the focus: XP buttons and check boxes.
using TVcExCustomControl = ExControl<QWidget>;
using TVcExCustomPanel = ExControl<QFrame>;
using TVcExPageControl = ExControl<QTabWidget>;
using TVcExToolBar = ExControl<QToolBar>;
using TVcExCheckListBox = ExControl<QListView>;

// The names the library's controls derive from.
using TVcGraphicControl = TVcExGraphicControl;
using TVcCustomControl = TVcExCustomControl;
using TVcCustomPanel = TVcExCustomPanel;
