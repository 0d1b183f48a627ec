// The help set's walk through a first solid: found from the contents and
// the keyword index, and every menu command it tells the newcomer to
// choose is one the main menu has, under that caption.
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "main/window/MenuTables.h"
#include "platform/HelpService.h"

namespace {

const QString kHelp = VEXOR_HELP_DIR;
const QString kWalk = "first-solid.html";

QString Read(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

// "File > Export > ..." paths of the main menu, as the help pages write
// them (without the accelerator marks).
std::set<QString> MainMenuPaths() {
  std::set<QString> paths;
  QStringList open;
  for (const MenuRow& row : MainMenuRows()) {
    if (!row.Caption) continue;
    open = open.mid(0, row.Depth);
    open << QString(row.Caption).remove('&');
    paths.insert(open.join(" > "));
  }
  return paths;
}

TEST(FirstSolidHelp, IsInTheContentsAndTheIndexAndNamesRealMenuCommands) {
  const HelpSet set = HelpSet::Load(kHelp);
  ASSERT_TRUE(set.Valid());
  EXPECT_TRUE(Read(set.ContentsPage()).contains("href=\"" + kWalk + "\""));
  EXPECT_TRUE(std::ranges::any_of(set.Keywords(), [](const auto& keyword) { return keyword.second == kWalk; }));

  const std::set<QString> menu = MainMenuPaths();
  ASSERT_TRUE(menu.contains("File > Export > Stereo Lithography Text (*.stl)"));
  const QRegularExpression command("<b>([^<]*&gt;[^<]*)</b>");
  int commands = 0;
  for (auto it = command.globalMatch(Read(kHelp + "/" + kWalk)); it.hasNext(); ++commands) {
    const QString path = it.next().captured(1).replace("&gt;", ">");
    EXPECT_TRUE(menu.contains(path)) << path.toStdString();
  }
  EXPECT_GE(commands, 5);
}

}  // namespace
