#include "controls/menus/PaintedMenus.h"
#include "main/window/MainWindow.h"
#include "main/window/MainWindowParts.h"
#include "main/window/MenuBuilding.h"

void BuildPopupMenus(Tf_Main& window) {
  for (const PopupSpec& spec : PopupMenuSpecs()) {
    auto* popup = new TVcPopupMenu(&window);
    popup->setObjectName(spec.Name);
    popup->SetItemPainter(window.mm_MainMenu().ItemPainter());
    BuildMenu(window, *popup, spec.Items, spec.Help);
  }
}
