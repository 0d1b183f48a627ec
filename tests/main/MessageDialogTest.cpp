// The program's message box as a user meets it: the buttons of the set in
// their fixed order with the captions given, the result of each button's
// kind, Esc and the close box; and its scripted stand-in.
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main/window/InputDialogs.h"
#include "main/window/MessageDialog.h"

namespace {

// Runs `act` on the message box once it is up, then returns what the box
// returned.
int WithOpenBox(MsgDlgButtons buttons, const std::vector<std::string>& captions,
                const std::function<void(QDialog&)>& act, const std::string& text = "Are You Sure?") {
  // The zero-delay timer fires inside the box's own modal loop, once the box is the active modal
  // widget; a failed ASSERT only leaves the lambda, so the box then stays open.
  QTimer::singleShot(0, [act] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    act(*box);
  });
  // Blocks until `act` closes the box, and returns the box's result; every call shares the "Delete
  // Vertex" caption and the Confirmation type.
  return UzenetAblak(text, "Delete Vertex", MsgDlgType::Confirmation, buttons, captions);
}

std::vector<std::string> ButtonTexts(QDialog& box) {
  std::vector<std::string> texts;
  // findChildren lists the buttons in child order, so comparing against `Texts` also checks the
  // order in which the box adds them.
  for (auto* button : box.findChildren<QPushButton*>()) texts.push_back(button->text().toStdString());
  return texts;
}

struct Case {
  MsgDlgButtons Buttons;
  std::vector<std::string> Captions;
  std::vector<std::string> Texts;  // in the dialog's order
};

TEST(MessageBox, GivesTheCaptionsToThePresentButtonsInTheirFixedOrder) {
  // Captions go to the present buttons in order: with OK and Cancel the two captions land on them,
  // too few leave the rest at their own text ("Cancel"), extra captions are dropped, and no
  // captions give the default texts.
  const Case cases[] = {
      {mbOK | mbCancel, {"&Yes", "&No"}, {"&Yes", "&No"}},
      {mbYes | mbNo | mbCancel, {"&Yes", "&No", "&Cancel"}, {"&Yes", "&No", "&Cancel"}},
      {mbYes | mbNo | mbCancel, {"&Igen", "&Nem"}, {"&Igen", "&Nem", "Cancel"}},
      {mbOK, {"OK", "ignored", "ignored too"}, {"OK"}},
      {mbHelp | mbYesToAll | mbNoToAll | mbAll | mbIgnore | mbRetry | mbAbort | mbCancel | mbOK | mbNo | mbYes, {},
       {"&Yes", "&No", "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&All", "N&o to All", "Yes to &All",
        "&Help"}},
  };
  for (const Case& c : cases) {
    // MessageButtonTexts computes the texts without a box; the shown box must agree with it.
    EXPECT_EQ(MessageButtonTexts(c.Buttons, c.Captions), c.Texts);
    std::vector<std::string> shown;
    WithOpenBox(c.Buttons, c.Captions, [&](QDialog& box) {
      shown = ButtonTexts(box);
      // Rejecting only ends the modal loop; the result is not checked here.
      box.reject();
    });
    EXPECT_EQ(shown, c.Texts);
  }
}

TEST(MessageBox, AnswersWithTheKindOfThePressedButton) {
  const struct {
    const char* Button;
    int Result;
  } presses[] = {{"Yes", mrYes}, {"No", mrNo},       {"OK", mrOk},   {"Cancel", mrCancel},   {"Abort", mrAbort},
                 {"Retry", mrRetry}, {"Ignore", mrIgnore}, {"All", mrAll}, {"NoToAll", mrNoToAll},
                 {"YesToAll", mrYesToAll}};
  const MsgDlgButtons all = mbYes | mbNo | mbOK | mbCancel | mbAbort | mbRetry | mbIgnore | mbAll | mbNoToAll |
                            mbYesToAll | mbHelp;
  for (const auto& press : presses) {
    const int result = WithOpenBox(all, {}, [&](QDialog& box) {
      // Buttons are found by their kind's object name, not by caption, so "NoToAll" is found
      // whatever it reads.
      box.findChild<QPushButton*>(press.Button)->click();
    });
    EXPECT_EQ(result, press.Result) << press.Button;
  }
  // A delete confirmation: OK captioned "&Yes" answers OK.
  EXPECT_EQ(WithOpenBox(mbOK | mbCancel, {"&Yes", "&No"},
                        [](QDialog& box) { box.findChild<QPushButton*>("OK")->click(); }),
            mrOk);
  // The caption does not change the answer: Cancel captioned "&No" still returns mrCancel.
  EXPECT_EQ(WithOpenBox(mbOK | mbCancel, {"&Yes", "&No"},
                        [](QDialog& box) { box.findChild<QPushButton*>("Cancel")->click(); }),
            mrCancel);
}

TEST(MessageBox, EscapeAndTheCloseBoxAnswerCancelElseNoElseOk) {
  const struct {
    MsgDlgButtons Buttons;
    int Result;
  } cases[] = {{mbYes | mbNo | mbCancel, mrCancel}, {mbYes | mbNo, mrNo}, {mbOK, mrOk}, {mbOK | mbCancel, mrCancel}};
  for (const auto& c : cases) {
    EXPECT_EQ(WithOpenBox(c.Buttons, {}, [](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); }), c.Result);
    // The close box takes the same path as Esc.
    EXPECT_EQ(WithOpenBox(c.Buttons, {}, [](QDialog& box) { box.close(); }), c.Result);
    // MessageEscapeResult gives the same answer without showing a box.
    EXPECT_EQ(MessageEscapeResult(c.Buttons), c.Result);
  }
}

