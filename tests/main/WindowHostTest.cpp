// The real Host: finding controls by name (main window, open modal
// dialog, prefixed forms), reading numbers as the core expects, and
// writing through the controls' setters without firing click handlers.
#include <QDialog>
#include <QTimer>

#include <stdexcept>

#include "controls/buttons/OfficeColorButton.h"
#include "controls/panels/StatusPanels.h"
#include "controls/xp/XPCheckbox.h"
#include "controls/flat/SpinEdit.h"
#include "main/settings/OptionsDialog.h"
#include "main/window/InputDialogs.h"
#include "main/window/ToolBarGlyphs.h"
#include "model/ProjectLifecycle.h"
#include "platform/Action.h"
#include "platform/FileDialogs.h"
#include "platform/CommandWrapper.h"
#include "platform/core/SilentAbort.h"
#include "platform/core/NumberText.h"
#include "tests/main/MainWindowFixture.h"

namespace {

// Runs the action and returns the what() text of any std::exception it throws, or an empty string
// if nothing is thrown; other exception types pass through. The tests compare these texts exactly,
// so the host's messages are part of what they check.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST_F(MainWindowTest, FindsControlsOnTheWindowTheModalDialogAndNamedForms) {
  Host& host = window->GetHost();
  EXPECT_EQ(host.Text("fe_UjCsucsX"), "0");

  // A control that only a modal dialog has is found while that dialog is open.
  QDialog dialog(window.get());
  // This checkbox belongs only to the dialog and not to the main window.
  auto* fixing = new TVcXPCheckbox(&dialog);
  fixing->setObjectName("cb_TranszfmRogzites");
  fixing->SetChecked(true);
  bool seen = false;
  // exec() blocks in its own event loop, so the lookup is queued with a zero-delay timer. It then
  // runs inside that loop while the modal dialog is open, and accepts the dialog to end exec().
  QTimer::singleShot(0, &dialog, [&] {
    seen = host.Checked("cb_TranszfmRogzites");
    dialog.accept();
  });
  dialog.exec();
  EXPECT_TRUE(seen);
  // The dialog object still exists after exec() returns, yet the lookup fails: the dialog's
  // controls are found only while it is open.
  EXPECT_EQ(ErrorOf([&] { host.Checked("cb_TranszfmRogzites"); }), "Control not found: cb_TranszfmRogzites")
      << "once the dialog is closed the name means nothing";

  // A prefix names a form of its own, whose controls may share names with
  // the main window's; the form being the window's own dialog changes
  // nothing. The Options dialog made at start-up is one.
  window->f_Beallitas()->Controls().SetColor("cb_CsucsSzin", 0x00123456);
  // The write without a prefix goes to the main window's control. Distinct values in the two forms
  // show which form each read reaches, and the "f_Main." prefix names the main window itself.
  host.SetColor("cb_CsucsSzin", 0x00ABCDEF);
  EXPECT_EQ(host.Color("f_Beallitas.cb_CsucsSzin"), 0x00123456u);
  EXPECT_EQ(host.Color("cb_CsucsSzin"), 0x00ABCDEFu);
  EXPECT_EQ(host.Color("f_Main.cb_CsucsSzin"), 0x00ABCDEFu);
  // f_Import is a separate top-level form. Its own cb_Siktores stays unticked while the write
  // addressed to f_Beallitas ticks only that form's box.
  QWidget import(window.get(), Qt::Window);
  import.setObjectName("f_Import");
  auto* planeBreaking = new TVcXPCheckbox(&import);
  planeBreaking->setObjectName("cb_Siktores");
  planeBreaking->SetChecked(false);
  host.SetChecked("f_Beallitas.cb_Siktores", true);
  EXPECT_FALSE(host.Checked("f_Import.cb_Siktores"));
  EXPECT_TRUE(window->f_Beallitas()->Controls().Checked("cb_Siktores"));

  EXPECT_EQ(ErrorOf([&] { host.Text("fe_NoSuchEdit"); }), "Control not found: fe_NoSuchEdit");
  // A prefixed lookup searches only that form, and f_Import holds only cb_Siktores.
  EXPECT_EQ(ErrorOf([&] { host.Checked("f_Import.cb_HatterSzin"); }), "Control not found: f_Import.cb_HatterSzin");
  // A control that exists but has no table gives a different message from a control that is
  // missing.
  EXPECT_EQ(ErrorOf([&] { host.Table("fe_UjCsucsX"); }), "fe_UjCsucsX has no table");
}

