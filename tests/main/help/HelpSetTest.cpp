#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <set>

#include "platform/HelpService.h"

namespace {

const QString kHelp = VEXOR_HELP_DIR;

QString Read(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

// The help context numbers of the main window's controls and menu items
// and of the Options pages.
const int kContexts[] = {1,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,  19,  20,  21,  22,  23,
                         24, 25, 47, 48, 49, 50, 51, 53, 55, 56, 57, 58, 59, 60, 61,  62,  63,  64,  65,  66,
                         67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 84, 86, 87,  88,  89,  90,  91,  92,
                         93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 106, 107};

TEST(HelpSet, EveryContextNumberHasAPageWithItsTopic) {
  const HelpSet set = HelpSet::Load(kHelp);
  ASSERT_TRUE(set.Valid());
  std::set<QString> pages;
  for (const int context : kContexts) {
    SCOPED_TRACE(context);
    const QString page = set.PageOf(context);
    ASSERT_FALSE(page.isEmpty());
    ASSERT_TRUE(QFileInfo(page).isFile()) << page.toStdString();
    const QString text = Read(page);
    // A title, and text beyond it: a page that says something.
    const qsizetype title = text.indexOf("</h1>");
    ASSERT_GT(title, 0);
    QString body = text.mid(title);
    body.remove(QRegularExpression("<[^>]*>"));
    EXPECT_GE(body.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).size(), 30);
    pages.insert(page);
  }
  EXPECT_EQ(set.PageOf(17), kHelp + "/vertices-page.html");
  EXPECT_EQ(set.PageOf(56), kHelp + "/open-project.html");
  EXPECT_EQ(set.PageOf(2), QString());
  // Numbers the program does not use have no page.
  EXPECT_EQ(set.Contexts().size(), std::size(kContexts));
  // Each context its own page: F1 never lands on a page about something else.
  EXPECT_EQ(pages.size(), std::size(kContexts));
}

// The Open Solid and Save Solid dialogs share their numbers with the camera
// and projection mode menus: F1 in the dialog shows the dialog's own page,
// and a dialog without a page of its own shows its number's page.
TEST(HelpSet, AFileDialogSharingItsNumberHasItsOwnPage) {
  const HelpSet set = HelpSet::Load(kHelp);
  const struct {
    int context;
    HelpAsker asker;
    const char* page;
    const char* title;
  } cases[] = {
      {49, HelpAsker::Control, "camera-mode.html", "Camera mode"},
      {49, HelpAsker::FileDialog, "open-solid-dialog.html", "The Open Solid dialog"},
      {50, HelpAsker::Control, "projection-mode.html", "Projection mode"},
      {50, HelpAsker::FileDialog, "save-solid-dialog.html", "The Save Solid dialog"},
      {47, HelpAsker::FileDialog, "open-project-dialog.html", "The Open Project dialog"},
      {17, HelpAsker::FileDialog, "vertices-page.html", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    const QString page = set.PageOf(c.context, c.asker);
    EXPECT_EQ(page, kHelp + "/" + c.page);
    if (c.title) {
      EXPECT_TRUE(Read(page).contains(QString("<h1>") + c.title + "</h1>"));
    }
  }
  // No page speaks of two subjects.
  for (const QString& name : QDir(kHelp).entryList({"*.html"}, QDir::Files))
    EXPECT_FALSE(Read(kHelp + "/" + name).contains(QRegularExpression("<h1>[^<]*;"))) << name.toStdString();
}

TEST(HelpSet, EveryLinkAndKeywordLeadsToAPageOfTheSet) {
  const HelpSet set = HelpSet::Load(kHelp);
  const QRegularExpression link(R"re(href="([^"]*)")re");
  const QStringList files = QDir(kHelp).entryList({"*.html"}, QDir::Files);
  ASSERT_GT(files.size(), 70);
  std::set<QString> linked;
  for (const QString& name : files) {
    const QString text = Read(kHelp + "/" + name);
    for (auto it = link.globalMatch(text); it.hasNext();) {
      const QString target = it.next().captured(1);
      ASSERT_FALSE(target.startsWith("http") || target.startsWith("mailto")) << "the set stays offline";
      const QString file = target.section('#', 0, 0);
      EXPECT_TRUE(QFileInfo(kHelp + "/" + file).isFile()) << name.toStdString() << " -> " << target.toStdString();
      linked.insert(file);
    }
  }
  // Every page can be reached by a link.
  for (const QString& name : files) {
    if (name != "index.html") {
      EXPECT_TRUE(linked.contains(name)) << name.toStdString();
    }
  }
  ASSERT_GT(set.Keywords().size(), 100u);
  for (const auto& [keyword, page] : set.Keywords())
    EXPECT_TRUE(QFileInfo(kHelp + "/" + page).isFile()) << keyword.toStdString();
}

}  // namespace
