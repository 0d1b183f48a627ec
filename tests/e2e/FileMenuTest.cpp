// The File menu as a new user drives it: menu items clicked, names typed
// into the program's own file dialogs and its input query, the results read
// from the program's state file, from the files it wrote and from the
// screen.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "tests/e2e/UserSteps.h"

namespace {

// What every named control of the main window shows: its text and tick.
// Whether it is enabled is left out: the light position editors follow the
// headlight tick only once a file was read.
std::map<std::string, std::string> Fields(const QJsonObject& state) {
  std::map<std::string, std::string> fields;
  for (const QJsonValue& control : state["controls"].toArray())
    fields[control["name"].toString().toStdString()] =
        (control["text"].toString() + (control["checked"].toBool() ? " [x]" : "")).toStdString();
  return fields;
}

class FileMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program_.Start()) << "the program shows its main window";
    ASSERT_TRUE(program_.Focus());
  }

  bool Shows(const QString& control) {
    return program_.WaitForState([&](const QJsonObject&) { return program_.Control(control)["visible"].toBool(); });
  }
  // File > [submenu >] item, clicked as the user does.
  bool Choose(const QString& item, const QString& submenu = {}) {
    if (!program_.Focus() || !program_.Keys({"alt+f"})) return false;
    if (!submenu.isEmpty() && !(Shows(submenu) && program_.Click(submenu))) return false;
    return Shows(item) && program_.Click(item);
  }
  bool Caption(const QString& caption) { return Seen(WaitForCaption(program_, caption)); }
  // A wait that failed leaves what the screen and the state file showed.
  bool Seen(bool found) {
    if (!found) {
      ProgramDriver::Screen().save(QString("file-menu-%1.png").arg(++failures_));
      ADD_FAILURE() << "the screen is in file-menu-" << failures_ << ".png; window "
                    << program_.State()["window"].toString().toStdString() << ", caption "
                    << program_.State()["caption"].toString().toStdString() << ", solids "
                    << program_.Solids().join(", ").toStdString();
    }
    return found;
  }
  // The file dialog titled `title` answered by typing the file's name over
  // the proposed one.
  bool AnswerFileDialog(const QString& title, const QString& file) {
    return Seen(::AnswerFileDialog(program_, title, file));
  }
  bool BackInTheMainWindow(const QString& caption) {
    return Seen(program_.WaitForState([&](const QJsonObject& state) {
      return state["window"] == "f_Main" && state["active"].toBool() && state["caption"] == caption;
    }));
  }
  bool NewSolid(const QString& name) {
    return Choose("mi_UjAlakzat") && Caption("Add New Solid") && program_.Keys({"ctrl+a"}) &&
           program_.Type(name) && program_.Keys({"Return"}) &&
           program_.WaitForState([&](const QJsonObject&) { return program_.Solids().contains(name); });
  }

  // File > Import > the format by its shortcut, the file chosen through the
  // file edit's button (its dialog titled `title`), Processing, Close.
  bool Import(const QString& shortcut, const QString& title, const QString& file, bool reportsSuccess = false) {
    if (!program_.Focus() || !program_.Keys({shortcut}) || !Seen(program_.WaitForWindow("f_Import"))) return false;
    const QRect edit = ProgramDriver::RectOf(program_.Control("fe_File"));
    const QPoint processing = ProgramDriver::RectOf(program_.Control("b_Feldolgoz")).center();
    const QPoint close = ProgramDriver::RectOf(program_.Control("b_Bezar")).center();
    if (!program_.ClickAt({edit.right() - 8, edit.center().y()}) || !AnswerFileDialog(title, file)) return false;
    // The file dialog gone, the import dialog holds the keyboard again.
    if (!Seen(program_.WaitForWindow("f_Import"))) return false;
    // The VRML reader reports its success in a message box: OK.
    return program_.ClickAt(processing) && (!reportsSuccess || (Caption("Successful Import") && program_.Keys({"Return"}))) &&
           program_.ClickAt(close) &&
           BackInTheMainWindow("Vexor 3D v2.1.2 - (Modified)");
  }
  // How many of every second point of the 3D view's rows and columns
  // `drawn` picks, once more than 100 or after the wait; the screen is
  // kept in `picture`.
  int PointsInTheView(const std::function<bool(const QColor&)>& drawn, const QString& picture) {
    const QRect view = ProgramDriver::RectOf(program_.Control("GLViewer"));
    QImage screen;
    int count = 0;
    static_cast<void>(QTest::qWaitFor(
        [&] {
          screen = ProgramDriver::Screen();
          count = 0;
          for (int y = view.top(); y <= view.bottom(); y += 2)
            for (int x = view.left(); x <= view.right(); x += 2) count += drawn(screen.pixelColor(x, y)) ? 1 : 0;
          return count > 100;
        },
        kScreenWaitMs));
    screen.save(picture);
    return count;
  }
  // File > Export > the format; VRML then offers to open the file: No.
  bool Export(const QString& item, const QString& title, const QString& file, bool asksToOpen) {
    return Choose(item, "mi_Export") && AnswerFileDialog(title, file) &&
           (!asksToOpen || (Caption("Open Export") && program_.Keys({"alt+n"}))) &&
           Seen(program_.WaitForWindow("f_Main")) &&
           QTest::qWaitFor([&] { return QFile::exists(file); });
  }
  // File > New Project, not saving the changes.
  bool NewProject() {
    return program_.Focus() && program_.Keys({"ctrl+n"}) && Caption("Save Project") && program_.Keys({"alt+n"}) &&
           BackInTheMainWindow("Vexor 3D v2.1.2");
  }

  ProgramDriver program_;
  int failures_ = 0;
};