TEST_F(MainWindowTest, AControlFoundBeforeIsFoundAgainOnlyWhileItIsStillTheWindowsOwn) {
  Host& host = window->GetHost();
  // The box is placed on a page control inside the main window, so it counts as the window's own.
  auto* panel = Named<QWidget>("pc_AlakzatAdatai");
  const auto addBox = [&] {
    auto* box = new TVcXPCheckbox(panel);
    box->setObjectName("cb_Proba");
    box->SetChecked(true);
    return box;
  };
  TVcXPCheckbox* box = addBox();
  // Every later lookup must reflect the box's current name, parent and existence, not an earlier
  // finding.
  ASSERT_TRUE(host.Checked("cb_Proba"));

  box->setObjectName("cb_Masik");
  EXPECT_EQ(ErrorOf([&] { host.Checked("cb_Proba"); }), "Control not found: cb_Proba") << "renamed";
  EXPECT_TRUE(host.Checked("cb_Masik"));

  // Moved into a window of its own: that is another form.
  box->setObjectName("cb_Proba");
  ASSERT_TRUE(host.Checked("cb_Proba"));
  // Reparenting the box under a Qt::Window widget makes it part of another form, so the unprefixed
  // name no longer reaches it.
  QWidget own(window.get(), Qt::Window);
  box->setParent(&own);
  EXPECT_EQ(ErrorOf([&] { host.Checked("cb_Proba"); }), "Control not found: cb_Proba") << "in a window of its own";

  // After deletion the name reports not found. A new box then made under the same name is found,
  // and its unticked state shows the read reached the new control.
  delete box;
  EXPECT_EQ(ErrorOf([&] { host.Checked("cb_Proba"); }), "Control not found: cb_Proba") << "gone";
  box = addBox();
  box->SetChecked(false);
  EXPECT_FALSE(host.Checked("cb_Proba")) << "a new control of the name";
}

TEST_F(MainWindowTest, NumbersAreReadWithTheCheckingAccessors) {
  Host& host = window->GetHost();
  Named<TflCustomFlatFloatEdit>("le_Feny1PozX")->setText("abc");
  // Text that is not a number throws ConvertError instead of reading as a default value.
  EXPECT_THROW(host.Value("le_Feny1PozX"), ConvertError);
  host.SetValue("le_Feny1PozX", 2.5);
  EXPECT_EQ(host.Value("le_Feny1PozX"), 2.5);

  Named<TflFlatSpinEdit>("se_AlakFolia")->setText("abc");
  EXPECT_THROW(host.IntValue("se_AlakFolia"), ConvertError);
  Named<TflFlatSpinEdit>("se_AlakFolia")->setText("");
  // An empty spin edit reads as 0, while "abc" throws.
  EXPECT_EQ(host.IntValue("se_AlakFolia"), 0);

  // The element layer editors hold 0 while the solid has no layers.
  UjAlakzatFelvetel(window->State(), host, StartupFirstSolidName);
  // Giving the solid five layers takes the layer editor out of its hold at 0, so the range set
  // next applies.
  window->State().Current().Foliak.resize(5);
  host.SetMinMax("se_CsucsFolia", 0, 3);
  host.SetValue("se_CsucsFolia", 7);
  // With the range set to 0..3, writing 7 reads back as 3.
  EXPECT_EQ(host.IntValue("se_CsucsFolia"), 3) << "a value is kept within the range";
  // An edit that holds only text has no number to read.
  EXPECT_EQ(ErrorOf([&] { host.Value("fe_UjCsucsX"); }), "fe_UjCsucsX has no number");
}

