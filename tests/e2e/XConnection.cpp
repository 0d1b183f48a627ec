/*
 * Talks to the X server over one xcb connection opened at construction. Atoms and a
 * keysym-to-keycode table are read once; queries then go out as request/reply pairs whose
 * malloc'ed replies Owned frees. Keys and pointer moves go through XTEST fake input, and each
 * batch ends in Sync so the server has handled it before the call returns. Ping replies and unmap
 * notifications arrive as events: ReadEvents drains them into replied_ and unmapped_, which Ping
 * and WasUnmapped consult. When connecting fails, connection_ stays null, and the public methods
 * check it first and then do nothing.
 */
#include "tests/e2e/XConnection.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <QDeadlineTimer>
#include <QStringList>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// xcb's replies are malloc'ed.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// A null reply from a failed request gives an empty Owned, which each caller tests before reading
// it.
template <typename Reply>
Owned<Reply> Own(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

// Serves both as the "shift" name and as the key Press puts in front of a keysym found only as
// some key's second keysym.
constexpr std::uint32_t kShiftKeysym = 0xffe1;

// The keysyms of the keys the tests press, by xdotool's names; a printable
// ASCII character is its own keysym.
std::uint32_t KeysymOf(const QString& name) {
  // Named keys are looked up first, so multi-letter names such as "Up" never reach the character
  // and F-key rules below.
  static const std::map<QString, std::uint32_t> kNamed{
      {"minus", '-'},     {"period", '.'},  {"space", ' '},   {"Return", 0xff0d}, {"Escape", 0xff1b},
      {"Tab", 0xff09},    {"Left", 0xff51}, {"Up", 0xff52},   {"Right", 0xff53},  {"Down", 0xff54},
      {"Insert", 0xff63}, {"Delete", 0xffff}, {"shift", kShiftKeysym}, {"ctrl", 0xffe3}, {"alt", 0xffe9}};
  if (const auto named = kNamed.find(name); named != kNamed.end()) return named->second;
  // A single printable character other than space and DEL is its own code: "a" gives 0x61. Space
  // must be named "space".
  if (name.size() == 1 && name[0].unicode() > ' ' && name[0].unicode() < 0x7f) return name[0].unicode();
  bool number = false;
  // F1 to F12 map to consecutive keysyms: "F4" gives mid "4", so 4, and 0xffbe + 3. "F", "F13" and
  // "Foo" fall through.
  if (const int f = name.mid(1).toInt(&number); name.startsWith('F') && number && f >= 1 && f <= 12)
    return 0xffbe + static_cast<std::uint32_t>(f - 1);
  // Press then fails for the name, because keys_ never stores keysym 0.
  return 0;
}

}  // namespace

XConnection::XConnection() {
  int screenNumber = 0;
  // With no display name, xcb reads the DISPLAY environment variable and fills in the default
  // screen's number.
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  // xcb hands back a connection object even on error, and it still has to be disconnected.
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return;
  }
  connection_ = connection;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  // Moves from the first screen to the default one.
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  root_ = screens.data->root;
  screen_ = QRect(0, 0, screens.data->width_in_pixels, screens.data->height_in_pixels);
  // Each atom is interned once here. Atom gives 0 when the request fails.
  pidAtom_ = Atom("_NET_WM_PID");
  typeAtom_ = Atom("_NET_WM_WINDOW_TYPE");
  tooltipTypeAtom_ = Atom("_NET_WM_WINDOW_TYPE_TOOLTIP");
  protocolsAtom_ = Atom("WM_PROTOCOLS");
  pingAtom_ = Atom("_NET_WM_PING");
  deleteAtom_ = Atom("WM_DELETE_WINDOW");
  nameAtom_ = Atom("_NET_WM_NAME");
  utf8Atom_ = Atom("UTF8_STRING");
  const xcb_setup_t* setup = xcb_get_setup(connection_);
  // The keycode range is inclusive: min 8 and max 255 give 248 keys.
  const int keys = setup->max_keycode - setup->min_keycode + 1;
  if (const auto mapping = Own(xcb_get_keyboard_mapping_reply(
          connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<std::uint8_t>(keys)),
          nullptr))) {
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    // A key's first keysym is what it gives alone, its second with Shift;
    // the lowest key giving a keysym alone is the one pressed for it.
    for (int shifted = 1; shifted >= 0; --shifted) {
      for (int key = keys - 1; key >= 0; --key) {
        // A mapping with a single keysym per key skips the shifted pass.
        if (shifted >= mapping->keysyms_per_keycode) continue;
        const xcb_keysym_t keysym = keysyms[key * mapping->keysyms_per_keycode + shifted];
        if (keysym != 0) keys_[keysym] = {static_cast<std::uint8_t>(setup->min_keycode + key), shifted == 1};
      }
    }
  }
  // Qt sends the answer to a ping to the root window, to whoever listens
  // there to its structure.
  const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection_);
}

