// Enter and Esc in the dialogs where users found them doing nothing:
// Options, Insert Vertex and Insert Rotational Solid, on the real program,
// read from the test state file.
#include <QJsonObject>

#include <gtest/gtest.h>

#include "tests/e2e/UserSteps.h"

namespace {

class DialogKeys : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(program_.Start()) << "the program shows its main window"; }

  bool Open(const char* menu, const char* item, const char* dialog) {
    return ChooseMenuItem(program_, menu, item) && program_.WaitForWindow(dialog);
  }
  // The key closes the dialog: the main window is active again, with `solids` solids.
  bool Closes(const char* key, int solids) {
    return program_.Keys({key}) && program_.WaitForState([&](const QJsonObject& state) {
      return state["window"] == "f_Main" && program_.Solids().size() == solids;
    });
  }

  ProgramDriver program_;
};

TEST_F(DialogKeys, EnterAndEscAnswerOptionsInsertVertexAndInsertRotationalSolid) {
  const QString file = program_.Path("cube.vxr");
  ASSERT_TRUE(WriteProject(file, {DrawableCube("Cube", -1, -1, -1, 2, 0x00FF0000)}));
  ASSERT_TRUE(InsertSolidsFromProject(program_, file, 1));

  ASSERT_TRUE(Open("alt+t", "mi_Beallitasok", "f_Beallitas"));
  EXPECT_TRUE(Closes("Return", 1)) << "Enter is OK";
  ASSERT_TRUE(Open("alt+t", "mi_Beallitasok", "f_Beallitas"));
  EXPECT_TRUE(Closes("Escape", 1)) << "Esc is Cancel";

  // The cube's vertices 1 and 2, halfway: Enter inserts, the dialog stays.
  ASSERT_TRUE(Open("alt+i", "mi_KetCsucsraHarmadikCsucs", "f_KulsoCsucs"));
  ASSERT_TRUE(TypeInto(program_, "se_A", "1"));
  ASSERT_TRUE(TypeInto(program_, "se_B", "2"));
  ASSERT_TRUE(TypeInto(program_, "fe_Arany", "0.5"));
  ASSERT_TRUE(program_.Keys({"Return"}));
  EXPECT_TRUE(program_.WaitForState([&](const QJsonObject&) { return RowCount(program_, "sg_Csucsok") == 8 + 1 + 1; }))
      << "Enter inserts a ninth vertex";
  EXPECT_TRUE(Closes("Escape", 1)) << "Esc closes Insert Vertex";

  ASSERT_TRUE(Open("alt+i", "mi_Forgastest", "f_Forgastest"));
  EXPECT_TRUE(Closes("Escape", 1)) << "Esc closes without inserting";
  ASSERT_TRUE(Open("alt+i", "mi_Forgastest", "f_Forgastest"));
  EXPECT_TRUE(Closes("Return", 2)) << "Enter inserts the solid and closes";
}

}  // namespace
