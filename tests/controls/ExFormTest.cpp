/*
 * Checks that a TVcExForm starts each showing with focus rectangles and accelerator cues hidden.
 * It checks that Tab reveals the focus rectangles and Alt reveals the accelerators, and that other
 * keys change nothing. It counts the KeyRouter's change signal, which should fire twice, once for
 * Tab and once for Alt.
 */
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/extension/ExForm.h"
#include "platform/KeyRouter.h"

namespace {

TEST(ExForm, TheFormKeepsItsKeyboardCues) {
  TVcExForm form;
  auto* first = new QLineEdit(&form);
  auto* second = new QLineEdit(&form);
  second->move(0, 30);
  // The change counter below hangs on this router, so the test stops here rather than connecting
  // to a null sender.
  ASSERT_NE(KeyRouter::Of(first), nullptr);
  int changes = 0;
  QObject::connect(KeyRouter::Of(first), &KeyRouter::KeyboardCuesChanged, [&] { ++changes; });
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  first->setFocus();
  EXPECT_FALSE(FocusRectsVisible(first));
  QTest::keyClick(first, Qt::Key_A);
  EXPECT_EQ(changes, 0) << "other keys change nothing";
  QTest::keyClick(first, Qt::Key_Tab);
  EXPECT_TRUE(FocusRectsVisible(second));
  EXPECT_FALSE(AcceleratorsVisible(second));
  QTest::keyClick(second, Qt::Key_Alt, Qt::AltModifier);
  EXPECT_TRUE(AcceleratorsVisible(second));
  EXPECT_EQ(changes, 2);
  form.hide();
  form.show();
  EXPECT_FALSE(FocusRectsVisible(second)) << "each showing starts without cues";
  EXPECT_FALSE(AcceleratorsVisible(second));
}

}  // namespace
