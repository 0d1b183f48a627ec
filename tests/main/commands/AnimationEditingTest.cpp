/*
 * Tests the Edit Animations command against a FakeHost, a fresh ProjectState and a registry file
 * in a temporary folder. Solid builds test solids with a chosen number of vertices and animation
 * steps, SetProject installs them, and Launch calls mi_AnimacioBeallitasClick while
 * RunOnModalDialog waits for the modal Tf_Animacio and drives it. The cases check that a running
 * animation stops before the dialog opens, that a project without vertices gets a message instead,
 * and that the interval chosen in the dialog takes effect at the next Play.
 */
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "constructions/animation/AnimationDialog.h"
#include "fixtures/FakeHost.h"
#include "main/commands/AnimationEditing.h"
#include "main/commands/AnimationPlayback.h"
#include "tests/support/gui/ModalDialogRun.h"

namespace {

// Each step moves along X to 2 by 1 per tick; AnimAllapotok gets one state per step.
tAlakzat Solid(const char* name, int vertices, int steps) {
  tAlakzat a;
  a.Nev = name;
  a.Csucsok.resize(static_cast<std::size_t>(vertices));
  for (int i = 0; i < steps; ++i) {
    tAnimLepes l;
    l.Tipus = AnimTranslateX;
    l.Veg = 2;
    l.Novekmeny = 1;
    a.AnimLepesek.push_back(l);
  }
  a.AnimAllapotok.resize(a.AnimLepesek.size());
  return a;
}

class EditAnimations : public testing::Test {
 protected:
  void SetProject(std::vector<tAlakzat> solids) {
    state.Alakzatok = std::move(solids);
    // AlakzatSzam is kept equal to the vector's size, and solid 0 is made current.
    state.AlakzatSzam = static_cast<int>(state.Alakzatok.size());
    state.AktAlakzat = 0;
  }

  // Runs `inDialog` on the Animations dialog once it is the open modal
  // window (the launcher is blocked in it meanwhile); false when none opened.
  bool Launch(std::function<void(Tf_Animacio&)> inDialog) {
    return RunOnModalDialog<Tf_Animacio>(
        [this] { mi_AnimacioBeallitasClick(state, host, registry, nullptr, nullptr); }, inDialog);
  }

  ProjectState state;
  FakeHost host;
  QTemporaryDir folder;
  // Declared after folder: members are built in declaration order, so the folder exists when its
  // file path is taken.
  RegistryStore registry{folder.filePath("registry.ini").toStdString()};
};

TEST_F(EditAnimations, StopsTheRunThenOpensTheDialogModally) {
  // Only the second solid has vertices, and that is enough for the dialog to open.
  SetProject({Solid("Empty", 0, 0), Solid("Box", 8, 1)});
  mi_AnimacioStartClick(state, host);
  // One tick prepares the run, so there is a run to stop.
  AnimTimerTimer(state, host);
  ASSERT_TRUE(state.AnimElokeszitve);
  bool stoppedBeforeOpening = false;
  EXPECT_TRUE(Launch([&](Tf_Animacio& d) {
    stoppedBeforeOpening = !state.AnimElokeszitve && !host.AnimTimerEnabled();
    EXPECT_EQ(d.objectName(), "f_Animacio");
    EXPECT_TRUE(d.isModal());
    d.close();
  }));
  EXPECT_TRUE(stoppedBeforeOpening);
  EXPECT_EQ(host.ControlNamed("mi_AnimacioStart").Text, "Play Animation");
  // Stopping put the solid's step state back at 0.
  EXPECT_EQ(state.Alakzatok[1].AnimAllapotok[0].Eltolas[0], 0.0f);
  EXPECT_TRUE(state.Modositott);
}

TEST_F(EditAnimations, AProjectWithoutVerticesGetsTheMessageAndNoDialog) {
  // Both a project with no solids and one whose solids have zero vertices count as having no
  // vertices.
  for (std::vector<tAlakzat> solids : {std::vector<tAlakzat>{}, std::vector<tAlakzat>{Solid("A", 0, 0), Solid("B", 0, 0)}}) {
    SetProject(solids);
    host.Messages.clear();
    EXPECT_FALSE(Launch([](Tf_Animacio& d) { d.close(); }));
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, "There aren't any Vertices in the Project");
    EXPECT_EQ(host.Messages[0].Caption, "Not Enough Data");
    EXPECT_EQ(host.Messages[0].Captions, std::vector<std::string>{"OK"});
    EXPECT_FALSE(state.Modositott);
  }
}

TEST_F(EditAnimations, TheIntervalChosenIsUsedFromTheNextPlayOn) {
  SetProject({Solid("Box", 8, 1)});
  mi_AnimacioStartClick(state, host);
  // The interval is 10 ms before the dialog.
  ASSERT_EQ(host.TimerInterval, 10);
  EXPECT_TRUE(Launch([](Tf_Animacio& d) {
    d.se_LepesIntervall->setFocus();
    d.se_LepesIntervall->selectAll();
    QTest::keyClicks(d.se_LepesIntervall, "40");
    QTest::mouseClick(d.b_Bezaras, Qt::LeftButton, {}, d.b_Bezaras->rect().center());
  }));
  EXPECT_EQ(state.AnimLepesIntervallum, 40);
  // The dialog stopped the run, so the new interval waits for the next Play.
  EXPECT_FALSE(host.AnimTimerEnabled());
  mi_AnimacioStartClick(state, host);
  EXPECT_EQ(host.TimerInterval, 40);
  EXPECT_TRUE(host.AnimTimerEnabled());
}

}  // namespace
