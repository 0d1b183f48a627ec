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
  // Our picture, or the icon theme's of that name with ours as the
  // fallback, or else the style's picture.
  const char* Picture = nullptr;
  const char* ThemeName = nullptr;
  QStyle::StandardPixmap StylePicture = QStyle::SP_CustomBase;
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
    {"tb_UjProject", "New Project (CTRL+N)", K::Push, "new-project", "document-new"},
    {"tb_ProjectMegnyitas", "Open Project (CTRL+O)", K::Push, "open-project", "document-open"},
    {"tb_ProjectMentes", "Save Project (CTRL+S)", K::Push, "save-project", "document-save"},
});
constexpr auto kAlakzat = std::to_array<ToolButtonRow>({
    {"tb_CsucsMutat", "Show Vertices (F2)", K::Check, "show-vertices"},
    {"tb_ElMutat", "Show Edges (F3)", K::Check, "show-edges"},
    {"tb_LapMutat", "Show Faces (F4)", K::Check, "show-faces"},
    {"tb_Szivarvany", "Blend Colours", K::DropDown, "blend-colours", nullptr, P::SP_CustomBase, "pm_Szinatmenet"},
    {"tb_Sorszamok", "Labels", K::DropDown, "labels", nullptr, P::SP_CustomBase, "pm_Sorszam"},
    {"tb_SmoothShade", "Smooth Shading", K::Check, "smooth-shading"},
    {"tb_MultiVezerlo", "Use Viewing Options for All Solids (F8)", K::Check, "all-solids"},
});
constexpr auto kProject = std::to_array<ToolButtonRow>({
    {"tb_Feny1", "Turn On/Off the 1st Light Source (CTRL+F1)", K::Check, "light-1"},
    {"tb_Feny2", "Turn On/Off the 2nd Light Source (CTRL+F2)", K::Check, "light-2"},
    {"tb_Koord", "Show Axes (F12)", K::Check, "axes", nullptr, P::SP_CustomBase, nullptr, true},
    {"cb_HatterSzin", "Set Background Color", K::ColorButton},
    {"tb_KameraMod", "Projection and Camera Mode", K::DropDown, "camera-mode", nullptr, P::SP_CustomBase,
     "pm_KameraMod"},
});
constexpr auto kNavigator = std::to_array<ToolButtonRow>({
    {"tb_Elso", "First Solid", K::Push, "first-solid", "go-first"},
    {"tb_Elozo", "Previous Solid", K::Push, "previous-solid", "go-previous"},
    {"tb_Kovetkezo", "Next Solid", K::Push, "next-solid", "go-next"},
    {"tb_Utolso", "Last Solid", K::Push, "last-solid", "go-last"},
});
constexpr auto kSzerkInfo = std::to_array<ToolButtonRow>({
    {"tb_SzerkPanel", "Show Editing Panel (CTRL+P)", K::Check, "editing-panel", nullptr, P::SP_CustomBase, nullptr,
     true},
    {"tb_FullScr", "FullScreen View (CTRL+F)", K::Push, "full-screen", "view-fullscreen"},
});
constexpr auto kAnimacio = std::to_array<ToolButtonRow>({
    {"tb_Play", "Play Animation (CTRL+A)", K::Push, "play", "media-playback-start", P::SP_CustomBase, nullptr, false,
     false},
    {"tb_Stop", "Stop Animation (CTRL+ALT+A)", K::Push, "stop", "media-playback-stop", P::SP_CustomBase, nullptr, false,
     false},
    {"tb_Prev", "Step Backward", K::Push, nullptr, nullptr, P::SP_MediaSeekBackward, nullptr, false, false},
    {"tb_Next", "Step Forward", K::Push, nullptr, nullptr, P::SP_MediaSeekForward, nullptr, false, false},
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
  action->setIcon(row.ThemeName ? ThemedGlyph(row.ThemeName, row.Picture)
                  : row.Picture ? OwnGlyph(row.Picture)
                                : StandardGlyph(row.StylePicture));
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