XConnection::~XConnection() {
  if (connection_) xcb_disconnect(connection_);
}

// only_if_exists is 0, so a missing atom is created rather than returned as none.
std::uint32_t XConnection::Atom(const char* name) {
  const auto reply = Own(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : 0;
}

std::vector<XConnection::Shown> XConnection::WindowsOf(std::int64_t pid) {
  std::vector<Shown> shown;
  if (!connection_) return shown;
  // The root's children come in stacking order, bottom to top, which gives the bottom-first order
  // of the result.
  const auto tree = Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
  if (!tree) return shown;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  const int count = xcb_query_tree_children_length(tree.get());
  for (int i = 0; i < count; ++i) {
    const xcb_window_t window = children[i];
    // A window may go between the listing and these questions: its
    // replies are then empty.
    const auto attributes = Own(
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    const auto owner = Own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    // The length is in bytes: one 32-bit CARDINAL is 4. A window without the property, or with
    // another size, is skipped.
    if (!owner || xcb_get_property_value_length(owner.get()) != 4 ||
        *static_cast<const std::uint32_t*>(xcb_get_property_value(owner.get())) != pid)
      continue;
    const auto geometry = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!geometry) continue;
    Shown entry;
    entry.id = window;
    entry.rect = QRect(geometry->x, geometry->y, geometry->width, geometry->height);
    // Override-redirect windows are placed by the program itself, not by a window manager.
    entry.popup = attributes->override_redirect != 0;
    const auto types = Own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, typeAtom_, XCB_ATOM_ATOM, 0, 16), nullptr));
    if (types) {
      const auto* type = static_cast<const xcb_atom_t*>(xcb_get_property_value(types.get()));
      // Each atom takes 4 bytes, so the byte length divided by 4 is the number of types. At most
      // 16 are read.
      for (int t = 0; t < xcb_get_property_value_length(types.get()) / 4; ++t)
        entry.tooltip = entry.tooltip || type[t] == tooltipTypeAtom_;
    }
    const auto name = Own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, nameAtom_, utf8Atom_, 0, 256), nullptr));
    if (name)
      entry.title = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                                      xcb_get_property_value_length(name.get()));
    shown.push_back(entry);
  }
  return shown;
}

XConnection::WindowId XConnection::Focused() {
  if (!connection_) return 0;
  const auto focus = Own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  return focus ? focus->focus : 0;
}

void XConnection::Focus(WindowId window) {
  if (!connection_) return;
  // If the window goes away, focus falls back to its parent.
  xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
  xcb_flush(connection_);
}

// Any reply means the window is still there; an error for a destroyed window yields null.
bool XConnection::Exists(WindowId window) {
  return Own(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr)) !=
         nullptr;
}

void XConnection::SendProtocol(WindowId window, std::uint32_t protocol, std::uint32_t token) {
  // The data is laid out as protocol atom, timestamp or token, and window, in that order, and
  // ReadEvents relies on it.
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = protocolsAtom_;
  message.data.data32[0] = protocol;
  message.data.data32[1] = token;
  message.data.data32[2] = window;
  // With propagate 0 and an empty mask, the event goes to the client that created the window.
  xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  xcb_flush(connection_);
}

void XConnection::Close(WindowId window) {
  if (connection_) SendProtocol(window, deleteAtom_, XCB_CURRENT_TIME);
}

XConnection::Answer XConnection::Ping(WindowId window, const std::function<bool()>& waitMore) {
  if (!connection_) return Answer::Gone;
  // A fresh token for each ping keeps a late reply to an earlier ping from counting for this one.
  const std::uint32_t token = ++lastToken_;
  SendProtocol(window, pingAtom_, token);
  // Now and then: a window that went away answers nothing.
  QDeadlineTimer lookAgain(500);
  // Each round drains events and checks for the token. Every 500 ms it checks that the window
  // still exists, then waits up to 100 ms for data on the socket.
  while (waitMore()) {
    ReadEvents();
    if (replied_.contains(token)) return Answer::Replied;
    if (lookAgain.hasExpired()) {
      if (!Exists(window)) return Answer::Gone;
      lookAgain.setRemainingTime(500);
    }
    pollfd wait{xcb_get_file_descriptor(connection_), POLLIN, 0};
    poll(&wait, 1, 100);
  }
  // A reply that came during the last poll still counts.
  ReadEvents();
  return replied_.contains(token) ? Answer::Replied : Answer::Silent;
}

