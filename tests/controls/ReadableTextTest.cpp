#include <QApplication>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/lists/CheckListBox.h"
#include "controls/menus/PaintedMenus.h"
#include "tests/support/gui/TextContrast.h"

namespace {

constexpr double kReadable = 4.5;

// The program's palette (the tests run with it): disabled text on every
// ground it is drawn on, and selected text, read at 4.5:1 or better.
TEST(ReadableText, PaletteKeepsDisabledAndSelectedTextReadable) {
  const QPalette palette = QApplication::palette();
  struct Pair {
    QPalette::ColorGroup group;
    QPalette::ColorRole text;
    QPalette::ColorRole ground;
  };
  const Pair pairs[] = {
      {QPalette::Disabled, QPalette::WindowText, QPalette::Window},
      {QPalette::Disabled, QPalette::Text, QPalette::Base},
      {QPalette::Disabled, QPalette::Text, QPalette::Window},  // a disabled edit or list on the dialog's face
      {QPalette::Disabled, QPalette::ButtonText, QPalette::Button},
      {QPalette::Disabled, QPalette::HighlightedText, QPalette::Highlight},
      {QPalette::Active, QPalette::HighlightedText, QPalette::Highlight},
      {QPalette::Inactive, QPalette::HighlightedText, QPalette::Highlight},
  };
  for (const Pair& p : pairs) {
    EXPECT_GE(Contrast(palette.color(p.group, p.text), palette.color(p.group, p.ground)), kReadable)
        << "group " << p.group << ", role " << p.text << " on " << p.ground;
  }
}

// A check list's items as it paints them: disabled, selected, both, and
// the items of a list disabled as a whole (the greyed vertex lists).
TEST(ReadableText, CheckListItemsReadWhenDisabledOrSelected) {
  TVcCheckListBox list;
  list.resize(200, 120);
  for (const char* text : {"Enabled item 1", "Disabled item 2", "Selected item 3", "Disabled selected 4"}) list.Add(text);
  list.SetItemEnabled(1, false);
  list.SetItemEnabled(3, false);
  list.SetMultiSelect(true);
  list.SetSelected(2, true);
  list.SetSelected(3, true);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  const auto measure = [&list](int item) {
    const QImage shot = list.viewport()->grab().toImage();
    // The text part, right of the check box.
    return TextShownIn(shot, list.ItemRect(item).adjusted(20, 1, -1, -1));
  };
  for (int item = 0; item < list.Count(); ++item) {
    const ShownText shown = measure(item);
    EXPECT_GE(shown.Contrast(), kReadable) << list.Text(item).toStdString() << ": " << shown.Text.name().toStdString()
                                           << " on " << shown.Ground.name().toStdString();
  }
  list.setEnabled(false);
  for (int item = 0; item < list.Count(); ++item) {
    const ShownText shown = measure(item);
    EXPECT_GE(shown.Contrast(), kReadable) << "list disabled, " << list.Text(item).toStdString() << ": "
                                           << shown.Text.name().toStdString() << " on "
                                           << shown.Ground.name().toStdString();
  }
}

// A disabled item of the painted menus, as the main window's menus paint
// it: flat grey on the menu, and still readable where it is selected.
TEST(ReadableText, DisabledMenuItemsReadOnTheMenuAndOnTheHighlight) {
  TVcPopupMenu menu;
  menu.SetStyle(msOffice);
  menu.addAction("Enabled item");
  QAction* disabled = menu.addAction("Disabled item");
  disabled->setEnabled(false);
  menu.popup(QPoint(20, 20));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  for (QAction* active : {static_cast<QAction*>(nullptr), disabled}) {
    menu.setActiveAction(active);
    const ShownText shown = TextShownIn(menu.grab().toImage(), menu.actionGeometry(disabled).adjusted(20, 1, -20, -1));
    EXPECT_GE(shown.Contrast(), kReadable) << (active ? "selected: " : "") << shown.Text.name().toStdString()
                                           << " on " << shown.Ground.name().toStdString();
  }
  menu.hide();
}

}  // namespace
