// Every header of the scene engine, the platform layer, the controls and the
// grid at once, and the names both sides define used side by side.
#include "EveryHeader.h"

#include <gtest/gtest.h>

#include <bit>
#include <type_traits>

namespace {

// The main window hands a viewer's mouse and key events on to handlers
// written for the controls; one mouse button type and by-reference keys
// make that a plain call.
TEST(HeadersTogether, ViewerHandlersForwardToControlHandlers) {
  TMouseButton button = mbLeft;
  TMouseEvent controlMouse = [&](QObject*, TMouseButton b, TShiftState, int, int) { button = b; };
  scene::TMouseEvent viewerMouse = [&](TMouseButton b, TShiftState shift, int x, int y) {
    controlMouse(nullptr, b, shift, x, y);
  };
  viewerMouse(TMouseButton::mbMiddle, ssMiddle, 3, 4);
  EXPECT_EQ(button, mbMiddle);

  TKeyEvent controlKey = [](QObject*, int& key, TShiftState) { key = 0; };
  scene::TKeyEvent viewerKey = [&](int& key, TShiftState shift) { controlKey(nullptr, key, shift); };
  int key = VK_ESCAPE;
  viewerKey(key, 0);
  EXPECT_EQ(key, 0);

  TKeyPressEvent controlPress = [](QObject*, QChar& c) { c = c.toUpper(); };
  scene::TKeyPressEvent viewerPress = [&](char16_t& c) {
    QChar typed(c);
    controlPress(nullptr, typed);
    c = typed.unicode();
  };
  char16_t typed = u'q';
  viewerPress(typed);
  EXPECT_EQ(typed, u'Q');
}

// A scene object is no QObject: each side's notify event takes its own
// sender.
TEST(HeadersTogether, NotifyEventsTakeTheirOwnSenders) {
  static_assert(std::is_invocable_v<TNotifyEvent, QObject*> && !std::is_invocable_v<TNotifyEvent, TObject*>);
  static_assert(std::is_invocable_v<scene::TNotifyEvent, TObject*> && !std::is_invocable_v<scene::TNotifyEvent, QObject*>);

  TObject engineObject;
  TObject* engineSender = nullptr;
  scene::TNotifyEvent engineChange = [&](TObject* sender) { engineSender = sender; };
  engineChange(&engineObject);
  EXPECT_EQ(engineSender, &engineObject);

  QObject control;
  QObject* controlSender = nullptr;
  TNotifyEvent controlClick = [&](QObject* sender) { controlSender = sender; };
  controlClick(&control);
  EXPECT_EQ(controlSender, &control);
}

// Names both sides spell alike and now take from one place.
TEST(HeadersTogether, SharedNamesMeanOneThing) {
  // A grid's border is a window border limited to its first two styles.
  static_assert(std::is_same_v<TBorderStyle, TFormBorderStyle>);
  // The model's message box answers are the dialogs' modal results.
  static_assert(std::is_same_v<decltype(mrYes), const TModalResult>);

  // Menu and combo box items share one set of drawing states: every flag a
  // bit of its own, so that combined states never read as another.
  constexpr TOwnerDrawState flags[] = {odSelected, odGrayed,   odDisabled, odChecked,
                                       odFocused,  odDefault, odHotLight, odComboBoxEdit};
  TOwnerDrawState all = 0;
  for (TOwnerDrawState flag : flags) {
    EXPECT_EQ(std::popcount(flag), 1);
    EXPECT_EQ(all & flag, 0u);
    all |= flag;
  }

  // A screen's display mode is not what a grid header part displays.
  static_assert(std::is_class_v<TDisplayMode> && std::is_enum_v<TPartDisplayMode>);
}

}  // namespace