TEST_F(FileMenu, SaveProjectAsThenOpenGivesTheProjectBackFieldForField) {
  ASSERT_TRUE(NewSolid("Kocka"));
  ASSERT_TRUE(NewSolid("Gula"));
  // Typed letters outside ASCII are not reliable under xdotool.
  const QString file = program_.Path("kocka es gula.vxr");
  ASSERT_TRUE(Choose("mi_ProjectMentesMaskent"));
  ASSERT_TRUE(AnswerFileDialog("Save Project as...", file));
  ASSERT_TRUE(BackInTheMainWindow("Vexor 3D v2.1.2 - kocka es gula.vxr"));
  ASSERT_TRUE(QFile::exists(file));
  const QStringList saved = program_.Solids();
  const std::map<std::string, std::string> fields = Fields(program_.State());

  ASSERT_TRUE(program_.Focus() && program_.Keys({"ctrl+n"}));
  ASSERT_TRUE(BackInTheMainWindow("Vexor 3D v2.1.2"));
  EXPECT_NE(program_.Solids(), saved);

  ASSERT_TRUE(program_.Focus() && program_.Keys({"ctrl+o"}));
  ASSERT_TRUE(AnswerFileDialog("Open Project", file));
  ASSERT_TRUE(BackInTheMainWindow("Vexor 3D v2.1.2 - kocka es gula.vxr"));
  EXPECT_EQ(program_.Solids(), saved);
  const std::map<std::string, std::string> opened = Fields(program_.State());
  for (const auto& [name, shown] : fields) {
    const auto found = opened.find(name);
    ASSERT_NE(found, opened.end()) << name;
    EXPECT_EQ(found->second, shown) << name;
  }
}

// A file's lines without what names the file, the date or the solids (its
// comments and VRML's date line): what the model itself writes.
QStringList Model(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines;
  for (const QString& line : QString::fromLatin1(file.readAll()).split('\n')) {
    const QString kept = line.left(line.indexOf('#')).trimmed();
    if (!kept.isEmpty() && !kept.contains("Date:")) lines << kept;
  }
  return lines;
}

constexpr const char* kCube =
    "Vexor Text Solid [ V:=[ [0,0,0] [1,0,0] [1,1,0] [0,1,0] [0,0,1] [1,0,1] [1,1,1] [0,1,1] ]\r\n"
    "F:=[ [1,4,3,2] [5,6,7,8] [1,2,6,5] [2,3,7,6] [3,4,8,7] [4,1,5,8] ] ]\r\n";

