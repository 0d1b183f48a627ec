#pragma once
#include <QStringList>

#include "controls/flat/TipDialog.h"
#include "model/ProjectState.h"

// The tips of the day, in order.
const QStringList& TipTexts();

// Makes the main window's tip dialog (tod_Tippek) the program's: its
// captions, colours, picture and tips. Each time it closes, also at
// start-up, its "Show Tips at Startup" box goes into TippekIndulaskor.
void SetUpTips(TflTipDialog& tips, ProjectState& state);

// The start-up showing: the box set as given, then the dialog, modally.
void RunStartupTips(TflTipDialog& tips, bool showAtStartup);
