#pragma once
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "tests/e2e/XConnection.h"

// One thing the monkey does to the program: how the log names it and
// what does it.
struct MonkeyEvent {
  QString text;
  std::function<void(XConnection&)> perform;
};

// A seeded random stream of what a user's hands do: key presses (letters,
// digits, '-', '.', Enter, Esc, Tab, Space, arrows, Del, Ins, F1-F12, alone
// and with Ctrl, Alt and Shift), accelerators shown on the screen, typed
// numbers, clicks, double clicks, wheel turns and drags at random points of
// the program's windows, and now and then a window other than the main
// one closed by its frame's close button (which a window manager draws). The same seed gives the same stream: each event
// draws from its own generator, seeded from the stream's, so what one
// event drew (more windows to choose from, a file dialog) does not change
// the events after it.
class MonkeyEvents {
 public:
  explicit MonkeyEvents(std::uint32_t seed) : stream_(seed) {}

  // The next event, given the program's windows that take clicks (the
  // front one last, none off the screen), which of them is the main
  // window and the accelerator letters the screen shows.
  MonkeyEvent Next(const std::vector<XConnection::Shown>& windows, XConnection::WindowId mainWindow,
                   const QString& accelerators);
  // The answer to a dialog that picks a file or folder, as a user gives it:
  // Esc, or one of `names` typed into its name edit at `nameEdit` and Enter.
  MonkeyEvent AnswerFileDialog(QPoint nameEdit, const QStringList& names);

 private:
  void NewEvent() { random_.seed(stream_()); }
  int Below(int count) { return static_cast<int>(random_() % static_cast<std::uint32_t>(count)); }
  bool Chance(int percent) { return Below(100) < percent; }
  QString Key();
  QString Number();
  QPoint PointIn(const QRect& rect);
  MonkeyEvent Pointer(const std::vector<XConnection::Shown>& windows);

  std::mt19937 stream_;
  std::mt19937 random_;
};
