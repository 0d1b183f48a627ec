#pragma once
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "controls/buttons/OfficeColorButton.h"
#include "controls/xp/XPControl.h"
#include "model/ProjectState.h"
#include "model/Records.h"

// Driving a construction dialog as a user does: shown and active, edits
// typed into, buttons clicked by the mouse.

void ShowActive(QWidget* dialog);
// Focuses the edit, selects its text and types `text` over it, key by key.
void TypeInto(QLineEdit* edit, const std::string& text);
void Click(TVcXPCustomControl* control);
// A click on the colour half of a colour button.
void ClickFace(TVcOfficeColorButton* button);
// Lets a released dialog go; true when it is gone.
template <class Dialog>
bool Released(const QPointer<Dialog>& dialog) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return dialog.isNull();
}

// A project of the solids, the first current.
void SetProject(ProjectState& state, std::vector<tAlakzat> solids);
