#pragma once
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Records.h"
#include "tests/e2e/ProgramDriver.h"

// Steps the end-to-end tests share: the files a user brings along, and the
// program's commands taken as a user takes them.

// A cube of side `size` from the corner (x0, y0, z0), drawn as the program draws a solid
// it made: faces analysed, normals computed, every part shown; its faces,
// edges and vertices in the given colours (0x00BBGGRR).
tAlakzat DrawableCube(const std::string& name, float x0, float y0, float z0, float size, TColor faceColor, TColor edgeColor = 0x00FFFFFF,
                      TColor vertexColor = 0x00FFFFFF);
// Writes a project file holding the solids; true when written.
bool WriteProject(const QString& path, const std::vector<tAlakzat>& solids);

// Insert > Insert Solid from External Project: the name of the file (in
// the test's folder, ProgramDriver::Path) typed into
// the dialog, the listed solids ticked by the keyboard, Insert, Close; true
// once the project holds `solidsAfter` solids.
bool InsertSolidsFromProject(ProgramDriver& program, const QString& path, int solidsAfter);

// A solid typed by hand into the current solid, as a new user builds one:
// each vertex added by Enter on the Vertices page with its three
// coordinates typed over the editors' texts, then each face added by Enter
// on the Faces page with its vertices (1-based) ticked in order in the
// face's vertex list. The window must be tall enough to show every vertex
// of that list. Fails the test at the first step the program does not take.
void TypeSolid(ProgramDriver& program, const std::vector<std::array<int, 3>>& vertices,
               const std::vector<std::vector<std::int32_t>>& faces);

// Waits until the window captioned `caption` holds the keyboard.
bool WaitForCaption(ProgramDriver& program, const QString& caption);
// Waits until the file dialog captioned `title` holds the keyboard in its
// name edit, where a typed name goes.
bool WaitForFileDialog(ProgramDriver& program, const QString& title);

// Types `name` over the proposed one in the file dialog captioned `title`
// and answers the dialog with Enter; true once the dialog has gone. The
// name edit's completion list may take an Enter, as it would a user's:
// Enter goes again only when the program, done with the press, still shows
// the dialog, never into a program still at work on it.
bool AnswerFileDialog(ProgramDriver& program, const QString& title, const QString& name);
// The same for a file the dialog writes: true once `file` is there,
// written anew where it was there before.
bool SaveByFileDialog(ProgramDriver& program, const QString& title, const QString& name, const QString& file);

// Presses a shortcut once the main window holds the keyboard and waits for
// `window` to be the active one; true when it is. A busy program takes the
// press late, so it never goes twice.
bool OpenByKeys(ProgramDriver& program, const QString& keys, const QString& window);
// Opens a main-menu drop-down by its accelerator ("alt+t"), pressed once
// the main window holds the keyboard, and clicks the item once it shows;
// true when clicked.
bool ChooseMenuItem(ProgramDriver& program, const QString& accelerator, const QString& item);
// Clicks a control once the state lists it shown; true when clicked.
bool ClickWhenShown(ProgramDriver& program, const QString& control, int button = 1);

// A table's row `row` as the last state read shows it: its cell texts, and
// where it shows on the screen (empty when the state does not list it).
QStringList RowCells(const ProgramDriver& program, const QString& table, int row);
QRect RowRect(const ProgramDriver& program, const QString& table, int row);
int RowCount(const ProgramDriver& program, const QString& table);

// A combo box's items as the last state read shows them.
QStringList ComboItems(const ProgramDriver& program, const QString& combo);
// Clicks an edit, selects its text and types `text` over it.
bool TypeInto(ProgramDriver& program, const QString& edit, const QString& text);

// How long a test watches the screen for what it expects: a loaded
// two-core machine may take seconds for a frame.
constexpr int kScreenWaitMs = 20000;
// How long a step waits for the program's answer to a press it made once:
// the press is never repeated, so the wait covers a slow save or dialog.
constexpr int kAnswerWaitMs = 60000;

// The screen with the active window of the last state read painted black,
// so that probes of the view see only the view.
QImage ScreenWithoutActiveWindow(const ProgramDriver& program);
// The screen once `done` holds for it, or as it is after kScreenWaitMs:
// the checks that follow tell what was missing.
QImage ScreenWhen(const std::function<bool(const QImage&)>& done);
// The same, with the active window painted black.
QImage ScreenWhen(const ProgramDriver& program, const std::function<bool(const QImage&)>& done);

// How many pixels of a screen rectangle are within `tolerance` (per
// channel) of a colour.
int CountNear(const QImage& screen, const QRect& rect, QColor color, int tolerance = 12);
// The colours of a rectangle that are not the view's black background.
int CountLit(const QImage& screen, const QRect& rect);
// How many pixels of a rectangle have `channel` (0 red, 1 green, 2 blue)
// clearly above both others: a lit face of that pure colour.
int CountDominant(const QImage& screen, const QRect& rect, int channel);