TEST_F(FileMenu, AnExportImportedIntoANewProjectGivesTheSameSolids) {
  QFile cube(program_.Path("cube.vxt"));
  ASSERT_TRUE(cube.open(QIODevice::WriteOnly));
  cube.write(kCube);
  cube.close();
  ASSERT_TRUE(Import("ctrl+alt+e", "Open Vexor Text File", cube.fileName()));
  const QStringList solids = program_.Solids();

  struct Format {
    const char* exportItem;
    const char* title;
    const char* importShortcut;
    const char* importTitle;
    const char* extension;
    bool asksToOpen;
  };
  for (const Format& format : {Format{"mi_VexorTextExport", "Vexor Text Export", "ctrl+alt+e", "Open Vexor Text File", ".vxt", false},
                               Format{"mi_Vrml1Export", "VRML Export", "ctrl+alt+w", "Open VRML 1.0 File", ".wrl", true}}) {
    SCOPED_TRACE(format.title);
    const QString exported = program_.Path(QString("exported") + format.extension);
    const QString again = program_.Path(QString("again") + format.extension);
    ASSERT_TRUE(Export(format.exportItem, format.title, exported, format.asksToOpen));
    ASSERT_TRUE(NewProject());
    ASSERT_TRUE(Import(format.importShortcut, format.importTitle, exported, format.asksToOpen));
    // VRML carries no solid names: the reader names the solids itself.
    EXPECT_EQ(program_.Solids().size(), solids.size());
    if (!format.asksToOpen) {
      EXPECT_EQ(program_.Solids(), solids);
    }
    ASSERT_TRUE(Export(format.exportItem, format.title, again, format.asksToOpen));
    EXPECT_EQ(Model(again).join('\n').toStdString(), Model(exported).join('\n').toStdString());
  }

  // The cube drawn in the view in the red of new solids' faces.
  const int drawn = PointsInTheView([](const QColor& c) { return c.red() > 120 && c.green() < 80 && c.blue() < 80; },
                                    "file-menu-imported-cube.png");
  EXPECT_GT(drawn, 100) << "the imported cube shows in the view";
}

// An octagonal prism of height 1 without a material, its base and top convex
// with two nearly straight corners each.
constexpr const char* kPrism =
    "#VRML V1.0 ascii\nSeparator {\nCoordinate3 { point [\n"
    "0 0 0, 0.5 -0.0004 0, 1 -0.0002 0, 1.04 0.0018 0, 1.2 1 0, 0.5 1.3 0, 0 1 0, -0.2 0.5 0,\n"
    "0 0 1, 0.5 -0.0004 1, 1 -0.0002 1, 1.04 0.0018 1, 1.2 1 1, 0.5 1.3 1, 0 1 1, -0.2 0.5 1,\n"
    "] }\nIndexedFaceSet { coordIndex [\n7, 6, 5, 4, 3, 2, 1, 0, -1,\n8, 9, 10, 11, 12, 13, 14, 15, -1,\n"
    "0, 1, 9, 8, -1,\n1, 2, 10, 9, -1,\n2, 3, 11, 10, -1,\n3, 4, 12, 11, -1,\n4, 5, 13, 12, -1,\n"
    "5, 6, 14, 13, -1,\n6, 7, 15, 14, -1,\n7, 0, 8, 15, -1,\n] }\n}\n";

TEST_F(FileMenu, AVrmlModelWithoutAMaterialShowsGreyFaces) {
  // Black faces would not show on the black background at all.
  QFile prism(program_.Path("prism.wrl"));
  ASSERT_TRUE(prism.open(QIODevice::WriteOnly));
  prism.write(kPrism);
  prism.close();
  ASSERT_TRUE(Import("ctrl+alt+w", "Open VRML 1.0 File", prism.fileName(), true));
  const int drawn = PointsInTheView(
      [](const QColor& c) {
        return c.red() > 60 && std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) < 16;
      },
      "file-menu-imported-prism.png");
  EXPECT_GT(drawn, 100) << "the imported prism shows grey in the view";
}

