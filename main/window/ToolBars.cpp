/*
 * Builds the main window's tool bar band from the tables in ToolBarRows. It makes one fixed,
 * non-floating bar per table row and one button per button row, then places the bars side by side
 * on the band's first row. Drop-down and colour-button popups are looked up by name among the
 * window's children, so those menus must already exist when this runs.
 */
#include <QToolButton>

#include "controls/panels/ControlBar.h"
#include "controls/buttons/OfficeColorButton.h"
#include "controls/menus/PaintedMenus.h"
#include "controls/menus/PaintedToolBar.h"
#include "main/window/MainWindow.h"
#include "main/window/MainWindowParts.h"
#include "main/window/ToolBarGlyphs.h"
#include "main/window/ToolBarTables.h"
#include "platform/Action.h"
#include "platform/HelpContext.h"

namespace {

using K = ButtonKind;

// Help context of the tool bar band.
constexpr int kBandHelp = 5;
// Room between neighbouring tool bars of a row.
constexpr int kBandGap = 2;

void AddButton(Tf_Main& window, TVcToolBar& bar, const ToolButtonRow& row) {
  // A colour button is a widget of its own rather than an action, and it takes the background
  // colour menu as its popup.
  if (row.Kind == K::ColorButton) {
    auto* button = new TVcOfficeColorButton(&bar);
    button->setObjectName(row.Name);
    button->SetHint(row.Hint);
    button->setToolTip(row.Hint);
    button->SetPopupMenu(window.findChild<QMenu*>("pm_AlapSzin"));
    bar.addWidget(button);
    return;
  }
  // The action is parented to the window, not the bar, so it is found among the window's named
  // children.
  auto* action = new TAction(&window);
  action->setObjectName(row.Name);
  action->SetCaption(row.Hint);
  action->SetHint(row.Hint);
  // The theme name is tried first, with our own picture as its fallback, then our picture alone,
  // and only then the style's standard picture.
  action->setIcon(row.ThemeName ? ThemedGlyph(row.ThemeName, row.Picture)
                  : row.Picture ? OwnGlyph(row.Picture)
                                : StandardGlyph(row.StylePicture));
  action->setCheckable(row.Kind == K::Check);
  action->setChecked(row.Down);
  action->SetEnabled(row.Enabled);
  if (row.Menu) action->setMenu(window.findChild<QMenu*>(row.Menu));
  bar.addAction(action);
  // The tool button exists only once the action has been added, so the split popup mode can be set
  // only after that.
  if (row.Menu)
    if (auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action)))
      button->setPopupMode(QToolButton::MenuButtonPopup);
}

}  // namespace

void BuildToolBars(Tf_Main& window, TVcControlBar& band) {
  band.setObjectName("cb_Eszkoztar");
  SetHelpContext(&band, kBandHelp);
  int left = 0;
  for (const ToolBarRow& row : ToolBarRows()) {
    auto* bar = new TVcToolBar(&band);
    bar->setObjectName(row.Name);
    bar->setIconSize({16, 16});
    bar->setFloatable(false);
    bar->setMovable(false);
    for (const ToolButtonRow& button : row.Buttons) AddButton(window, *bar, button);
    bar->adjustSize();
    band.AddBand(bar, left, 0);
    // Each next bar starts past this one's grip, width and gap. For example, a 100-pixel bar at 0
    // puts the next bar at kGripWidth + 102.
    left += TVcControlBar::kGripWidth + bar->width() + kBandGap;
  }
}
