/*
 * Tests how speed buttons, image speed buttons and combo edits take values from a TAction through
 * their action link. The values are the caption, hint, group, checked state, image and shortcut,
 * and the tests also check which of them a control keeps when the action is set while it is
 * loading. The fixture builds one action with a caption, a hint and group 1 that counts its runs
 * in runs_. Each test creates its controls on the window from EditWindow and checks their
 * properties, their link flags and what a click runs.
 */
#include <QPainter>

#include <string>

#include "controls/buttons/ImageSpeedButton.h"
#include "controls/edits/ComboEdit.h"
#include "platform/Action.h"
#include "tests/controls/buttons/ButtonTestSupport.h"
#include "tests/controls/fileedits/EditTestSupport.h"

namespace {

// An image list with a red 16 x 16 square (its corner pixel left out) and
// a green one.
class TwoImages {
 public:
  // Each image is filled with one colour and its bottom-left pixel set to fuchsia, the colour
  // AddMasked is given as the mask.
  TwoImages() {
    for (TColor color : {clRed, clGreen}) {
      QImage image(16, 16, QImage::Format_RGB32);
      image.fill(ToQColor(color));
      image.setPixel(0, 15, ToQColor(clFuchsia).rgb());
      list.AddMasked(image, clFuchsia);
    }
  }
  // A member initialiser runs before the constructor body, so the list exists when the images are
  // added.
  ImageList list{16, 16};
};

class ActionLinks : public EditWindow {
 protected:
  ActionLinks() {
    action_.SetCaption("Open");
    action_.SetHint("Opens a project");
    action_.SetGroupIndex(1);
    // Every execution bumps runs_, which the tests read and reset.
    action_.OnExecute = [this](QObject*) { ++runs_; };
  }

