#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "constructions/transformations/TransformationsDialog.h"
#include "controls/xp/XPButton.h"
#include "main/help/ColorPicker.h"
#include "main/window/InputDialogs.h"
#include "main/window/MessageDialog.h"
#include "model/tables/TableFilling.h"
#include "platform/DialogWindows.h"
#include "platform/TabOrder.h"
#include "tests/constructions/core/SolidInvariants.h"
#include "tests/main/MainWindowFixture.h"

namespace {

// Every dialog of the program, opened by its command on the main window:
// a dialog window of the main window (no minimise or maximise button, its
// size fixed, its caption wide enough to be read whole), whose Enter clicks
// the button the form marks Default and whose Esc clicks the one it marks
// Cancel, or closes the dialog where it marks none.
class DialogKeysTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ProjectState& state = window->State();
    state.Alakzatok = {Cube()};
    state.AlakzatSzam = 1;
    state.AktAlakzat = 0;
    LoadProjectViews(state, window->GetHost());
  }

  // Runs `command`, and `inDialog` on the window named `name` once it is up
  // (a modal dialog runs inside the command; another is up after it).
  void WithDialog(const char* name, const std::function<void()>& command,
                  const std::function<void(QWidget&)>& inDialog) {
    bool seen = false;
    const auto act = [&] {
      QWidget* dialog = nullptr;
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible()) dialog = top;
      if (!dialog) return;
      seen = true;
      (void)QTest::qWaitForWindowActive(dialog, 2000);
      inDialog(*dialog);
    };
    QTimer::singleShot(0, act);
    command();
    if (!seen) act();
    EXPECT_TRUE(seen) << name << " did not open";
  }

  // The frame every dialog has.
  void ExpectDialogFrame(QWidget& dialog) {
    SCOPED_TRACE(dialog.objectName().toStdString());
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ASSERT_NE(dialog.parentWidget(), nullptr);
    EXPECT_EQ(dialog.parentWidget()->window(), window.get());
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_GE(dialog.width(), CaptionFitWidth(dialog.windowTitle()));
  }

  // A key pressed where the dialog has its focus: where the window system
  // puts it when the dialog is activated, on its first tab stop.
  static void Press(QWidget& dialog, Qt::Key key) {
    QWidget* focus = dialog.focusWidget();
    if (!focus) focus = FindNextTabStop(&dialog, nullptr, true);
    if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
    // A control may hand its focus to a part of it (a page control to its tabs).
    focus = dialog.focusWidget();
    QTest::keyClick(focus ? focus : &dialog, key);
  }

  // Presses `key` where the focus is and names the XP button it clicked;
  // the buttons only record their click.
  static std::string ClickedBy(QWidget& dialog, Qt::Key key) {
    std::string clicked;
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
      if (auto* button = dynamic_cast<TVcXPCustomButton*>(child))
        button->OnClick = [&clicked, name = button->objectName().toStdString()](QObject*) { clicked = name; };
    }
    Press(dialog, key);
    return clicked;
  }
};

// The forms of XP buttons: the button Enter clicks, and the one Esc clicks
// ("" where Esc closes the dialog as its close box does).
TEST_F(DialogKeysTest, EnterAndEscAnswerTheFormsDefaultAndCancelButtons) {
  const struct {
    const char* command;
    const char* dialog;
    const char* enter;
    const char* escape;
  } forms[] = {
      {"mi_Beallitasok", "f_Beallitas", "b_OK", "b_Megse"},
      {"mi_Forgastest", "f_Forgastest", "b_Beszuras", "b_Bezaras"},
      {"mi_KetCsucsraHarmadikCsucs", "f_KulsoCsucs", "", "b_Bezaras"},  // Insert waits for two points
      {"mi_Dualis", "f_Dualis", "b_Elonezet", "b_Bezaras"},
      {"mi_AutoCimkezes", "f_AutoCimkezes", "b_Cimkezes", "b_Bezaras"},
      {"mi_Transzformaciok", "f_Transzformacio", "", ""},  // idle: Enter starts a step in the grid
      {"mi_AnimacioBeallitas", "f_Animacio", "", ""},
      {"mi_AlakzatBeszurasProjectbol", "f_AlakzatProjectbol", "", "b_Bezaras"},  // Insert waits for a file
      {"mi_Vrml1Import", "f_Import", "b_Feldolgoz", "b_Bezar"},
      {"mi_MentesWebre", "f_HtmlExport", "b_Mentes", "b_Megse"},
      {"mi_Nevjegy", "f_About", "b_OK", "b_OK"},
      {"mi_HatterSzin", "f_GetColor", "b_Ok", "b_Megse"},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.dialog);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      const std::string expected = key == Qt::Key_Return ? form.enter : form.escape;
      std::string clicked;
      bool closedByItself = false;
      WithDialog(form.dialog, [&] { window->RunHandler(form.command); },
                 [&](QWidget& dialog) {
                   ExpectDialogFrame(dialog);
                   QPointer<QWidget> guard(&dialog);
                   clicked = ClickedBy(dialog, key);
                   closedByItself = !guard || !guard->isVisible();
                   if (guard && guard->isVisible()) guard->close();
                 });
      EXPECT_EQ(clicked, expected) << (key == Qt::Key_Return ? "Enter" : "Esc");
      if (key == Qt::Key_Escape && expected.empty()) {
        EXPECT_TRUE(closedByItself) << "Esc";
      }
    }
  }
}