TEST_F(MainWindowTest, WritesFireWhatAProgramWriteFiresAndNoClickHandler) {
  Host& host = window->GetHost();
  int colorChanges = 0, clicks = 0, edits = 0, axes = 0, boxClicks = 0;
  auto* color = Named<TVcOfficeColorButton>("cb_AlakCsucsSzin");
  // Colour changes and clicks are counted separately, so a program write can be told apart from a
  // click.
  color->OnColorChange = [&](QObject*) { ++colorChanges; };
  color->OnClick = [&](QObject*) { ++clicks; };
  Named<TflFlatEdit>("fe_UjCsucsX")->OnChange = [&](QObject*) { ++edits; };
  window->SetHandler("mi_Koord", [&] { ++axes; });
  auto* onlyCurrent = Named<TVcXPCheckbox>("cb_CsakAktivLathato");
  onlyCurrent->OnClick = [&](QObject*) { ++boxClicks; };

  host.SetColor("cb_AlakCsucsSzin", 0x000000FF);
  // The second write of the same colour must fire nothing, so colorChanges stays at 1.
  host.SetColor("cb_AlakCsucsSzin", 0x000000FF);
  host.SetText("fe_UjCsucsX", "A");
  // Unticking the menu item changes only its check state; the handler set for it does not run.
  host.SetChecked("mi_Koord", false);
  host.SetChecked("cb_CsakAktivLathato", true);

  EXPECT_EQ(colorChanges, 1) << "a new colour fires once, the same colour nothing";
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(edits, 1);
  EXPECT_EQ(axes, 0) << "ticking a menu item runs no command";
  EXPECT_FALSE(host.Checked("mi_Koord"));
  EXPECT_EQ(boxClicks, 0);
  EXPECT_TRUE(host.Checked("cb_CsakAktivLathato"));

  // The projection routines run the menu commands' handlers.
  int perspective = 0;
  window->SetHandler("mi_Perspektiv", [&] { ++perspective; });
  // Perspektiv runs the handler set for mi_Perspektiv. Ortogonalis has no handler set, so it does
  // nothing and does not throw.
  host.Perspektiv();
  host.Ortogonalis();  // no handler yet: nothing
  EXPECT_EQ(perspective, 1);
}

TEST_F(MainWindowTest, ClosingTheToolDialogsClosesTheOpenConstructionDialog) {
  QWidget dual;
  dual.setObjectName("f_Dualis");
  dual.show();
  QWidget other;
  other.setObjectName("f_Beallitas");
  other.show();
  // Both widgets are top-level. Only the one named f_Dualis is closed, and f_Beallitas stays
  // shown.
  window->GetHost().CloseToolDialogs();
  EXPECT_FALSE(dual.isVisible());
  EXPECT_TRUE(other.isVisible());
}

TEST_F(MainWindowTest, StoppingTheAnimationStopsTheTimerAndRestoresPlay) {
  Host& host = window->GetHost();
  host.SetAnimTimerInterval(10);
  host.SetAnimTimerEnabled(true);
  // A running timer together with the "Pause" text sets up playback; AnimacioStop must stop the
  // timer, restore the "Play Animation" text and clear AnimElokeszitve.
  host.SetText("mi_AnimacioStart", "Pause Animation");
  window->State().AnimElokeszitve = true;
  host.AnimacioStop();
  EXPECT_FALSE(host.AnimTimerEnabled());
  EXPECT_EQ(host.Text("mi_AnimacioStart"), "Play Animation");
  EXPECT_FALSE(window->State().AnimElokeszitve);
}

TEST_F(MainWindowTest, PicturesAreSetByTheirToolBarImageIndex) {
  Host& host = window->GetHost();
  auto* play = window->findChild<QAction*>("tb_Play");
  ASSERT_NE(play, nullptr);
  const auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
  host.SetImageIndex("tb_Play", 23);
  EXPECT_EQ(picture(play->icon()), picture(ToolBarImage(23)));
  // Images 23 and 21 differ, so matching one and not the other shows the icon really changed. An
  // unknown index throws a message that carries the number.
  EXPECT_NE(picture(play->icon()), picture(ToolBarImage(21)));
  host.SetImageIndex("tb_Play", 21);
  EXPECT_EQ(picture(play->icon()), picture(ToolBarImage(21)));
  EXPECT_EQ(ErrorOf([&] { host.SetImageIndex("tb_Play", 99); }), "No tool-bar image 99");
}

TEST_F(MainWindowTest, StatusPanelsAreAddressedByNumber) {
  Host& host = window->GetHost();
  // Panels are addressed as sb_Info.N, and SetStatusText writes panel 1; there is no panel 2.
  host.SetText("sb_Info.0", "ADD NEW VERTEX");
  host.SetStatusText("Specify Point Size");
  EXPECT_EQ(window->sb_Info().PanelAt(0).Text, "ADD NEW VERTEX");
  EXPECT_EQ(host.Text("sb_Info.1"), "Specify Point Size");
  EXPECT_EQ(ErrorOf([&] { host.SetText("sb_Info.2", "x"); }), "Control not found: sb_Info.2");
}

TEST_F(MainWindowTest, LightControlsAreFilledFromTheLightRecords) {
  Host& host = window->GetHost();
  window->State().Feny2.Z = -12.5f;
  // FenyVezerlokFeltoltese copies Feny2.Z into le_Feny2PozZ; -12.5 converts exactly, so comparing
  // for equality holds.
  host.FenyVezerlokFeltoltese();
  EXPECT_EQ(host.Value("le_Feny2PozZ"), -12.5);
}