  TAction action_;
  int runs_ = 0;
};

TEST_F(ActionLinks, SpeedButtonDownFollowsCheckedInAGroupThatMayBeAllUp) {
  const struct {
    bool allowAllUp;
    bool down;
  } cases[] = {{true, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.allowAllUp);
    action_.SetChecked(false);
    auto* button = new TVcSpeedButton(&window_);
    button->SetAllowAllUp(c.allowAllUp);
    button->SetAction(&action_);
    EXPECT_EQ(button->GroupIndex(), 1);
    EXPECT_EQ(button->windowTitle(), "Open");
    EXPECT_EQ(button->ActionLink()->IsCheckedLinked(), c.allowAllUp);
    action_.SetChecked(true);
    EXPECT_EQ(button->Down(), c.down);
    // A click runs the action once in both cases.
    button->Click();
    EXPECT_EQ(runs_, 1);
    runs_ = 0;
    // Group members share AllowAllUp: the next case's button is alone.
    delete button;
  }
}

TEST_F(ActionLinks, SpeedButtonGroupFollowsWhileItIsTheActions) {
  auto* button = new TVcSpeedButton(&window_);
  button->SetAction(&action_);
  EXPECT_TRUE(button->ActionLink()->IsGroupIndexLinked());
  // While the group is linked, a change to the action's group reaches the button.
  action_.SetGroupIndex(2);
  EXPECT_EQ(button->GroupIndex(), 2);

  // Tied while loading, a button keeps a group of its own.
  auto* grouped = new TVcSpeedButton(&window_);
  // Setting the action between BeginLoad and Loaded keeps the button's own group 3 and leaves the
  // group unlinked.
  grouped->SetGroupIndex(3);
  grouped->BeginLoad();
  grouped->SetAction(&action_);
  grouped->Loaded();
  EXPECT_EQ(grouped->GroupIndex(), 3);
  EXPECT_FALSE(grouped->ActionLink()->IsGroupIndexLinked());
}

TEST_F(ActionLinks, SpeedButtonWithoutGlyphTakesTheActionsImage) {
  TwoImages images;
  action_.SetImages(&images.list);
  action_.SetImageIndex(0);
  auto* button = new TVcSpeedButton(&window_);
  button->SetAction(&action_);
  // Without a glyph of its own, the button takes the action's image 0: red, with the masked corner
  // pixel kept as fuchsia.
  const QImage glyph = button->Glyph();
  ASSERT_EQ(glyph.size(), QSize(16, 16));
  EXPECT_EQ(Pixel(glyph, 5, 5), clRed);
  EXPECT_EQ(Pixel(glyph, 0, 15), clFuchsia) << "the image's masked pixel";

  auto* own = new TVcSpeedButton(&window_);
  // A button with its own glyph keeps it when the action is set.
  own->SetGlyph(GlyphStrip({clBlue}));
  own->SetAction(&action_);
  EXPECT_EQ(Pixel(own->Glyph(), 5, 5), clBlue);
}

TEST_F(ActionLinks, ImageSpeedButtonTakesListAndImage) {
  TwoImages images;
  action_.SetImages(&images.list);
  action_.SetImageIndex(1);
  auto* button = new TVcImageSpeedButton(&window_);
  button->SetAction(&action_);
  // The button takes the action's list pointer and index, and it keeps following later index
  // changes.
  EXPECT_EQ(button->Images(), &images.list);
  EXPECT_EQ(button->ImageIndex(), 1);
  EXPECT_TRUE(button->ActionLink()->IsImageIndexLinked());
  action_.SetImageIndex(0);
  EXPECT_EQ(button->ImageIndex(), 0);

  TwoImages mine;
  auto* loading = new TVcImageSpeedButton(&window_);
  // Set while loading, the action does not replace a list and index the button already has.
  loading->SetImages(&mine.list);
  loading->SetImageIndex(1);
  loading->BeginLoad();
  loading->SetAction(&action_);
  loading->Loaded();
  EXPECT_EQ(loading->Images(), &mine.list) << "its own list and image stay";
  EXPECT_EQ(loading->ImageIndex(), 1);
}

TEST_F(ActionLinks, ComboEditTakesButtonValuesOnlyDefaultsWhileLoading) {
  TwoImages images;
  action_.SetImages(&images.list);
  action_.SetImageIndex(1);
  // The action's shortcut and help context are the values the edit's ClickKey and HelpContext are
  // compared with.
  action_.SetShortCut(scCtrl | VK_RETURN);
  action_.SetHelpContext(9);
  struct Case {
    const char* name;
    bool loading;
    bool own;  // the edit has values of its own first
    QString buttonHint;
    int imageIndex;
    TShortCut clickKey;
    int helpContext;
    bool actionRuns;
  };
  // Tied outside loading, the action's values replace the edit's own. While loading, own values
  // stay and the click runs the edit's own handler. While loading without own values, the action
  // fills them in. The click key never takes the shortcut while loading, so it stays the edit's
  // starting scAlt | VK_DOWN.
  const Case cases[] = {
      {"tied", false, true, "Opens a project", 1, scCtrl | VK_RETURN, 9, true},
      {"loading, own values", true, true, "Mine", 0, scAlt | VK_DOWN, 4, false},
      {"loading, defaults", true, false, "Opens a project", 1, scAlt | VK_DOWN, 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* edit = AddEdit<TVcCustomComboEdit>();
    std::string own;
    if (c.own) {
      edit->SetHint("The edit's hint");
      edit->SetButtonHint("Mine");
      edit->SetImageIndex(0);
      edit->SetHelpContext(4);
      // The handler marks the local own string, so the test can tell which of the two handlers
      // ran.
      edit->OnButtonClick = [&own](QObject*) { own = "own"; };
    }
    if (c.loading) edit->BeginLoad();
    edit->SetAction(&action_);
    if (c.loading) edit->Loaded();
    EXPECT_EQ(edit->ButtonHint(), c.buttonHint);
    EXPECT_EQ(edit->ImageIndex(), c.imageIndex);
    EXPECT_EQ(edit->ClickKey(), c.clickKey) << "the click key is never 0 unless cleared";
    EXPECT_EQ(edit->HelpContext(), c.helpContext);
    // The edits never get a list of their own, so every case takes the action's list.
    EXPECT_EQ(edit->Images(), &images.list) << "an edit without images of its own";
    EXPECT_EQ(edit->text(), "") << "the caption is not the edit's text";
    runs_ = 0;
    // A click runs either the action or the edit's own handler, never both.
    edit->DoClick();
    EXPECT_EQ(runs_ == 1, c.actionRuns);
    EXPECT_EQ(own == "own", !c.actionRuns);
    delete edit;
  }
}

TEST_F(ActionLinks, ComboEditFollowsTheActionAndAnswers) {
  auto* edit = AddEdit<TVcCustomComboEdit>();
  edit->SetAction(&action_);
  TActionLink& link = *edit->ActionLink();
  // The caption is not linked, so the edit's text stays empty; the hint, shortcut and OnExecute
  // are linked.
  EXPECT_FALSE(link.IsCaptionLinked());
  EXPECT_TRUE(link.IsHintLinked());
  EXPECT_TRUE(link.IsShortCutLinked());
  EXPECT_TRUE(link.IsOnExecuteLinked());
  action_.SetShortCut(scCtrl | 'B');
  EXPECT_EQ(edit->ClickKey(), scCtrl | 'B');
  // Once the shortcut is linked as the click key, pressing Ctrl+B on the edit runs the action.
  QTest::keyClick(edit, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(runs_, 1);
  action_.SetEnabled(false);
  EXPECT_FALSE(edit->isEnabled());
  action_.SetVisible(false);
  EXPECT_FALSE(edit->isVisible());
  // Setting a button hint of its own unlinks the hint from the action.
  edit->SetButtonHint("Mine");
  EXPECT_FALSE(link.IsHintLinked());
}

}  // namespace
