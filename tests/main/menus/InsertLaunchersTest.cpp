// The Insert menu's and Tools' dialog launchers: the animation stopped where
// each must stop it, the three "Not Enough Data" refusals, the dialogs made
// modal or modeless; and, through the window, the open tool dialogs found,
// written and closed by the Host.
#include <QApplication>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "constructions/dual/DualSolidDialog.h"
#include "fixtures/FakeHost.h"
#include "fixtures/model/GeometryFixtures.h"
#include "main/commands/InsertLaunchers.h"
#include "model/tables/TableFilling.h"
#include "tests/main/MainWindowFixture.h"

namespace {

// The project's dual-open flag seen by each edit-lock evaluation.
class LauncherHost : public FakeHost {
 public:
  // The host holds a reference to the project rather than a copy, so each lock call sees
  // DualisNyitva as the launcher has set it at that moment; the state must outlive the host.
  explicit LauncherHost(const ProjectState& state) : state_(state) { UseDefaultSettings(); }
  // Runs the fake host's own handling first, then adds "lock while dual open" only if DualisNyitva
  // is already true. The expected list therefore shows whether the dual launcher set the flag
  // before it asked for the lock.
  void SzerkesztesZarolas() override {
    FakeHost::SzerkesztesZarolas();
    if (state_.DualisNyitva) Calls.push_back("lock while dual open");
  }

 private:
  const ProjectState& state_;
};

// Closes each construction dialog as soon as it shows, noting it in the
// host's calls.
class DialogCloser {
 public:
  // The timer fires every 10 ms, and it also fires inside the event loop a dialog runs while a
  // launcher waits. That lets a blocking dialog be closed so the launcher can return.
  explicit DialogCloser(FakeHost& host) : host_(host) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { CloseShown(); });
    timer_.start(10);
  }
  // Only visible top-level widgets whose object name starts with "f_" are closed. Each close is
  // noted as "dialog <name>" in the same call list as the host's own calls, so its place in the
  // order can be checked.
  void CloseShown() {
    for (QWidget* form : QApplication::topLevelWidgets())
      if (form->objectName().startsWith("f_") && form->isVisible()) {
        host_.Calls.push_back("dialog " + form->objectName().toStdString());
        form->close();
      }
  }

 private:
  FakeHost& host_;
  QTimer timer_;
};

// Gives a solid with no faces and count vertices on the x axis at x = 0, 1, ..., count-1. For
// example, Vertices(2) gives (0,0,0) and (1,0,0).
tAlakzat Vertices(int count) {
  tAlakzat solid;
  for (int i = 0; i < count; ++i) solid.Csucsok.push_back(fixtures::PlainVertex(static_cast<float>(i), 0, 0));
  return solid;
}

// Keeps AlakzatSzam in step with the vector and makes the first solid current, or -1 when the list
// is empty.
void SetProject(ProjectState& state, std::vector<tAlakzat> solids) {
  state.Alakzatok = std::move(solids);
  state.AlakzatSzam = static_cast<int>(state.Alakzatok.size());
  state.AktAlakzat = state.AlakzatSzam > 0 ? 0 : -1;
}

using Launcher = std::function<void(ProjectState&, Host&)>;

// Each launcher wraps one menu handler and passes null for its remaining arguments, so every case
// is called the same way.
const Launcher kRevolution = [](ProjectState& s, Host& h) { mi_ForgastestClick(s, h, nullptr, nullptr); };
const Launcher kVertexOnLine = [](ProjectState& s, Host& h) { mi_KetCsucsraHarmadikCsucsClick(s, h, nullptr); };
const Launcher kDual = [](ProjectState& s, Host& h) { mi_DualisClick(s, h, nullptr, nullptr); };
// The dialog's column widths go to a settings file of the test's.
const QTemporaryDir kSettingsDir;
// A store is built on the same temporary file at each call. Widths written by the dialog therefore
// end up in the file that is checked after the loop.
const Launcher kTransformations = [](ProjectState& s, Host& h) {
  RegistryStore settings(kSettingsDir.filePath("registry.ini").toStdString());
  mi_TranszformaciokClick(s, h, settings, nullptr, nullptr, nullptr);
};
const Launcher kAutoLabelling = [](ProjectState& s, Host& h) { mi_AutoCimkezesClick(s, h, nullptr); };
const Launcher kFromProject = [](ProjectState& s, Host& h) { mi_AlakzatBeszurasProjectbolClick(s, h, nullptr); };