// As in a system message box, a button's underlined letter presses it with
// Alt or without; a letter no button underlines leaves the question open.
TEST(MessageBox, AButtonsUnderlinedLetterPressesIt) {
  const struct {
    MsgDlgButtons Buttons;
    std::vector<std::string> Captions;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    int Result;
  } cases[] = {
      {mbYes | mbNo | mbCancel, {}, Qt::Key_N, Qt::NoModifier, mrNo},
      {mbYes | mbNo | mbCancel, {}, Qt::Key_Y, Qt::NoModifier, mrYes},
      {mbYes | mbNo | mbCancel, {}, Qt::Key_N, Qt::AltModifier, mrNo},
      {mbYes | mbNo | mbCancel, {"&Igen", "&Nem"}, Qt::Key_I, Qt::NoModifier, mrYes},
      {mbYes | mbNo | mbCancel, {"&Igen", "&Nem"}, Qt::Key_C, Qt::NoModifier, mrCancel},  // then Esc
      {mbOK | mbCancel, {}, Qt::Key_O, Qt::NoModifier, mrCancel},                         // then Esc
      {mbYes | mbNo | mbNoToAll, {}, Qt::Key_O, Qt::NoModifier, mrNoToAll},
  };
  for (const auto& c : cases) {
    bool open = false;
    const int result = WithOpenBox(c.Buttons, c.Captions, [&](QDialog& box) {
      QTest::keyClick(&box, static_cast<Qt::Key>(c.Key), c.Modifiers);
      // A pressed button closes the box at once, so a box still visible means the key pressed
      // nothing.
      open = box.isVisible();
      if (open) QTest::keyClick(&box, Qt::Key_Escape);
    });
    EXPECT_EQ(result, c.Result) << c.Key;
    // The box stays open exactly in the rows answered mrCancel: "Cancel" and "OK" carry no '&', so
    // C and O press nothing there, while "N&o to All" makes O press NoToAll.
    EXPECT_EQ(open, c.Result == mrCancel) << c.Key;
  }
}

TEST(MessageBox, ShowsTheCaptionAndBreaksTheTextAtCarriageReturns) {
  std::string caption, text;
  WithOpenBox(
      mbOK,
      {},
      [&](QDialog& box) {
        caption = box.windowTitle().toStdString();
        text = box.findChild<QLabel*>("Message")->text().toStdString();
        box.accept();
      },
      "If You Delete the Vertex!\r\rAre You Sure You Want to Delete?");
  EXPECT_EQ(caption, "Delete Vertex");
  // Each '\r' in the text becomes a line break, so "\r\r" gives one blank line.
  EXPECT_EQ(text, "If You Delete the Vertex!\n\nAre You Sure You Want to Delete?");
}

TEST(MessageBox, AScriptAnswersInPlaceOfTheUser) {
  std::vector<MessageRequest> asked;
  // With a service set, no box appears; UzenetAblak returns the service's answer, and the request
  // carries the caption and the captions.
  SetMessageDialogService([&](const MessageRequest& request) {
    asked.push_back(request);
    return mrNo;
  });
  EXPECT_EQ(UzenetAblak("Save Changes to Project?", "Save Project", MsgDlgType::Confirmation,
                        mbYes | mbNo | mbCancel, {"&Yes", "&No", "&Cancel"}),
            mrNo);
  // Clearing the service brings back the real box for the tests after this one.
  SetMessageDialogService(nullptr);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Caption, "Save Project");
  EXPECT_EQ(asked[0].Captions.size(), 3u);
}

TEST(InputDialogs, CancelGivesTheDefaultOrFalse) {
  // Schedules the clicks as WithOpenBox does; selectAll first makes the typed text replace the
  // default instead of adding to it.
  const auto press = [](const char* button, const char* typed) {
    QTimer::singleShot(0, [button, typed] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      if (typed) {
        auto* edit = dialog->findChild<QLineEdit*>("Value");
        edit->selectAll();
        QTest::keyClicks(edit, typed);
      }
      dialog->findChild<QPushButton*>(button)->click();
    });
  };
  press("OK", "Cube");
  EXPECT_EQ(InputBox("New Solid", "Name:", "Solid #2"), "Cube");
  press("Cancel", "Cube");
  // Cancel gives back the default, not the typed "Cube".
  EXPECT_EQ(InputBox("New Solid", "Name:", "Solid #2"), "Solid #2");

  std::string value = "A";
  press("OK", "B'");
  EXPECT_TRUE(InputQuery("Edit Label", "Label:", value));
  EXPECT_EQ(value, "B'");
  press("Cancel", "C");
  // Cancel returns false and leaves `value` as the last OK set it.
  EXPECT_FALSE(InputQuery("Edit Label", "Label:", value));
  EXPECT_EQ(value, "B'");

  std::vector<std::string> defaults;
  // A nullopt from the service counts as Cancel; the request's Default is InputBox's default, or
  // InputQuery's current value ("B'").
  SetInputDialogService([&](const InputRequest& request) -> std::optional<std::string> {
    defaults.push_back(request.Default);
    return std::nullopt;
  });
  EXPECT_EQ(InputBox("Layer", "Name:", "Base"), "Base");
  EXPECT_FALSE(InputQuery("Layer", "Name:", value));
  SetInputDialogService(nullptr);
  EXPECT_EQ(defaults, (std::vector<std::string>{"Base", "B'"}));
}

}  // namespace
