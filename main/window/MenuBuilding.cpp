#include "main/window/MenuBuilding.h"

#include <QKeySequence>

#include <vector>

#include "controls/menus/MenuItemProperties.h"
#include "controls/menus/PaintedMenus.h"
#include "platform/Action.h"

namespace {

// Where the items of one depth go: the menu bar (top level of the main
// menu) or a popup level.
struct Level {
  TVcMainMenu* Bar = nullptr;
  PaintedMenu* Menu = nullptr;
};

void Build(QWidget& owner, Level root, std::span<const MenuRow> items, int help) {
  std::vector<Level> levels{root};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MenuRow& row = items[i];
    levels.resize(static_cast<std::size_t>(row.Depth) + 1);
    const Level parent = levels.back();
    if (!row.Caption) {
      parent.Menu->addSeparator();
      continue;
    }
    const QString caption = QString::fromUtf8(row.Caption);
    const int context = row.Help ? row.Help : help;
    if (OpensSubmenu(items, i)) {
      PaintedMenu* submenu = parent.Bar ? parent.Bar->addMenu(caption) : parent.Menu->addMenu(caption);
      if (row.Name) submenu->menuAction()->setObjectName(row.Name);
      SetItemHelpContext(submenu->menuAction(), context);
      levels.push_back({nullptr, submenu});
      continue;
    }
    auto* item = new TAction(&owner);
    item->SetCaption(caption);
    if (row.Name) {
      item->setObjectName(row.Name);
    } else {
      item->SetEnabled(false);  // a caption inside the menu
    }
    if (*row.ShortCut) item->setShortcut(QKeySequence::fromString(row.ShortCut, QKeySequence::PortableText));
    item->setCheckable(row.Checkable);
    item->setChecked(row.Checked);
    // A radio item's handler ticks its group itself: an action group would
    // untick the others behind the handlers' back.
    item->SetGroupIndex(row.RadioGroup);
    item->SetHelpContext(context);
    SetItemHelpContext(item, context);
    if (parent.Bar) {
      parent.Bar->addAction(item);
    } else {
      parent.Menu->addAction(item);
    }
  }
}

}  // namespace

void BuildMenu(QWidget& owner, TVcMainMenu& menu, std::span<const MenuRow> items) {
  Build(owner, {&menu, nullptr}, items, 0);
}

void BuildMenu(QWidget& owner, TVcPopupMenu& menu, std::span<const MenuRow> items, int help) {
  Build(owner, {nullptr, &menu}, items, help);
}
