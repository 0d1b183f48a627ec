/*
 * Checks how RunCommand handles what a command throws. A SilentAbort ends the command with no
 * report. Any other exception reaches the error reporter as one message ending in a full stop. The
 * cursor the command set is put back afterwards. The fixture routes every report into the reports
 * vector and removes the reporter after each test.
 */
#include <QApplication>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/Application.h"
#include "platform/CommandWrapper.h"
#include "platform/ScreenCursor.h"
#include "platform/core/SilentAbort.h"

namespace {

class CommandWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetErrorReporter([this](const std::string& m) { reports.push_back(m); });
  }
  void TearDown() override { SetErrorReporter(nullptr); }
  std::vector<std::string> reports;
};

TEST_F(CommandWrapperTest, SilentAbortIsSwallowedWithoutAMessage) {
  RunCommand([] { throw SilentAbort(); });
  EXPECT_TRUE(reports.empty());
}

// "I/O error 32" gets a full stop added, "Disk full." keeps its single one, and a thrown int,
// which is no std::exception, is reported as "Unknown error.".
TEST_F(CommandWrapperTest, OtherExceptionsAreReportedWithAFullStop) {
  RunCommand([] { throw std::runtime_error("I/O error 32"); });
  RunCommand([] { throw std::runtime_error("Disk full."); });
  RunCommand([] { throw 42; });
  EXPECT_EQ(reports, (std::vector<std::string>{"I/O error 32.", "Disk full.", "Unknown error."}));
}

// A throw leaves no busy cursor or Qt override behind. When the command succeeds, the hourglass
// that was up before the call is shown again, even though the command set crDefault.
TEST_F(CommandWrapperTest, TheBusyCursorIsTakenBack) {
  RunCommand([] {
    SetScreenCursor(crHourGlass);
    throw std::runtime_error("failed");
  });
  EXPECT_EQ(ScreenCursor(), crDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  SetScreenCursor(crHourGlass);
  RunCommand([] { SetScreenCursor(crDefault); });
  EXPECT_EQ(ScreenCursor(), crHourGlass);
  // Resets the cursor so later tests start with no override.
  SetScreenCursor(crDefault);
}

}  // namespace

// The Application object is built before the tests run, because the cursor checks use
// QApplication's override cursor.
int main(int argc, char** argv) {
  Application app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
