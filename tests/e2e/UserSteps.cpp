/*
 * Builds test fixtures, a ready-drawn cube and a project file, and drives the running program
 * through a ProgramDriver as a user would. Each key, click or typed text is followed by a wait on
 * the JSON state the program reports: caption, active flag, focus, window and per-control data.
 * Most helpers return false when a wait runs out, so callers chain them with &&. The insert and
 * solid-typing steps also record a gtest failure and save a screenshot. The screen helpers grab
 * images, optionally with the active dialog painted black, and count pixels of a rectangle by
 * colour.
 */
#include "tests/e2e/UserSteps.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

#include "files/project/ProjectFile.h"
#include "model/ProjectState.h"
#include "model/geometry/FaceAnalysis.h"
#include "model/geometry/Normals.h"
#include "tests/support/FakeHost.h"

tAlakzat DrawableCube(const std::string& name, float x0, float y0, float z0, float size, TColor faceColor,
                      TColor edgeColor,
                      TColor vertexColor) {
  tAlakzat a;
  a.Nev = name;
  // Unit-cube corners; edges and faces below name them 1-based, so vertex 7 is {1,1,1} and lands
  // at (x0+size, y0+size, z0+size).
  const float p[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  for (const auto& c : p) {
    tCsucs v;
    v.X = x0 + c[0] * size, v.Y = y0 + c[1] * size, v.Z = z0 + c[2] * size;
    v.KonstansX = v.KonstansY = v.KonstansZ = KonstansNincs;
    v.ElojelX = v.ElojelY = v.ElojelZ = '+';
    v.Szin = vertexColor;
    a.Csucsok.push_back(v);
  }
  // Edges 1 to 4 run round the z=0 square, 5 to 8 round the z=1 square, and the last four join the
  // two squares.
  const int e[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
  for (const auto& ends : e) {
    tEl edge;
    edge.Csucs1 = ends[0], edge.Csucs2 = ends[1];
    edge.Szin = edgeColor;
    a.Elek.push_back(edge);
  }
  // Each face lists its corners counter-clockwise as seen from outside the cube: the bottom runs
  // 1,4,3,2 and the top runs 5,6,7,8.
  for (const std::vector<std::int32_t>& list : std::vector<std::vector<std::int32_t>>{
           {1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5}, {3, 4, 8, 7}, {1, 5, 8, 4}, {2, 3, 7, 6}}) {
    tLap face;
    face.Csucsok = list;
    face.Szin = faceColor;
    a.Lapok.push_back(face);
  }
  a.AlapCsucsSzin = vertexColor, a.AlapElSzin = edgeColor, a.AlapLapSzin = faceColor;
  a.CsucsMeretAlak = 3, a.ElVastagsagAlak = 1;
  a.Lathato = a.CsucsokMutat = a.ElekMutat = a.LapokMutat = 1;
  // LapokElemzese and NormalisokSzamitasa run on solid 0 of a throwaway state holding only this
  // solid, with a FakeHost; the returned solid is that processed copy.
  ProjectState state;
  state.Alakzatok = {a};
  state.AlakzatSzam = 1;
  state.AktAlakzat = 0;
  FakeHost host;
  LapokElemzese(state, host, 0, 0);
  NormalisokSzamitasa(state, 0);
  return state.Alakzatok[0];
}

bool WriteProject(const QString& path, const std::vector<tAlakzat>& solids) {
  SceneBlock scene;
  scene.Perspektiv = 1;
  // The file version is taken from a default-constructed ProjectState.
  const std::string bytes = EncodeProject(solids, 1, scene, ProjectState{}.FajlVerzio);
  QFile file(path);
  // False when the file cannot be opened or when fewer bytes are written than encoded.
  return file.open(QIODevice::WriteOnly) &&
         file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

bool ClickWhenShown(ProgramDriver& program, const QString& control, int button) {
  const bool shown = program.WaitForState([&](const QJsonObject&) {
    const QJsonObject found = program.Control(control);
    // A control that is visible and enabled but has an empty rectangle still waits, because a
    // click needs a place on the screen.
    return found["visible"].toBool() && found["enabled"].toBool() && !ProgramDriver::RectOf(found).isEmpty();
  });
  return shown && program.Click(control, button);
}

bool WaitForCaption(ProgramDriver& program, const QString& caption) {
  return program.WaitForState(
      [&](const QJsonObject& state) { return state["caption"] == caption && state["active"].toBool(); });
}

bool WaitForFileDialog(ProgramDriver& program, const QString& title) {
  return program.WaitForState([&](const QJsonObject& state) {
    // Requiring the focus in fileNameEdit makes sure typed text lands in the name edit and not
    // elsewhere in the dialog.
    return state["caption"] == title && state["active"].toBool() && state["focus"] == "fileNameEdit";
  });
}

namespace {

// The latest key or button press the program has recorded; 0 before any.
double LastInputAt(const ProgramDriver& program) { return program.State()["inputAt"].toDouble(); }

// Waits until the program holds the keyboard in its main window, where a
// shortcut or an accelerator goes: a press made earlier finds no window to
// take it.
bool MainWindowReady(ProgramDriver& program) { return program.Focus() && program.WaitForWindow("f_Main"); }

}  // namespace

bool AnswerFileDialog(ProgramDriver& program, const QString& title, const QString& name) {
  // Ctrl+A selects the proposed name so that the typed one replaces it.
  if (!WaitForFileDialog(program, title) || !program.Keys({"ctrl+a"}) || !program.Type(name)) return false;
  const auto asking = [&](const QJsonObject& state) { return state["caption"] == title && state["active"].toBool(); };
  // The whole name in the edit: every typed key has been taken, so the
  // next press the program records is the Enter.
  const bool typed = program.WaitForState([&](const QJsonObject& state) {
    return asking(state) && program.Control("fileNameEdit")["text"] == name;
  });
  if (!typed) return false;
  // The name edit's completion list may take an Enter, as it would a
  // user's, who presses Enter again. Whether it did is told by the first
  // state written after the press: while the program works (writes the
  // file, say) it writes none, and no Enter goes again.
  for (int enter = 0; enter < 3; ++enter) {
    // The time of the last recorded press before this Enter; a later time means the program has
    // taken the Enter. After three Enters with the dialog still up, the function gives up and
    // returns false.
    const double before = LastInputAt(program);
    if (!program.Keys({"Return"})) return false;
    const bool answered = program.WaitForState(
        [&](const QJsonObject&) { return LastInputAt(program) > before; }, kAnswerWaitMs);
    if (!answered) return false;
    // The dialog has gone, so it was answered; if it still asks, the Enter went to the completion
    // list and another goes.
    if (!asking(program.State())) return true;
  }
  return false;
}

bool SaveByFileDialog(ProgramDriver& program, const QString& title, const QString& name, const QString& file) {
  // A file there before counts once written again.
  const QDateTime before = QFileInfo(file).lastModified();
  const auto written = [&] {
    const QFileInfo info(file);
    return info.exists() && info.lastModified() != before;
  };
  return AnswerFileDialog(program, title, name) && QTest::qWaitFor(written, kAnswerWaitMs);
}

bool OpenByKeys(ProgramDriver& program, const QString& keys, const QString& window) {
  // The shortcut is pressed once, and the window gets the long kAnswerWaitMs to appear.
  return MainWindowReady(program) && program.Keys({keys}) && program.WaitForWindow(window, kAnswerWaitMs);
}

bool ChooseMenuItem(ProgramDriver& program, const QString& accelerator, const QString& item) {
  const auto shown = [&](const QJsonObject&) { return program.Control(item)["visible"].toBool(); };
  // Two waits: the item turning visible after the accelerator, then ClickWhenShown's wait for it
  // to be enabled and placed on screen.
  return MainWindowReady(program) && program.Keys({accelerator}) && program.WaitForState(shown, kAnswerWaitMs) &&
         ClickWhenShown(program, item);
}

bool InsertSolidsFromProject(ProgramDriver& program, const QString& path, int solidsAfter) {
  // Records a gtest failure naming the step and the window the state shows, saves the screen, and
  // returns false, so each step can end with return failed(...).
  const auto failed = [&](const char* step) {
    ADD_FAILURE() << "Insert Solid from External Project: " << step << "; state shows window "
                  << program.State()["window"].toString().toStdString();
    ProgramDriver::Screen().save("vexor3d-insert-from-project.png");
    return false;
  };
  if (!OpenByKeys(program, "ctrl+i", "f_AlakzatProjectbol")) return failed("Ctrl+I opens the dialog");
  // The program runs in the test's folder; xdotool loses '/' and '_' typed
  // under the virtual X server, so the name goes without its folder.
  if (!program.Click("fe_ProjectFajl") || !program.Type(QFileInfo(path).fileName()))
    return failed("the file's name typed");
  // The list takes the focus once the file is read, every solid ticked;
  // Insert waits for a tick of the user's: the first one off and on again.
  const bool listed = program.WaitForState([&](const QJsonObject& state) {
    return state["focus"] == "clb_Alakzatok" && program.Control("clb_Alakzatok.0")["checked"].toBool();
  });
  if (!listed) return failed("the file read into the list");
  if (!program.Keys({"Down", "space", "space"}) || !program.Click("b_Beszuras")) return failed("Insert pressed");
  // Closing the dialog hands the keyboard back to the main window.
  if (!program.Keys({"Escape"})) return failed("Escape");
  const bool inserted = program.WaitForState([&](const QJsonObject& state) {
    return state["window"] == "f_Main" && state["active"].toBool() && program.Solids().size() == solidsAfter;
  });
  // Returns true when inserted; otherwise the failure is recorded and false returned.
  return inserted || failed("the solids inserted");
}

namespace {

// A wait that failed leaves what the screen showed.
bool Seen(const ProgramDriver& program, bool found, const char* step) {
  if (!found) {
    ProgramDriver::Screen().save("vexor3d-type-solid.png");
    ADD_FAILURE() << "typing the solid: " << step << " (the screen is in vexor3d-type-solid.png; window "
                  << program.State()["window"].toString().toStdString() << ")";
  }
  return found;
}

// Waits for the current solid's count of `kind` in the state to reach `count`; on timeout the
// failure names the kind.
bool CurrentCount(ProgramDriver& program, const char* kind, int count) {
  return Seen(program,
              program.WaitForState(
                  [&](const QJsonObject& state) { return state["current"].toObject()[kind].toInt() == count; }),
              kind);
}

// The page brought to the front by its tab: its table takes the focus on
// the new row.
bool ShowPage(ProgramDriver& program, const QString& page) { return ClickWhenShown(program, page + ".tab"); }

}  // namespace

void TypeSolid(ProgramDriver& program, const std::vector<std::array<int, 3>>& vertices,
               const std::vector<std::vector<std::int32_t>>& faces) {
  // Each ASSERT here returns only from TypeSolid, so a caller that must stop after a failure
  // checks for it itself.
  ASSERT_TRUE(Seen(program, program.WaitForState([](const QJsonObject& state) { return state["window"] == "f_Main"; }),
                   "the main window"));
  // The Vertices page in front once another page was.
  ASSERT_TRUE(ShowPage(program, "ts_Elek"));
  ASSERT_TRUE(ShowPage(program, "ts_Csucsok"));
  // Counts are checked against this baseline: with 8 vertices already, the first typed vertex must
  // bring the count to 9.
  const int vertexCount = program.State()["current"].toObject()["vertices"].toInt();
  int added = 0;
  for (const auto& vertex : vertices) {
    // Return adds the row, then each of the three coordinates is selected, typed over and
    // committed with Return.
    ASSERT_TRUE(program.Keys({"Return"}));
    for (const int coordinate : vertex) {
      ASSERT_TRUE(program.Keys({"ctrl+a"}));
      ASSERT_TRUE(program.Type(QString::number(coordinate)));
      ASSERT_TRUE(program.Keys({"Return"}));
    }
    ASSERT_TRUE(CurrentCount(program, "vertices", vertexCount + ++added));
  }

  ASSERT_TRUE(ShowPage(program, "ts_Lapok"));
  const int faceCount = program.State()["current"].toObject()["faces"].toInt();
  added = 0;
  for (const auto& face : faces) {
    ASSERT_TRUE(program.Keys({"Return"}));
    for (const std::int32_t v : face) {
      // Face vertex numbers are 1-based and list items 0-based, so vertex 3 is item
      // clb_LapCsucsok.2.
      const QString item = "clb_LapCsucsok." + QString::number(v - 1);
      ASSERT_TRUE(Seen(program,
                       program.WaitForState([&](const QJsonObject&) { return program.Control(item)["enabled"].toBool(); }),
                       "a vertex of the face's list enabled"));
      // A click on the item's check box.
      const QRect box = ProgramDriver::RectOf(program.Control(item));
      // Clicks 8 pixels in from the item's left edge at its vertical centre: an item at (100, 40)
      // sized 200 by 20 is clicked at (108, 49).
      ASSERT_TRUE(program.ClickAt({box.left() + 8, box.center().y()}));
      ASSERT_TRUE(Seen(program,
                       program.WaitForState([&](const QJsonObject&) { return program.Control(item)["checked"].toBool(); }),
                       "a vertex of the face's list ticked"));
    }
    // Return after the ticks adds the face, and the count check confirms it was taken.
    ASSERT_TRUE(program.Keys({"Return"}));
    ASSERT_TRUE(CurrentCount(program, "faces", faceCount + ++added));
  }
}

namespace {

QJsonObject TableRow(const ProgramDriver& program, const QString& table, int row) {
  // Only the rows listed under firstRows are reachable; past the end, at() yields an undefined
  // value, so the row is an empty object.
  return program.Control(table)["firstRows"].toArray().at(row).toObject();
}

}  // namespace

QStringList RowCells(const ProgramDriver& program, const QString& table, int row) {
  QStringList cells;
  for (const QJsonValue& cell : TableRow(program, table, row)["cells"].toArray()) cells << cell.toString();
  return cells;
}

QRect RowRect(const ProgramDriver& program, const QString& table, int row) {
  const QJsonObject at = TableRow(program, table, row);
  // A row the state does not list has no place, and its rectangle is empty.
  if (at.isEmpty()) return {};
  const QRect grid = ProgramDriver::RectOf(program.Control(table));
  // The row spans from its own x to the grid's right edge: x = 10 with the grid's right at 409
  // gives a width of 399.
  return {at["x"].toInt(), at["y"].toInt(), grid.right() - at["x"].toInt(), at["h"].toInt()};
}

int RowCount(const ProgramDriver& program, const QString& table) {
  // Gives -1 when the control lists no rowCount.
  return program.Control(table)["rowCount"].toInt(-1);
}

int CountNear(const QImage& screen, const QRect& rect, QColor color, int tolerance) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor c = screen.pixelColor(x, y);
      // Each channel is checked on its own, inclusively: for (255,255,0) with tolerance 12, a
      // pixel (250,243,10) counts and (250,240,10) does not.
      if (std::abs(c.red() - color.red()) <= tolerance && std::abs(c.green() - color.green()) <= tolerance &&
          std::abs(c.blue() - color.blue()) <= tolerance)
        ++count;
    }
  return count;
}

int CountLit(const QImage& screen, const QRect& rect) {
  // Every pixel of the rectangle not within 8 of black per channel, so dim greys count as lit.
  return rect.width() * rect.height() - CountNear(screen, rect, Qt::black, 8);
}

int CountDominant(const QImage& screen, const QRect& rect, int channel) {
  constexpr int kMargin = 40;
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor c = screen.pixelColor(x, y);
      const int v[3] = {c.red(), c.green(), c.blue()};
      // The other two channels are (channel+1)%3 and (channel+2)%3. For blue (2) with margin 40,
      // (20,30,200) counts, while (170,30,200) does not because 200 is below 210.
      if (v[channel] >= v[(channel + 1) % 3] + kMargin && v[channel] >= v[(channel + 2) % 3] + kMargin) ++count;
    }
  return count;
}

