/*
 * Drives a TVcExCustomMaskEdit through each clipboard path the table lists: shortcut keys,
 * context-menu entries, middle click and dropped text. It runs them under several command sets and
 * checks the text, the clipboard, which overridable hook was reached, and that no key gets past
 * the edit to its window. A recording subclass logs each hook before passing it on. The fixture
 * resets the text, the selection and both clipboards before each action, so every case starts from
 * "abc def" with "abc" selected.
 */
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/extension/ExMaskEdit.h"

namespace {

// The edit as its descendants see it: which hook each command comes through.
class RecordingEdit : public TVcExCustomMaskEdit {
 public:
  using TVcExCustomMaskEdit::TVcExCustomMaskEdit;
  std::vector<std::string> hooks;
  bool refusePaste = false;  // as a descendant may, whatever the set says

 protected:
  void ClipboardUndo() override {
    hooks.push_back("undo");
    TVcExCustomMaskEdit::ClipboardUndo();
  }
  void ClipboardClear() override {
    hooks.push_back("clear");
    TVcExCustomMaskEdit::ClipboardClear();
  }
  void ClipboardPaste() override {
    hooks.push_back("paste");
    // The hook is logged even when refusePaste is set, but the base paste is skipped, which lets a
    // test tell a drop refused by the hook from one turned away at the drag.
    if (!refusePaste) TVcExCustomMaskEdit::ClipboardPaste();
  }
  void ClipboardCopy() override {
    hooks.push_back("copy");
    TVcExCustomMaskEdit::ClipboardCopy();
  }
  void ClipboardCut() override {
    hooks.push_back("cut");
    TVcExCustomMaskEdit::ClipboardCut();
  }
};

// The window around the edit counts the keys that get past it, apart from
// the modifier keys themselves.
class KeyCountingWindow : public QWidget {
 public:
  int keys = 0;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    // The comparison adds 1 for any key but Ctrl or Shift and 0 for those, so only a main key that
    // escapes the edit, such as the C of Ctrl+C, raises the count.
    keys += e->key() != Qt::Key_Control && e->key() != Qt::Key_Shift;
    QWidget::keyPressEvent(e);
  }
};

class ExMaskEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    edit = new RecordingEdit(&window);
    edit->resize(200, 24);
    window.resize(220, 40);
    window.show();
    window.activateWindow();
    // Key and mouse events need an active window and a focused edit; without the wait the first
    // key could reach no widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
  }

  // "abc def" with "abc" selected; the clipboard holds "CLIP", the
  // selection "PRIM".
  void Prepare(TVcClipboardCommands commands) {
    edit->SetClipboardCommands(commands);
    edit->setText("abc def");
    edit->setSelection(0, 3);
    QGuiApplication::clipboard()->setText("CLIP");
    QGuiApplication::clipboard()->setText("PRIM", QClipboard::Selection);
    // Clearing the hooks and the key count after setText and setSelection leaves in them only what
    // the action under test causes.
    edit->hooks.clear();
    window.keys = 0;
  }

  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(edit, key, modifiers); }

  void TriggerMenu(const char* name) {
    QMenu* menu = edit->CreateContextMenu();
    // findChild returns null for an unknown name, so each name passed here must be one the edit
    // gives its menu actions.
    menu->findChild<QAction*>(name)->trigger();
    delete menu;
  }

  // Text dragged in from elsewhere; true when the edit took it.
  bool Drop(const QString& text) {
    QMimeData data;
    data.setText(text);
    // The point near the right end puts the insertion after "def", which is why an allowed drop
    // gives "abc defDROP".
    const QPoint end(edit->width() - 2, edit->height() / 2);
    QDragEnterEvent enter(end, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QDragMoveEvent move(end, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &move);
    QDropEvent drop(QPointF(end), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    // Both a drag turned away at entry and a drop accepted with IgnoreAction give false here.
    return enter.isAccepted() && drop.isAccepted() && drop.dropAction() != Qt::IgnoreAction;
  }

  KeyCountingWindow window;
  RecordingEdit* edit = nullptr;
};

struct Outcome {
  QString text;
  QString clipboard;
};

TEST_F(ExMaskEditTest, EveryClipboardPathObeysTheCommandSet) {
  // Each row gives the command bit it needs, the hook it should reach, and the text and clipboard
  // expected when allowed and when refused. Ctrl+K cuts from the cursor at 3 to the end, so it
  // keeps "abc" and puts " def" on the clipboard. Menu Delete removes "abc" without touching the
  // clipboard. The middle click pastes the selection buffer "PRIM" near the end.
  const struct {
    const char* name;
    TVcClipboardCommands needs;
    const char* hook;
    std::function<void()> run;
    Outcome allowed, refused;
    bool hookAskedWhenRefused = true;
  } actions[] = {
      {"Ctrl+C", caCopy, "copy", [&] { Press(Qt::Key_C, Qt::ControlModifier); }, {"abc def", "abc"}, {"abc def", "CLIP"}},
      {"Ctrl+Insert", caCopy, "copy", [&] { Press(Qt::Key_Insert, Qt::ControlModifier); }, {"abc def", "abc"},
       {"abc def", "CLIP"}},
      {"menu Copy", caCopy, "copy", [&] { TriggerMenu("edit-copy"); }, {"abc def", "abc"}, {"abc def", "CLIP"}, false},
      {"Ctrl+X", caCut, "cut", [&] { Press(Qt::Key_X, Qt::ControlModifier); }, {" def", "abc"}, {"abc def", "CLIP"}},
      {"Shift+Delete", caCut, "cut", [&] { Press(Qt::Key_Delete, Qt::ShiftModifier); }, {" def", "abc"},
       {"abc def", "CLIP"}},
      {"Ctrl+K", caCut, "cut", [&] { Press(Qt::Key_K, Qt::ControlModifier); }, {"abc", " def"}, {"abc def", "CLIP"}},
      {"menu Cut", caCut, "cut", [&] { TriggerMenu("edit-cut"); }, {" def", "abc"}, {"abc def", "CLIP"}, false},
      {"menu Delete", caCut, "clear", [&] { TriggerMenu("edit-delete"); }, {" def", "CLIP"}, {"abc def", "CLIP"}, false},
      {"Ctrl+V", caPaste, "paste", [&] { Press(Qt::Key_V, Qt::ControlModifier); }, {"CLIP def", "CLIP"},
       {"abc def", "CLIP"}},
      {"Shift+Insert", caPaste, "paste", [&] { Press(Qt::Key_Insert, Qt::ShiftModifier); }, {"CLIP def", "CLIP"},
       {"abc def", "CLIP"}},
      {"menu Paste", caPaste, "paste", [&] { TriggerMenu("edit-paste"); }, {"CLIP def", "CLIP"}, {"abc def", "CLIP"}, false},
      {"middle click", caPaste, "paste",
       [&] { QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(edit->width() - 2, edit->height() / 2)); },
       {"abc defPRIM", "CLIP"}, {"abc def", "CLIP"}},
      {"dropped text", caPaste, "paste", [&] { Drop("DROP"); }, {"abc defDROP", "CLIP"}, {"abc def", "CLIP"}, false},
      {"Ctrl+Z", caUndo, "undo",
       [&] {
         // Typing x replaces the selected "abc", giving "x def", so an allowed undo brings back
         // "abc def" and a refused one leaves "x def".
         Press(Qt::Key_X, Qt::NoModifier);
         Press(Qt::Key_Z, Qt::ControlModifier);
       },
       {"abc def", "CLIP"}, {"x def", "CLIP"}},
      {"menu Undo", caUndo, "undo",
       [&] {
         Press(Qt::Key_X, Qt::NoModifier);
         TriggerMenu("edit-undo");
       },
       {"abc def", "CLIP"}, {"x def", "CLIP"}, false},
  };
  // Each action meets its bit both present and absent across these sets; for example, caCut is in
  // "all" and "copy, cut and paste" but missing from "none", "all but cut" and "only undo".
  const struct {
    const char* name;
    TVcClipboardCommands commands;
  } sets[] = {
      {"all", caAllCommands},
      {"none", 0},
      {"copy, cut and paste", caCopy | caCut | caPaste},
      {"all but cut", caAllCommands & ~caCut},
      {"all but paste", caAllCommands & ~caPaste},
      {"only undo", caUndo},
  };
  for (const auto& set : sets) {
    for (const auto& action : actions) {
      Prepare(set.commands);
      action.run();
      // For "all but cut" with Ctrl+X the AND is 0, so the refused outcome is expected and the
      // text stays "abc def".
      const bool allowed = set.commands & action.needs;
      const Outcome& expected = allowed ? action.allowed : action.refused;
      const std::string where = std::string(set.name) + ", " + action.name;
      EXPECT_EQ(edit->text(), expected.text) << where;
      EXPECT_EQ(QGuiApplication::clipboard()->text(), expected.clipboard) << where;
      // A disabled menu entry and a drag the edit turned away ask no hook.
      if (allowed || action.hookAskedWhenRefused) {
        EXPECT_EQ(edit->hooks, std::vector<std::string>{action.hook}) << where;
      }
      EXPECT_EQ(window.keys, 0) << where << ": a refused command is still taken";
    }
  }
}

// With paste allowed, the drop is taken. With paste missing from the set, the drag is turned away
// at entry. With paste allowed but the hook declining, the drop reports no action and the text is
// unchanged.
TEST_F(ExMaskEditTest, ARefusedDropLeavesTheTextWithItsSource) {
  Prepare(caAllCommands);
  EXPECT_TRUE(Drop("DROP"));
  Prepare(caAllCommands & ~caPaste);
  EXPECT_FALSE(Drop("DROP")) << "turned away at the drag";
  Prepare(caAllCommands);
  edit->refusePaste = true;
  EXPECT_FALSE(Drop("DROP")) << "refused by the hook";
  EXPECT_EQ(edit->text(), "abc def");
}

TEST_F(ExMaskEditTest, TheContextMenuIsTheGuardedOne) {
  Prepare(caCopy | caPaste);
  // A mouse context-menu request goes through the edit's own handling, so the popup that appears
  // is the menu whose entries follow the command set.
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(edit, &request);
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  const auto enabled = [menu](const char* name) { return menu->findChild<QAction*>(name)->isEnabled(); };
  EXPECT_TRUE(enabled("edit-copy"));
  EXPECT_TRUE(enabled("edit-paste"));
  // With only caCopy | caPaste set, Cut is disabled, while Select All, which needs no command bit,
  // stays enabled and still works below.
  EXPECT_FALSE(enabled("edit-cut"));
  EXPECT_FALSE(enabled("edit-delete")) << "Delete goes with cut";
  EXPECT_TRUE(enabled("select-all"));
  menu->findChild<QAction*>("select-all")->trigger();
  menu->close();
  EXPECT_EQ(edit->selectedText(), "abc def");
}

}  // namespace