TEST_F(MainWindowTest, CommandsRunInsideTheCommandWrapper) {
  std::vector<std::string> reported;
  // The first reporter collects messages into a local vector. The ordinary exception is reported
  // with a full stop added, SilentAbort is reported not at all, and the observer runs after each
  // command, failing ones included.
  SetErrorReporter([&](const std::string& message) { reported.push_back(message); });
  int observed = 0;
  window->SetCommandObserver([&] { ++observed; });
  window->SetHandler("mi_UjProject", [] { throw std::runtime_error("Cannot create the project"); });
  window->SetHandler("mi_UjAlakzat", [] { throw SilentAbort(); });
  window->Action("mi_UjProject")->trigger();
  window->Action("mi_UjAlakzat")->trigger();
  // Replaces the reporter, whose capture refers to this test's local vector, with one that fails
  // on any later error.
  SetErrorReporter([](const std::string& message) { ADD_FAILURE() << "Error reported: " << message; });
  EXPECT_EQ(reported, std::vector<std::string>{"Cannot create the project."}) << "a cancel is silent";
  EXPECT_EQ(observed, 2) << "the state is reported after each command";
  // Setting a handler for an unknown item name throws std::invalid_argument.
  EXPECT_THROW(window->SetHandler("mi_NoSuchItem", [] {}), std::invalid_argument);
}

TEST_F(MainWindowTest, FileDialogsRunWithTheirSettingsAndKeepTheChoice) {
  Host& host = window->GetHost();
  // The returned reference is state the host keeps for "SPD"; what is set here is what the dialog
  // opens with.
  FileDialogState& pictures = host.FileDialog("SPD");
  pictures.InitialDir = "/tmp/pictures";
  pictures.FileName = "cube";
  TFileDialogSettings seen;
  FileDialogKind kind{};
  // The stub records the kind and settings it is asked for, writes a choice into them and returns
  // true, as an accepted dialog would.
  SetFileDialogService([&](FileDialogKind asked, TFileDialogSettings& settings) {
    kind = asked;
    seen = settings;
    settings.FileName = "/tmp/pictures/cube.bmp";
    settings.FilterIndex = 2;
    return true;
  });
  EXPECT_TRUE(host.ExecuteFileDialog("SPD"));
  // This stub changes the file name but returns false, and the host must not copy the name back.
  SetFileDialogService([](FileDialogKind, TFileDialogSettings& settings) {
    settings.FileName = "/elsewhere/x.jpg";
    return false;
  });
  EXPECT_FALSE(host.ExecuteFileDialog("SPD")) << "a cancel";
  // Unsets the stub, whose captures refer to this test's locals.
  SetFileDialogService(nullptr);

  EXPECT_EQ(kind, FileDialogKind::SavePicture);
  EXPECT_EQ(seen.Title, "Save Model as Image");
  EXPECT_EQ(seen.DefaultExt, "jpg");
  EXPECT_EQ(seen.InitialDir, "/tmp/pictures");
  EXPECT_EQ(seen.FileName, "cube");
  EXPECT_TRUE(seen.Options & ofOverwritePrompt);
  EXPECT_EQ(seen.HelpContext, 55);
  EXPECT_EQ(pictures.FileName, "/tmp/pictures/cube.bmp") << "kept from the choice, not from the cancel";
  EXPECT_EQ(pictures.FilterIndex, 2);
}

TEST_F(MainWindowTest, InputsGoThroughTheProgramsInputServices) {
  Host& host = window->GetHost();
  // The stub answers with the prompt, a space and the default, or returns nullopt when the caption
  // is "Cancelled".
  SetInputDialogService([](const InputRequest& request) -> std::optional<std::string> {
    if (request.Caption == "Cancelled") return std::nullopt;
    return request.Prompt + " " + request.Default;
  });
  std::string label = "A";
  EXPECT_EQ(host.InputBox("New Solid", "Name:", "Solid #2"), "Name: Solid #2");
  // On a cancel, InputBox returns the default; InputQuery returns false and leaves the label
  // unchanged.
  EXPECT_EQ(host.InputBox("Cancelled", "Name:", "Solid #2"), "Solid #2");
  EXPECT_TRUE(host.InputQuery("Edit Label", "Label:", label));
  EXPECT_EQ(label, "Label: A");
  EXPECT_FALSE(host.InputQuery("Cancelled", "Label:", label));
  EXPECT_EQ(label, "Label: A");
  SetInputDialogService(nullptr);
}

}  // namespace
