/*
 * Tests of how XP-style controls get their theme from a style manager. A control's Style reports
 * the manager's theme only while it is attached and set to use the manager; otherwise it reports
 * its own theme. The manager keeps each control once, drops it when the control moves to another
 * manager or is destroyed, and repaints its controls on a real theme change and on its own
 * destruction.
 */
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "controls/xp/XPButton.h"
#include "controls/xp/XPCheckbox.h"
#include "tests/controls/xp/XPTestWindow.h"

namespace {

using PaintCountingCheckbox = PaintCounting<TVcXPCheckbox>;

TEST(XPStyle, TheThemeInEffect) {
  TVcXPButton button;
  TVcXPStyleManager manager;
  manager.SetTheme(OfficeXP);
  // The style's own theme is WindowsXP until it is set, even after the manager has been set to
  // OfficeXP.
  EXPECT_EQ(button.Style().GetTheme(), WindowsXP) << "no manager: the style's own theme";
  button.SetStyleManager(&manager);
  EXPECT_EQ(button.Style().GetTheme(), OfficeXP);
  button.Style().SetUseStyleManager(false);
  EXPECT_EQ(button.Style().GetTheme(), WindowsXP) << "a manager it does not use changes nothing";
  button.Style().SetTheme(OfficeXP);
  manager.SetTheme(WindowsXP);
  EXPECT_EQ(button.Style().GetTheme(), OfficeXP);
}

TEST(XPStyle, TheManagerKeepsItsControlsOnce) {
  TVcXPStyleManager first;
  TVcXPStyleManager second;
  TVcXPButton button;
  auto box = std::make_unique<TVcXPCheckbox>();
  button.SetStyleManager(&first);
  // A second attach to the same manager does not add the button a second time.
  button.SetStyleManager(&first);
  box->SetStyleManager(&first);
  EXPECT_EQ(first.Controls(), (std::vector<TVcXPCustomStyleControl*>{&button, box.get()}));
  button.SetStyleManager(&second);
  EXPECT_EQ(first.Controls(), (std::vector<TVcXPCustomStyleControl*>{box.get()}));
  EXPECT_EQ(second.Controls(), (std::vector<TVcXPCustomStyleControl*>{&button}));
  box.reset();
  EXPECT_TRUE(first.Controls().empty()) << "a control that goes leaves the list";
}

TEST(XPStyle, AThemeChangeRepaintsEveryControlOfTheManager) {
  QWidget window;
  window.resize(200, 60);
  auto* one = new PaintCountingCheckbox(&window);
  auto* two = new PaintCountingCheckbox(&window);
  // The third check box is never attached, so it must see no repaints from the manager.
  auto* own = new PaintCountingCheckbox(&window);
  two->move(0, 20);
  own->move(0, 40);
  auto manager = std::make_unique<TVcXPStyleManager>();
  one->SetStyleManager(manager.get());
  two->SetStyleManager(manager.get());
  int themeChanges = 0;
  manager->OnThemeChanged = [&](QObject* sender) { themeChanges += sender == manager.get(); };
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  XPTestWindow::Settle();

  const auto paints = [&] {
    std::vector<int> counts{one->paints, two->paints, own->paints};
    one->paints = two->paints = own->paints = 0;
    return counts;
  };
  // Clears the paints from showing the window, so later counts come only from the manager.
  paints();
  manager->SetTheme(WindowsXP);
  XPTestWindow::Settle();
  EXPECT_EQ(paints(), (std::vector<int>{0, 0, 0})) << "the same theme is no change";
  EXPECT_EQ(themeChanges, 0);
  manager->SetTheme(OfficeXP);
  XPTestWindow::Settle();
  EXPECT_EQ(paints(), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(themeChanges, 1);

  one->SetChecked(true);
  XPTestWindow::Settle();
  // Clears the repaint caused by the check change, so the next count comes only from the manager's
  // destruction.
  paints();
  manager.reset();
  XPTestWindow::Settle();
  EXPECT_EQ(paints(), (std::vector<int>{1, 1, 0})) << "a manager that goes repaints its controls";
  EXPECT_EQ(one->StyleManager(), nullptr);
  EXPECT_EQ(one->Style().GetTheme(), WindowsXP);
}

}  // namespace
