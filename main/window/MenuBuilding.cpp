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

void Build(QWidget& owner, Level root, std::span<const MenuSpec> items, int help) {
  std::vector<Level> levels{root};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MenuSpec& spec = items[i];
    levels.resize(static_cast<std::size_t>(spec.Depth) + 1);
    const Level parent = levels.back();
    if (!spec.Caption) {
      parent.Menu->addSeparator();
      continue;
    }
    const QString caption = QString::fromUtf8(spec.Caption);
    const int context = spec.Help ? spec.Help : help;
    if (i + 1 < items.size() && items[i + 1].Depth > spec.Depth) {
      PaintedMenu* submenu = parent.Bar ? parent.Bar->addMenu(caption) : parent.Menu->addMenu(caption);
      if (spec.Name) submenu->menuAction()->setObjectName(spec.Name);
      SetItemHelpContext(submenu->menuAction(), context);
      levels.push_back({nullptr, submenu});
      continue;
    }
    auto* item = new TAction(&owner);
    item->SetCaption(caption);
    if (spec.Name) {
      item->setObjectName(spec.Name);
    } else {
      item->SetEnabled(false);  // a caption inside the menu
    }
    if (*spec.ShortCut) item->setShortcut(QKeySequence::fromString(spec.ShortCut, QKeySequence::PortableText));
    item->setCheckable(spec.Checkable);
    item->setChecked(spec.Checked);
    // A radio item's handler ticks its group itself: an action group would
    // untick the others behind the handlers' back.
    item->SetGroupIndex(spec.RadioGroup);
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

void BuildMenu(QWidget& owner, TVcMainMenu& menu, std::span<const MenuSpec> items) {
  Build(owner, {&menu, nullptr}, items, 0);
}

void BuildMenu(QWidget& owner, TVcPopupMenu& menu, std::span<const MenuSpec> items, int help) {
  Build(owner, {nullptr, &menu}, items, help);
}
