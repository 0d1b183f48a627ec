/*
 * Creates one painted popup menu per PopupMenuTables entry, owned by the main window and named by
 * its table so findChild reaches it, sharing the main menu's item painter.
 */
#include "controls/menus/PaintedMenus.h"
#include "main/window/MainWindow.h"
#include "main/window/MainWindowParts.h"
#include "main/window/MenuBuilding.h"

void BuildPopupMenus(Tf_Main& window) {
  for (const PopupMenuTable& row : PopupMenuTables()) {
    auto* popup = new TVcPopupMenu(&window);
    popup->setObjectName(row.Name);
    popup->SetItemPainter(window.mm_MainMenu().ItemPainter());
    BuildMenu(window, *popup, row.Items, row.Help);
  }
}