TEST(InsertLaunchers, StopMessageOrDialogPerCommandAndProject) {
  const std::string kMessage = "UzenetAblak";
  const struct Case {
    const char* what;
    Launcher launch;
    std::vector<tAlakzat> project;
    std::vector<std::string> expected;  // stops, messages and dialogs in order
    std::string message;
  } cases[] = {
      {"revolution, empty project", kRevolution, {}, {"AnimacioStop", "dialog f_Forgastest"}, ""},
      {"vertex, one vertex", kVertexOnLine, {Vertices(1)}, {"AnimacioStop", kMessage},
       "There aren't Enough Vertices in the Solid!"},
      {"vertex, two vertices", kVertexOnLine, {Vertices(2)}, {"AnimacioStop", "dialog f_KulsoCsucs"}, ""},
      {"dual, no face anywhere", kDual, {Vertices(4), Vertices(3)}, {kMessage},
       "There aren't Enough Vertices and Faces in the Solid!"},
      {"dual, faces only in a solid not current", kDual, {Vertices(4), fixtures::Cube()},
       {"AnimacioStop", "lock while dual open", "dialog f_Dualis"}, ""},
      {"transformations, no vertex anywhere", kTransformations, {tAlakzat{}, tAlakzat{}}, {"AnimacioStop", kMessage},
       "There aren't any Vertices in the Project!"},
      {"transformations, vertices in the second solid", kTransformations, {tAlakzat{}, Vertices(1)},
       {"AnimacioStop", "dialog f_Transzformacio"}, ""},
      {"automatic labelling", kAutoLabelling, {fixtures::Cube()}, {"AnimacioStop", "dialog f_AutoCimkezes"}, ""},
      {"solids from a project file", kFromProject, {}, {"dialog f_AlakzatProjectbol"}, ""},
  };
  // Each case gets a fresh state, host and closer, so no calls, messages or open dialogs carry
  // over from the case before.
  for (const Case& c : cases) {
    ProjectState state;
    SetProject(state, c.project);
    LauncherHost host(state);
    DialogCloser closer(host);
    c.launch(state, host);
    // A dialog that does not block returns control before the timer can fire, so this direct call
    // is what closes it.
    closer.CloseShown();  // the modeless one
    // Destroys any widgets already scheduled for deletion now. Otherwise they could still be among
    // the top-level widgets during the next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<std::string> seen;
    // Only stops, the message call, dialog notes and lock notes are compared, and other host calls
    // are dropped. For the dual case with faces only in the second solid, that leaves the stop,
    // then the lock, then the dialog.
    for (const std::string& call : host.Calls)
      if (call == "AnimacioStop" || call == kMessage || call.starts_with("dialog ") || call.starts_with("lock "))
        seen.push_back(call);
    EXPECT_EQ(seen, c.expected) << c.what;
    // Cases without a refusal must show no message at all; the continue skips the message and
    // solid count checks.
    if (c.message.empty()) {
      EXPECT_TRUE(host.Messages.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(host.Messages.size(), 1u) << c.what;
    const FakeHost::Message& m = host.Messages[0];
    EXPECT_EQ(m.Text, c.message);
    EXPECT_EQ(m.Caption, "Not Enough Data");
    EXPECT_EQ(m.Type, MsgDlgType::Warning);
    EXPECT_EQ(m.Buttons, MsgDlgButtons{mbOK});
    EXPECT_EQ(m.Captions, std::vector<std::string>{"OK"});
    // A refusal leaves the solid count equal to the case's project size, so no solid is added or
    // removed.
    EXPECT_EQ(state.AlakzatSzam, static_cast<int>(c.project.size())) << c.what;
  }
  // The Transformations dialog kept its column widths in the settings file.
  QFile settings(kSettingsDir.filePath("registry.ini"));
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  const QByteArray text = settings.readAll();
  // Five keys, Transzformaciok[0] to Transzformaciok[4], each in quotes as they appear in the
  // file.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(text.contains("\"Transzformaciok[" + QByteArray::number(i) + "]\""));
}

class ToolDialogsInTheWindow : public MainWindowTest {
 protected:
  // Loads one cube, fills the views from it and runs MenukEngedelyezese, so the menu states match
  // the loaded project before any handler runs.
  void SetUp() override {
    MainWindowTest::SetUp();
    ProjectState& state = window->State();
    state.Alakzatok = {fixtures::Cube()};
    state.AlakzatSzam = 1;
    state.AktAlakzat = 0;
    LoadProjectViews(state, window->GetHost());
    window->GetHost().MenukEngedelyezese();
  }
  // Lists every visible top-level widget with exactly this name; more than one entry means a
  // second copy was opened.
  static std::vector<QWidget*> Forms(const char* name) {
    std::vector<QWidget*> forms;
    for (QWidget* form : QApplication::topLevelWidgets())
      if (form->objectName() == name && form->isVisible()) forms.push_back(form);
    return forms;
  }
};

TEST_F(ToolDialogsInTheWindow, TheDualDialogIsReachedByNameLocksTheProjectAndClosesThroughTheHost) {
  Host& host = window->GetHost();
  bool checked = false;
  // Queued before RunHandler, so the checks run from the event loop the handler waits in while the
  // dual dialog is open. CloseToolDialogs there lets the handler return, and checked proves the
  // lambda actually ran.
  QTimer::singleShot(0, [&] {
    Tf_Dualis* dual = OpenDualDialog();
    ASSERT_NE(dual, nullptr);
    EXPECT_TRUE(window->State().DualisNyitva);
    EXPECT_FALSE(host.Enabled("mi_Transzformaciok")) << "the edit lock holds while it is open";
    // The host reaches controls by "form.control" paths; reading the widgets back shows it found
    // the open dialog by name.
    host.SetText("f_Dualis.sb_Dualis", "Specify the Radius of the Sphere!");
    EXPECT_EQ(dual->sb_Dualis->currentMessage(), "Specify the Radius of the Sphere!");
    host.SetText("f_Dualis.l_Hiba", "Error");
    EXPECT_EQ(dual->l_Hiba->text(), "Error");
    EXPECT_EQ(host.Value("f_Dualis.se_GombSugar"), 2.0);
    host.CloseToolDialogs();
    checked = true;
  });
  window->RunHandler("mi_Dualis");
  EXPECT_TRUE(checked);
  // After closing through the host, no visible f_Dualis remains, the lookup gives null, the flag
  // is cleared and the lock is released.
  EXPECT_TRUE(Forms("f_Dualis").empty());
  EXPECT_EQ(OpenDualDialog(), nullptr);
  EXPECT_FALSE(window->State().DualisNyitva);
  EXPECT_TRUE(host.Enabled("mi_Transzformaciok"));
}

TEST_F(ToolDialogsInTheWindow, InsertVertexWhileOpenBringsTheOpenOneForward) {
  window->RunHandler("mi_KetCsucsraHarmadikCsucs");
  ASSERT_EQ(Forms("f_KulsoCsucs").size(), 1u);
  QWidget* first = Forms("f_KulsoCsucs")[0];
  EXPECT_TRUE(window->State().KulsoCsucsNyitva);
  // Activating the main window first means the second run must raise the dialog, not find it
  // already active.
  window->activateWindow();
  window->RunHandler("mi_KetCsucsraHarmadikCsucs");
  // The second run reuses the first widget: the list holds exactly that one.
  ASSERT_EQ(Forms("f_KulsoCsucs"), std::vector<QWidget*>{first});
  EXPECT_TRUE(QTest::qWaitForWindowActive(first));
  window->GetHost().CloseToolDialogs();
  EXPECT_TRUE(Forms("f_KulsoCsucs").empty());
  EXPECT_FALSE(window->State().KulsoCsucsNyitva);
}

}  // namespace
