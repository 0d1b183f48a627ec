#include <QToolButton>

#include <array>

#include "controls/panels/ControlBar.h"
#include "controls/buttons/OfficeColorButton.h"
#include "controls/menus/PaintedMenus.h"
#include "controls/menus/PaintedToolBar.h"
#include "main/window/MainWindow.h"
#include "main/window/MainWindowParts.h"
#include "main/window/ToolBarGlyphs.h"
#include "platform/Action.h"
#include "platform/HelpContext.h"

namespace {

enum class ButtonKind { Push, Check, DropDown, ColorButton };

struct ToolButtonRow {
  const char* Name;
  const char* Hint;
  ButtonKind Kind = ButtonKind::Push;
  // A style picture, or letters on a tile when Letters is set.
  QStyle::StandardPixmap Picture = QStyle::SP_CustomBase;
  const char* Letters = nullptr;
  const char* Menu = nullptr;  // the drop-down's popup
  bool Down = false;
  bool Enabled = true;
};

struct ToolBarRow {
  const char* Name;
  std::span<const ToolButtonRow> Buttons;
};

using K = ButtonKind;
using P = QStyle::StandardPixmap;

constexpr auto kFajl = std::to_array<ToolButtonRow>({
    {"tb_UjProject", "New Project (CTRL+N)", K::Push, P::SP_FileIcon},
    {"tb_ProjectMegnyitas", "Open Project (CTRL+O)", K::Push, P::SP_DialogOpenButton},
    {"tb_ProjectMentes", "Save Project (CTRL+S)", K::Push, P::SP_DialogSaveButton},
});
constexpr auto kAlakzat = std::to_array<ToolButtonRow>({
    {"tb_CsucsMutat", "Show Vertices (F2)", K::Check, P::SP_CustomBase, "V"},
    {"tb_ElMutat", "Show Edges (F3)", K::Check, P::SP_CustomBase, "E"},
    {"tb_LapMutat", "Show Faces (F4)", K::Check, P::SP_CustomBase, "F"},
    {"tb_Szivarvany", "Blend Colours", K::DropDown, P::SP_CustomBase, "C", "pm_Szinatmenet"},
    {"tb_Sorszamok", "Labels", K::DropDown, P::SP_CustomBase, "#", "pm_Sorszam"},
    {"tb_SmoothShade", "Smooth Shading", K::Check, P::SP_CustomBase, "S"},
    {"tb_MultiVezerlo", "Use Viewing Options for All Solids (F8)", K::Check, P::SP_CustomBase, "All"},
});
constexpr auto kProject = std::to_array<ToolButtonRow>({
    {"tb_Feny1", "Turn On/Off the 1st Light Source (CTRL+F1)", K::Check, P::SP_CustomBase, "L1"},
    {"tb_Feny2", "Turn On/Off the 2nd Light Source (CTRL+F2)", K::Check, P::SP_CustomBase, "L2"},
    {"tb_Koord", "Show Axes (F12)", K::Check, P::SP_CustomBase, "XYZ", nullptr, true},
    {"cb_HatterSzin", "Set Background Color", K::ColorButton},
    {"tb_KameraMod", "Projection and Camera Mode", K::DropDown, P::SP_CustomBase, "Cam", "pm_KameraMod"},
});
constexpr auto kNavigator = std::to_array<ToolButtonRow>({
    {"tb_Elso", "First Solid", K::Push, P::SP_MediaSkipBackward},
    {"tb_Elozo", "Previous Solid", K::Push, P::SP_ArrowLeft},
    {"tb_Kovetkezo", "Next Solid", K::Push, P::SP_ArrowRight},
    {"tb_Utolso", "Last Solid", K::Push, P::SP_MediaSkipForward},
});
constexpr auto kSzerkInfo = std::to_array<ToolButtonRow>({
    {"tb_SzerkPanel", "Show Editing Panel (CTRL+P)", K::Check, P::SP_CustomBase, "P", nullptr, true},
    {"tb_FullScr", "FullScreen View (CTRL+F)", K::Push, P::SP_TitleBarMaxButton},
});
constexpr auto kAnimacio = std::to_array<ToolButtonRow>({
    {"tb_Play", "Play Animation (CTRL+A)", K::Push, P::SP_MediaPlay, nullptr, nullptr, false, false},
    {"tb_Stop", "Stop Animation (CTRL+ALT+A)", K::Push, P::SP_MediaStop, nullptr, nullptr, false, false},
    {"tb_Prev", "Step Backward", K::Push, P::SP_MediaSeekBackward, nullptr, nullptr, false, false},
    {"tb_Next", "Step Forward", K::Push, P::SP_MediaSeekForward, nullptr, nullptr, false, false},
});

constexpr auto kToolBars = std::to_array<ToolBarRow>({
    {"tb_FajlMuveletek", kFajl},
    {"tb_AlakzatMegjelenese", kAlakzat},
    {"tb_ProjectMegjelenese", kProject},
    {"tb_Navigator", kNavigator},
    {"tb_SzerkInfoPanel", kSzerkInfo},
    {"tb_Animacio", kAnimacio},
});

// Help context of the tool bar band.
constexpr int kBandHelp = 5;
// Room between neighbouring tool bars of a row.
constexpr int kBandGap = 2;

void AddButton(Tf_Main& window, TVcToolBar& bar, const ToolButtonRow& row) {
  if (row.Kind == K::ColorButton) {
    auto* button = new TVcOfficeColorButton(&bar);
    button->setObjectName(row.Name);
    button->SetHint(row.Hint);
    button->setToolTip(row.Hint);
    button->SetPopupMenu(window.findChild<QMenu*>("pm_AlapSzin"));
    bar.addWidget(button);
    return;
  }
  auto* action = new TAction(&window);
  action->setObjectName(row.Name);
  action->SetCaption(row.Hint);
  action->SetHint(row.Hint);
  action->setIcon(row.Letters ? LetterGlyph(row.Letters) : StandardGlyph(row.Picture));
  action->setCheckable(row.Kind == K::Check);
  action->setChecked(row.Down);
  action->SetEnabled(row.Enabled);
  if (row.Menu) action->setMenu(window.findChild<QMenu*>(row.Menu));
  bar.addAction(action);
  if (row.Menu)
    if (auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action)))
      button->setPopupMode(QToolButton::MenuButtonPopup);
}

}  // namespace

void BuildToolBars(Tf_Main& window, TVcControlBar& band) {
  band.setObjectName("cb_Eszkoztar");
  SetHelpContext(&band, kBandHelp);
  int left = 0;
  for (const ToolBarRow& row : kToolBars) {
    auto* bar = new TVcToolBar(&band);
    bar->setObjectName(row.Name);
    bar->setIconSize({16, 16});
    bar->setFloatable(false);
    bar->setMovable(false);
    for (const ToolButtonRow& button : row.Buttons) AddButton(window, *bar, button);
    bar->adjustSize();
    band.AddBand(bar, left, 0);
    left += TVcControlBar::kGripWidth + bar->width() + kBandGap;
  }
}