void XConnection::ReadEvents() {
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    // Clears the high bit that marks events sent with SendEvent, which is how the ping reply
    // arrives.
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CLIENT_MESSAGE) {
      const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
      // Only ping replies sent back to the root are kept, keyed by the token in the second slot.
      if (message->window == root_ && message->data.data32[0] == pingAtom_) replied_.insert(message->data.data32[1]);
    } else if (type == XCB_UNMAP_NOTIFY) {
      unmapped_.insert(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window);
    }
    // Each event is malloc'ed by xcb.
    std::free(event);
  }
}

bool XConnection::Viewable(WindowId window) {
  if (!connection_) return false;
  const auto attributes =
      Own(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

void XConnection::WatchUnmapping(WindowId window) {
  if (!connection_) return;
  const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  // Sets this connection's event mask on the window, so the window's UnmapNotify events reach
  // ReadEvents.
  xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
  // Sync, then drain, then erase: an older unmap of the same id, whether queued or recorded, is
  // dropped, so WasUnmapped sees only later ones.
  Sync();
  ReadEvents();
  unmapped_.erase(window);
}

bool XConnection::WasUnmapped(WindowId window) {
  if (!connection_) return false;
  ReadEvents();
  return unmapped_.contains(window);
}

void XConnection::Fake(std::uint8_t type, std::uint8_t detail, QPoint at) {
  // detail is the keycode or button. For a motion, 0 asks for absolute root coordinates.
  xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_, static_cast<std::int16_t>(at.x()),
                      static_cast<std::int16_t>(at.y()), 0);
}

void XConnection::Sync() {
  // The reply only comes after every earlier request has been handled. free of a null reply does
  // nothing.
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

bool XConnection::Press(const std::vector<std::uint32_t>& keysyms) {
  // Every keysym is resolved before anything is pressed, so an unknown name presses no key at all.
  std::vector<std::uint8_t> codes;
  for (const std::uint32_t keysym : keysyms) {
    const auto key = keys_.find(keysym);
    if (!connection_ || key == keys_.end()) return false;
    if (key->second.shifted) codes.push_back(keys_[kShiftKeysym].code);
    codes.push_back(key->second.code);
  }
  for (const std::uint8_t code : codes) Fake(XCB_KEY_PRESS, code);
  // Releases in reverse order: "ctrl+alt+Delete" presses ctrl, alt, Delete and lets go Delete,
  // alt, ctrl.
  for (auto code = codes.rbegin(); code != codes.rend(); ++code) Fake(XCB_KEY_RELEASE, *code);
  Sync();
  return true;
}

bool XConnection::Key(const QString& keys) {
  std::vector<std::uint32_t> keysyms;
  for (const QString& name : keys.split('+')) keysyms.push_back(KeysymOf(name));
  return Press(keysyms);
}

bool XConnection::Type(const QString& text) {
  for (const QChar c : text) {
    if (!Press({KeysymOf(QString(c))})) return false;
    // A key let go and pressed again at the same moment passes for one held
    // down: a typist's pace.
    QThread::msleep(5);
  }
  return true;
}

void XConnection::Click(QPoint at, int button, int count) {
  if (!connection_) return;
  // The pointer moves first, so the presses land at `at`.
  Fake(XCB_MOTION_NOTIFY, 0, at);
  for (int i = 0; i < count; ++i) {
    Fake(XCB_BUTTON_PRESS, static_cast<std::uint8_t>(button));
    Fake(XCB_BUTTON_RELEASE, static_cast<std::uint8_t>(button));
  }
  Sync();
}

void XConnection::Drag(QPoint from, QPoint to, int button) {
  if (!connection_) return;
  constexpr int kSteps = 8;
  Fake(XCB_MOTION_NOTIFY, 0, from);
  Fake(XCB_BUTTON_PRESS, static_cast<std::uint8_t>(button));
  // Step k of 8 moves to from + (to - from) * k / 8. Step 4 is halfway, and step 8 lands exactly
  // on `to`. The Sync and sleep let the program handle each move separately.
  for (int step = 1; step <= kSteps; ++step) {
    Sync();
    QThread::msleep(5);
    Fake(XCB_MOTION_NOTIFY, 0, from + (to - from) * step / kSteps);
  }
  Fake(XCB_BUTTON_RELEASE, static_cast<std::uint8_t>(button));
  Sync();
}
