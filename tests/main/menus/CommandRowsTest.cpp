// The rows of the menus and tool bars against the window as the program
// builds it: every command row is bound to exactly one handler, and every
// binding names a row.
#include <QAction>

#include <algorithm>
#include <set>
#include <string>

#include "controls/menus/PaintedToolBar.h"
#include "main/window/MenuTables.h"
#include "main/window/ToolBarTables.h"
#include "tests/main/MainWindowFixture.h"

namespace {

// The rows that are commands: no separator, caption or submenu head, and
// not the colour button, a control with events of its own.
std::set<std::string> CommandRows() {
  std::set<std::string> names;
  const auto addMenu = [&names](std::span<const MenuRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].Name && !OpensSubmenu(rows, i)) names.insert(rows[i].Name);
  };
  addMenu(MainMenuRows());
  for (const PopupMenuTable& popup : PopupMenuTables()) addMenu(popup.Items);
  for (const ToolBarRow& bar : ToolBarRows())
    for (const ToolButtonRow& button : bar.Buttons)
      if (button.Kind != ButtonKind::ColorButton) names.insert(button.Name);
  return names;
}

// The drop-downs whose button part does nothing: like a submenu head, they
// only open their menu.
const std::set<std::string> kMenuOnlyDropDowns{"tb_Szivarvany", "tb_Sorszamok"};

using CommandRowsTest = MainWindowTest;

TEST_F(CommandRowsTest, EveryCommandRowIsBoundExactlyOnce) {
  const std::vector<std::string>& bindings = window->Bindings();
  for (const std::string& name : CommandRows()) {
    const auto count = std::count(bindings.begin(), bindings.end(), name);
    EXPECT_EQ(count, kMenuOnlyDropDowns.count(name) ? 0 : 1) << name;
  }
}

TEST_F(CommandRowsTest, EveryBindingNamesACommandRowOrAPageButton) {
  std::set<std::string> owners = CommandRows();
  // The move buttons on the editing panel's pages are no table's rows.
  for (const auto* bar : Named<QWidget>("p_Vezerlok")->findChildren<TVcToolBar*>())
    for (const QAction* button : bar->actions()) owners.insert(button->objectName().toStdString());
  ASSERT_FALSE(window->Bindings().empty());
  for (const std::string& name : window->Bindings()) EXPECT_TRUE(owners.count(name)) << name;
}

}  // namespace