// What Enter and Esc do in the dialogs whose Default and Cancel buttons
// change with their state, and in those of plain buttons.
TEST_F(DialogKeysTest, EnterAndEscInTheStepListsAndTheSmallDialogs) {
  ProjectState& state = window->State();
  // Transformations: Enter on the grid's last row starts a step, Esc drops
  // it, Esc closes.
  WithDialog("f_Transzformacio", [&] { window->RunHandler("mi_Transzformaciok"); }, [&](QWidget& dialog) {
    QPointer<QWidget> guard(&dialog);
    const auto& transformations = dynamic_cast<Tf_Transzformacio&>(dialog);
    const auto press = [&](Qt::Key key) { Press(dialog, key); };
    dialog.findChild<QWidget*>("sg_Transzformaciok")->setFocus();
    press(Qt::Key_Return);
    EXPECT_TRUE(transformations.TranszfmFelvetel());
    press(Qt::Key_Escape);
    EXPECT_FALSE(transformations.TranszfmFelvetel());
    EXPECT_TRUE(state.Alakzatok[0].Transzformaciok.empty());
    ASSERT_TRUE(guard && guard->isVisible());
    press(Qt::Key_Escape);
    EXPECT_TRUE(!guard || !guard->isVisible());
    if (guard) guard->close();
  });
  // Animations: Enter starts a step, Esc drops it, Esc closes.
  WithDialog("f_Animacio", [&] { window->RunHandler("mi_AnimacioBeallitas"); }, [&](QWidget& dialog) {
    QPointer<QWidget> guard(&dialog);
    const auto press = [&](Qt::Key key) { Press(dialog, key); };
    dialog.findChild<QWidget*>("sg_Animaciok")->setFocus();
    press(Qt::Key_Return);
    EXPECT_TRUE(state.AnimFelvetel);
    press(Qt::Key_Escape);
    EXPECT_FALSE(state.AnimFelvetel);
    ASSERT_TRUE(guard && guard->isVisible());
    press(Qt::Key_Escape);
    EXPECT_TRUE(!guard || !guard->isVisible());
    if (guard) guard->close();
  });
  // The tip of the day: Enter takes its focused button (Next), Esc closes.
  WithDialog("frm_TipOfTheDay", [&] { window->RunHandler("mi_NapTippje"); }, [&](QWidget& dialog) {
    ExpectDialogFrame(dialog);
    QPointer<QWidget> guard(&dialog);
    Press(dialog, Qt::Key_Return);
    EXPECT_TRUE(guard && guard->isVisible());
    Press(dialog, Qt::Key_Escape);
    EXPECT_TRUE(!guard || !guard->isVisible());
    if (guard) guard->close();
  });
  // The colour picker: Enter is OK, Esc is Cancel.
  for (const auto& [key, chosen] : {std::pair{Qt::Key_Return, true}, std::pair{Qt::Key_Escape, false}}) {
    WithDialog("f_GetColor", [&] { window->RunHandler("mi_HatterSzin"); }, [&, key = key](QWidget& dialog) {
      QPointer<QWidget> guard(&dialog);
      Press(dialog, key);
      EXPECT_TRUE(!guard || !guard->isVisible());
      if (guard) guard->close();
    });
    EXPECT_EQ(window->f_GetColor()->Rendben, chosen);
  }
}

// The message box and the input box: Enter takes the first button (OK),
// Esc the cancel answer; both are dialog windows of the main window.
TEST_F(DialogKeysTest, MessageAndInputBoxesAnswerEnterAndEsc) {
  SetMessageDialogService(nullptr);
  for (const auto& [key, result] : {std::pair{Qt::Key_Return, mrOk}, std::pair{Qt::Key_Escape, mrCancel}}) {
    int answer = 0;
    WithDialog("UzenetAblak",
               [&] {
                 answer = UzenetAblak("Are You Sure You Want to Delete?", "A Caption Longer than Its Text",
                                      MsgDlgType::Confirmation, mbOK | mbCancel, {"&Yes", "&No"});
               },
               [&, key = key](QWidget& dialog) {
                 ExpectDialogFrame(dialog);
                 Press(dialog, key);
               });
    EXPECT_EQ(answer, result);
  }
  for (const auto& [key, taken] : {std::pair{Qt::Key_Return, true}, std::pair{Qt::Key_Escape, false}}) {
    std::string value = "A";
    bool ok = false;
    WithDialog("InputDialog", [&] { ok = InputQuery("Edit Label", "Label:", value); },
               [&, key = key](QWidget& dialog) {
                 ExpectDialogFrame(dialog);
                 QTest::keyClicks(dialog.findChild<QLineEdit*>("Value"), "B");
                 Press(dialog, key);
               });
    EXPECT_EQ(ok, taken);
    EXPECT_EQ(value, taken ? "B" : "A");
  }
}

}  // namespace