QStringList ComboItems(const ProgramDriver& program, const QString& combo) {
  QStringList texts;
  for (const QJsonValue& item : program.Control(combo)["items"].toArray()) texts << item.toString();
  return texts;
}

bool TypeInto(ProgramDriver& program, const QString& edit, const QString& text) {
  return program.Click(edit) && program.Keys({"ctrl+a"}) && program.Type(text);
}

QImage ScreenWithoutActiveWindow(const ProgramDriver& program) {
  QImage screen = ProgramDriver::Screen();
  // Only an active window other than the main one is painted over; with f_Main active the screen
  // is returned as grabbed.
  if (program.State()["window"] != "f_Main") {
    QPainter painter(&screen);
    painter.fillRect(ProgramDriver::RectOf(program.State()["windowRect"].toObject()), Qt::black);
  }
  return screen;
}

namespace {

QImage GrabWhen(const std::function<QImage()>& grab, const std::function<bool(const QImage&)>& done) {
  QImage screen;
  // The timeout result is ignored: the last grab is returned either way, and the caller's checks
  // show what was missing. Each poll grabs a fresh screen.
  [[maybe_unused]] const bool reached = QTest::qWaitFor(
      [&] {
        screen = grab();
        return done(screen);
      },
      kScreenWaitMs);
  return screen;
}

}  // namespace

QImage ScreenWhen(const std::function<bool(const QImage&)>& done) { return GrabWhen(ProgramDriver::Screen, done); }

QImage ScreenWhen(const ProgramDriver& program, const std::function<bool(const QImage&)>& done) {
  // The program is captured by reference, so the active window is read again at every grab.
  return GrabWhen([&program] { return ScreenWithoutActiveWindow(program); }, done);
}
