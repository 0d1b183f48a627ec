#pragma once
#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The program's window finds a control by its name on every access
// (main/window/ControlLookup.cpp); the benchmarks' fake window answers from
// a map. This does the finding the window does, over as many named objects
// as the program holds with the import dialog open (734 widgets, 88 of them
// windows; 1,360 objects under the main window, a control 9 levels deep; 66
// in a dialog, a control 4 levels deep), so that a command asking the window
// once per element costs in a benchmark what it costs the user
// (main_window_bench's BM_HostChecked shows both side by side):
// - a main-window name is searched for once and remembered; each access then
//   converts the name, finds it among the remembered ones and checks that
//   its object still has that name and still sits in the window;
// - "<form>.<name>" looks at every widget of the application for the form,
//   then through the form for the name, on every access.
class WindowLookup {
 public:
  WindowLookup() {
    mainWindow_ = Grow(-1, u"f_Main", kMainWindowObjects, kMainWindowDepth);
    // The other windows (menus, dialogs made beforehand) among the widgets.
    while (windows_ < kWindows - 1) Grow(-1, u"", 1, 1);
    // The rest of the widgets are the main window's.
    for (int object = mainWindow_ + 1; widgets_.size() < kWidgets; ++object) widgets_.insert(object);
  }

  void Find(std::string_view name) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return FindOnMainWindow(name);
    const std::u16string form = Utf16(name.substr(0, dot));
    const std::u16string control = Utf16(name.substr(dot + 1));
    std::vector<int> windows;
    for (const int widget : widgets_)
      if (objects_[static_cast<std::size_t>(widget)].Window) windows.push_back(widget);
    for (const int window : windows) {
      if (objects_[static_cast<std::size_t>(window)].Name != form) continue;
      Named(window, control, kFormDepth);
      return;
    }
    Named(Grow(-1, form, kFormObjects, kFormDepth), control, kFormDepth);
  }

 private:
  static constexpr std::size_t kWidgets = 734;
  static constexpr int kWindows = 88;
  static constexpr int kMainWindowObjects = 1360;
  static constexpr int kMainWindowDepth = 9;
  static constexpr int kFormObjects = 66;
  static constexpr int kFormDepth = 4;

  struct Object {
    std::u16string Name;
    int Parent = -1;
    bool Window = false;
    std::vector<int> Children;
  };

  static std::u16string Utf16(std::string_view name) { return {name.begin(), name.end()}; }

  int Add(int parent, std::u16string name, bool window) {
    const int index = static_cast<int>(objects_.size());
    // Objects have names of their own, as most of the window's do.
    if (name.empty()) name = Utf16("o" + std::to_string(index));
    objects_.push_back({std::move(name), parent, window, {}});
    if (parent >= 0) objects_[static_cast<std::size_t>(parent)].Children.push_back(index);
    return index;
  }

  // A window of `count` objects: a chain `depth` deep, the rest spread over
  // its levels.
  int Grow(int parent, std::u16string name, int count, int depth) {
    const int root = Add(parent, std::move(name), true);
    widgets_.insert(root);
    ++windows_;
    int at = root;
    for (int level = 1; level < depth; ++level) at = Add(at, u"", false);
    for (int k = depth; k < count; ++k) Add(root + 1 + k % std::max(depth - 1, 1), u"", false);
    return root;
  }

  // Whether the object is the form's own: not a window of its own.
  bool OwnForm(int object) const { return !objects_[static_cast<std::size_t>(object)].Window; }

  // The form's descendant of the name, each level's children before their
  // own children; -1 when none.
  int Descendant(int parent, const std::u16string& name) const {
    for (const int child : objects_[static_cast<std::size_t>(parent)].Children) {
      if (!OwnForm(child)) continue;
      // The window hands out a copy of each name it compares.
      const std::u16string childName = objects_[static_cast<std::size_t>(child)].Name;
      if (childName == name) return child;
    }
    for (const int child : objects_[static_cast<std::size_t>(parent)].Children)
      if (OwnForm(child))
        if (const int found = Descendant(child, name); found >= 0) return found;
    return -1;
  }

  // The object of the name in the form; a name met for the first time
  // becomes a new object `depth` levels down, where controls sit.
  int Named(int form, const std::u16string& name, int depth) {
    if (const int found = Descendant(form, name); found >= 0) return found;
    int at = form;
    for (int level = 1; level < depth; ++level) at = objects_[static_cast<std::size_t>(at)].Children.front();
    return Add(at, name, false);
  }

  void FindOnMainWindow(std::string_view name) {
    const std::u16string control = Utf16(name);
    if (const auto known = known_.find(name); known != known_.end()) {
      const Object& object = objects_[static_cast<std::size_t>(known->second)];
      if (object.Name == control && InsideMainWindow(known->second)) return;
    }
    known_.insert_or_assign(std::string(name), Named(mainWindow_, control, kMainWindowDepth));
  }

  bool InsideMainWindow(int object) const {
    for (int at = object; at >= 0; at = objects_[static_cast<std::size_t>(at)].Parent) {
      if (at == mainWindow_) return true;
      if (!OwnForm(at)) return false;
    }
    return false;
  }

  std::vector<Object> objects_;
  // Every widget of the application, windows among them, in a hash set as
  // the application keeps them.
  std::unordered_set<int> widgets_;
  int windows_ = 0;
  int mainWindow_ = 0;
  std::map<std::string, int, std::less<>> known_;
};
