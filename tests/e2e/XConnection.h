#pragma once
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

struct xcb_connection_t;

// The test's own connection to the X server: which top-level windows a
// program shows, where and in what order, which has the keyboard, whether
// its message loop still answers, and keys and pointer events sent through
// the XTEST extension as the real devices send them. Quick enough to send
// thousands of events, where a process started per event is not.
class XConnection {
 public:
  using WindowId = std::uint32_t;

  struct Shown {
    WindowId id = 0;
    QRect rect;  // on the screen
    QString title;
    // Menus, drop-down lists and hints: no window manager places them and
    // they take no keyboard focus.
    bool popup = false;
    bool tooltip = false;
  };

  XConnection();
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  bool Connected() const { return connection_ != nullptr; }
  QRect Screen() const { return screen_; }

  // The windows of the process `pid` mapped on the screen, bottom first.
  std::vector<Shown> WindowsOf(std::int64_t pid);
  // The window holding the keyboard focus (0 when none).
  WindowId Focused();
  // Gives the keyboard focus to a window, as a window manager does.
  void Focus(WindowId window);
  // Asks a window to close, as its frame's close button does.
  void Close(WindowId window);
  // Sends the window manager's ping to a window and waits for the reply its
  // message loop sends back while `waitMore` says so (asked every 100 ms).
  enum class Answer { Replied, Silent, Gone };
  Answer Ping(WindowId window, const std::function<bool()>& waitMore);

  // Whether a window is mapped and all its ancestors are: on the screen
  // unless covered.
  bool Viewable(WindowId window);
  // Follows a window's unmapping (a window manager minimising it unmaps
  // it): WasUnmapped tells whether it was unmapped since Watch.
  void WatchUnmapping(WindowId window);
  bool WasUnmapped(WindowId window);

  // Presses a key with its modifiers and lets them go, named as xdotool
  // names them ("ctrl+shift+F4", "a", "Return", "minus"); false for a name
  // it does not know.
  bool Key(const QString& keys);
  // Types printable ASCII text.
  bool Type(const QString& text);
  // Clicks `count` times; buttons 4 and 5 turn the wheel.
  void Click(QPoint at, int button, int count);
  // Presses `button` at `from`, moves to `to` in a few steps and lets go.
  void Drag(QPoint from, QPoint to, int button);

 private:
  std::uint32_t Atom(const char* name);
  bool Exists(WindowId window);
  // Sends a window-manager protocol message (WM_PROTOCOLS) to a window.
  void SendProtocol(WindowId window, std::uint32_t protocol, std::uint32_t token);
  // Reads the events that came: ping replies and unmapped windows.
  void ReadEvents();
  // Presses the keys giving the keysyms (with Shift where one needs it)
  // one after the other and lets them go the other way round.
  bool Press(const std::vector<std::uint32_t>& keysyms);
  void Fake(std::uint8_t type, std::uint8_t detail, QPoint at = {});
  // Waits until the server has handled everything sent.
  void Sync();

  xcb_connection_t* connection_ = nullptr;
  WindowId root_ = 0;
  QRect screen_;
  std::uint32_t pidAtom_ = 0, typeAtom_ = 0, tooltipTypeAtom_ = 0, protocolsAtom_ = 0, pingAtom_ = 0,
                deleteAtom_ = 0, nameAtom_ = 0, utf8Atom_ = 0;
  std::uint32_t lastToken_ = 0;
  std::set<std::uint32_t> replied_;
  std::set<WindowId> unmapped_;
  struct KeyOnBoard {
    std::uint8_t code = 0;
    bool shifted = false;
  };
  std::map<std::uint32_t, KeyOnBoard> keys_;
};
