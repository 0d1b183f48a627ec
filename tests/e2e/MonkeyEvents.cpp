/*
 * Turns the monkey's random draws into events, each a log text paired with a lambda that does it
 * on an XConnection. Next and AnswerFileDialog reseed the per-event generator first, and Key,
 * Number, PointIn and Pointer then draw only from it, so how many draws one event takes never
 * shifts the events after it. The lambdas capture their values by copy, so they can run after the
 * drawing is done.
 */
#include "tests/e2e/MonkeyEvents.h"

namespace {

const QStringList kSpecialKeys{"Tab", "space", "Up", "Down", "Left", "Right", "Delete", "Insert"};
const QStringList kModifiers{"ctrl", "alt", "shift", "ctrl+shift", "ctrl+alt", "alt+shift"};

QString At(QPoint point) { return QStringLiteral("(%1,%2)").arg(point.x()).arg(point.y()); }

MonkeyEvent Press(const QString& keys) {
  return {"key " + keys, [keys](XConnection& x) { x.Key(keys); }};
}

}  // namespace

QString MonkeyEvents::Key() {
  // Out of 100: letters 30, digits 15, minus or period 5, Return 8, Escape 7, special keys 20 and
  // F1 to F12 15.
  const int kind = Below(100);
  if (kind < 30) return QString(QChar('a' + Below(26)));
  if (kind < 45) return QString(QChar('0' + Below(10)));
  if (kind < 50) return Below(2) == 0 ? "minus" : "period";
  // Enter and Esc, which answer a dialog, more often than the other keys.
  if (kind < 58) return "Return";
  if (kind < 65) return "Escape";
  if (kind < 85) return kSpecialKeys[Below(static_cast<int>(kSpecialKeys.size()))];
  return "F" + QString::number(1 + Below(12));
}

QString MonkeyEvents::Number() {
  // Below(kMagnitudes[Below(4)]) picks a range first, e.g. index 2 gives a value from 0 to 9999.
  static const int kMagnitudes[] = {10, 100, 10000, 1000000};
  QString number = Below(4) == 0 ? "-" : "";
  number += QString::number(Below(kMagnitudes[Below(4)]));
  // Two draws in five add one to three decimals, e.g. "-37.05".
  if (Below(5) < 2) {
    number += ".";
    for (int digits = 1 + Below(3); digits > 0; --digits) number += QChar('0' + Below(10));
  }
  return number;
}

QPoint MonkeyEvents::PointIn(const QRect& rect) {
  // Below takes a modulus by its count, so an empty rectangle still needs a count of at least 1.
  return {rect.left() + Below(std::max(rect.width(), 1)), rect.top() + Below(std::max(rect.height(), 1))};
}

MonkeyEvent MonkeyEvents::Pointer(const std::vector<XConnection::Shown>& windows) {
  // Mostly the window in front, where a user looks.
  const QRect window =
      (Chance(70) ? windows.back() : windows[static_cast<std::size_t>(Below(static_cast<int>(windows.size())))]).rect;
  const QPoint at = PointIn(window);
  const int kind = Below(100);
  if (kind < 15) {
    // Drags are 15 of 100, and one drag in five uses the right button.
    const int button = Chance(20) ? 3 : 1;
    const QPoint to = PointIn(window);
    return {QStringLiteral("drag %1 %2 to %3").arg(button).arg(At(at), At(to)),
            [=](XConnection& x) { x.Drag(at, to, button); }};
  }
  if (kind < 25) {
    // X reports wheel turns as buttons 4 (up) and 5 (down).
    const int button = 4 + Below(2);
    const int turns = 1 + Below(3);
    return {QStringLiteral("wheel %1 x%2 at %3").arg(button == 4 ? "up" : "down").arg(turns).arg(At(at)),
            [=](XConnection& x) { x.Click(at, button, turns); }};
  }
  // Clicks: left 50, right 20, middle 5 of 100; one left click in five is a double click.
  const int button = kind < 75 ? 1 : kind < 95 ? 3 : 2;
  const int count = button == 1 && Chance(20) ? 2 : 1;
  return {QStringLiteral("click %1 x%2 at %3").arg(button).arg(count).arg(At(at)),
          [=](XConnection& x) { x.Click(at, button, count); }};
}

MonkeyEvent MonkeyEvents::Next(const std::vector<XConnection::Shown>& windows, XConnection::WindowId mainWindow,
                               const QString& accelerators) {
  NewEvent();
  const int kind = Below(100);
  // The main window closes by Alt+F4 in the stream.
  if (kind < 2 && !windows.empty() && !windows.back().popup && windows.back().id != mainWindow) {
    const XConnection::Shown front = windows.back();
    return {QStringLiteral("close \"%1\"").arg(front.title), [front](XConnection& x) { x.Close(front.id); }};
  }
  if (kind < 38) return Press(Key());
  if (kind < 53) return Press(kModifiers[Below(static_cast<int>(kModifiers.size()))] + "+" + Key());
  if (kind < 60) {
    // With no accelerators on the screen, any letter is used.
    const QChar letter =
        accelerators.isEmpty() ? QChar('a' + Below(26)) : accelerators[Below(static_cast<int>(accelerators.size()))];
    return Press(QStringLiteral("alt+") + letter);
  }
  // With no windows, what would be a pointer event is typed as a number.
  if (kind < 70 || windows.empty()) {
    const QString number = Number();
    return {"type " + number, [number](XConnection& x) { x.Type(number); }};
  }
  return Pointer(windows);
}

MonkeyEvent MonkeyEvents::AnswerFileDialog(QPoint nameEdit, const QStringList& names) {
  NewEvent();
  // Escape is sent when no names are given, and otherwise three times in ten.
  if (names.isEmpty() || Chance(30)) return Press("Escape");
  const QString name = names[Below(static_cast<int>(names.size()))];
  return {QStringLiteral("file name %1 at %2, Enter").arg(name, At(nameEdit)), [=](XConnection& x) {
            x.Click(nameEdit, 1, 1);
            x.Key("ctrl+a");
            x.Type(name);
            x.Key("Return");
          }};
}