// The VRML import's preview as a user meets it: the chosen file fills it,
// the keys scroll it, and a coordinate typed over in it is what Processing
// imports.
TEST_F(FileMenu, TheVrmlPreviewScrollsAndItsEditsAreImported) {
  QByteArray text = "#VRML V1.0 ascii\nSeparator {\nCoordinate3 { point [\n0 0 0,\n1 0 0,\n0 1 0,\n] }\n"
                    "IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] }\n}\n";
  constexpr int kCommentLines = 2000;
  for (int i = 0; i < kCommentLines; ++i) text += "# comment " + QByteArray::number(i) + "\n";
  QFile file(program_.Path("triangle.wrl"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
  file.close();
  const auto preview = [&](const char* what) { return program_.Control("re_Forras")[what].toInt(); };
  const auto previewShows = [&](const char* what, const std::function<bool(int)>& done) {
    return Seen(program_.WaitForState([&](const QJsonObject&) { return done(preview(what)); }));
  };

  ASSERT_TRUE(program_.Focus() && program_.Keys({"ctrl+alt+w"}) && Seen(program_.WaitForWindow("f_Import")));
  const QRect edit = ProgramDriver::RectOf(program_.Control("fe_File"));
  ASSERT_TRUE(program_.ClickAt({edit.right() - 8, edit.center().y()}));
  ASSERT_TRUE(AnswerFileDialog("Open VRML 1.0 File", file.fileName()));
  // Every line of the file, and the empty one after its last line end.
  ASSERT_TRUE(previewShows("lines", [&](int lines) { return lines == 10 + kCommentLines; }));

  ASSERT_TRUE(program_.Click("re_Forras") && program_.Keys({"ctrl+End"}));
  EXPECT_TRUE(previewShows("top", [](int top) { return top > kCommentLines - 100; }));
  ASSERT_TRUE(program_.Keys({"ctrl+Home"}));
  EXPECT_TRUE(previewShows("top", [](int top) { return top == 0; }));

  // "0 1 0," on the sixth line becomes "0 5 0,".
  ASSERT_TRUE(program_.Keys({"Down", "Down", "Down", "Down", "Down", "End", "BackSpace", "BackSpace", "BackSpace",
                             "BackSpace"}) &&
              program_.Type("5 0,"));
  ASSERT_TRUE(program_.Click("b_Feldolgoz") && Caption("Successful Import") && program_.Keys({"Return"}));
  ASSERT_TRUE(Seen(program_.WaitForWindow("f_Import")) && program_.Click("b_Bezar"));
  ASSERT_TRUE(BackInTheMainWindow("Vexor 3D v2.1.2 - (Modified)"));
  EXPECT_TRUE(RowCells(program_, "sg_Csucsok", 2).contains("5.000000"))
      << RowCells(program_, "sg_Csucsok", 2).join(" | ").toStdString();
}

TEST_F(FileMenu, SaveToWebWritesThePageWithItsModelBesideIt) {
  ASSERT_TRUE(NewSolid("Kocka"));
  ASSERT_TRUE(QDir(program_.Path("")).mkdir("web"));
  ASSERT_TRUE(Choose("mi_MentesWebre"));
  ASSERT_TRUE(program_.WaitForWindow("f_HtmlExport"));
  ASSERT_TRUE(program_.Click("b_Mentes"));
  ASSERT_TRUE(AnswerFileDialog("Mentés webre", program_.Path("web/kocka.html")));
  // "Successful Export! ... Open the Exported File in the Browser?": No.
  ASSERT_TRUE(Caption("Open Export"));
  ASSERT_TRUE(program_.Keys({"alt+n"}));
  ASSERT_TRUE(program_.WaitForWindow("f_HtmlExport"));
  ASSERT_TRUE(program_.Click("b_Megse"));
  ASSERT_TRUE(program_.WaitForWindow("f_Main"));

  QFile page(program_.Path("web/kocka.html"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString html = QString::fromLatin1(page.readAll());
  const QStringList beside = QDir(program_.Path("web")).entryList(QDir::Files);
  EXPECT_GE(beside.size(), 2) << beside.join(", ").toStdString();
  for (const QString& name : beside) {
    if (name != "kocka.html") {
      EXPECT_TRUE(html.contains(name)) << name.toStdString() << " is not named by the page";
    }
  }
}

}  // namespace
