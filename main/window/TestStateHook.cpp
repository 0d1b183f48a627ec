#include "main/window/TestStateHook.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QOpenGLWidget>
#include <QPointer>
#include <QSaveFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <optional>
#include <set>

#include "controls/lists/CheckListBox.h"
#include "controls/tabs/PageControl.h"
#include "controls/xp/XPCheckbox.h"
#include "files/dialogs/PreviewEdit.h"
#include "gridview/columns/Columns.h"
#include "gridview/grid/CustomGridViewControl.h"
#include "gridview/view/GridView.h"
#include "main/window/MainWindow.h"
#include "platform/core/MonotonicClock.h"
#include "scene/platform/GLWorldViewer.h"

namespace {

constexpr const char* kStateVariable = "VEXOR3D_TEST_STATE";

QString WidgetText(const QWidget& widget) {
  if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->text();
  if (auto* combo = qobject_cast<const QComboBox*>(&widget)) return combo->currentText();
  if (auto* memo = qobject_cast<const QTextEdit*>(&widget)) return memo->toPlainText();
  if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  return widget.windowTitle();
}

bool WidgetChecked(const QWidget& widget) {
  if (auto* box = dynamic_cast<const TVcXPCustomCheckControl*>(&widget)) return box->Checked();
  if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->isChecked();
  return false;
}

// Where a control shows on the screen. Corner and size are kept apart: a
// widget placed far off-screen has its right edge past the int range.
struct ScreenPlace {
  QPoint At;
  QSize Size;
};

ScreenPlace PlaceOf(const QWidget& widget, QPoint topLeft, QSize size) { return {widget.mapToGlobal(topLeft), size}; }

// A widget's size from its corners. Those of a widget placed past the int
// range have wrapped round; their difference taken without a sign wraps
// back to the true size.
QSize SizeOf(const QWidget& widget) {
  int left = 0, top = 0, right = 0, bottom = 0;
  widget.geometry().getCoords(&left, &top, &right, &bottom);
  const auto extent = [](int first, int last) {
    return static_cast<int>(static_cast<unsigned>(last) - static_cast<unsigned>(first) + 1u);
  };
  return {extent(left, right), extent(top, bottom)};
}

QJsonObject Entry(const QString& name, ScreenPlace place, bool visible, bool enabled, bool checked,
                  const QString& text) {
  return {{"name", name},
          {"x", place.At.x()},
          {"y", place.At.y()},
          {"w", place.Size.width()},
          {"h", place.Size.height()},
          {"visible", visible},
          {"enabled", enabled},
          {"checked", checked},
          {"text", text}};
}

// Where an action shows: its item in an open menu or the menu bar, or its
// tool button; an empty size while it shows nowhere.
ScreenPlace ActionPlace(QAction& action) {
  for (QObject* shown : action.associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(shown); menu && menu->isVisible()) {
      const QRect item = menu->actionGeometry(&action);
      return PlaceOf(*menu, item.topLeft(), item.size());
    }
    if (auto* bar = qobject_cast<QMenuBar*>(shown); bar && bar->isVisible()) {
      const QRect item = bar->actionGeometry(&action);
      return PlaceOf(*bar, item.topLeft(), item.size());
    }
    if (auto* toolBar = qobject_cast<QToolBar*>(shown); toolBar && toolBar->isVisible()) {
      if (QWidget* button = toolBar->widgetForAction(&action); button && button->isVisible())
        return PlaceOf(*button, {}, SizeOf(*button));
    }
  }
  return {};
}

// A table's row count and its first rows as the user reads them, also
// those scrolled out of view: each row's cell texts and where it would show.
constexpr int kTableRowsListed = 40;

void AddTableRows(const TGridView& grid, QJsonObject& entry) {
  QJsonArray rows;
  // Placed from the first row down: each row placed on its own would be
  // measured from the top row, a million rows away at a long table's end.
  const TRect first = grid.RowCount() > 0 ? grid.CellRect(0, 0) : TRect{};
  const int line = grid.Geometry().GridLine();
  int top = first.Top;
  for (int row = 0; row < grid.RowCount() && row < kTableRowsListed; ++row) {
    QJsonArray cells;
    for (int col = 0; col < grid.Columns().Count(); ++col)
      cells.append(QString::fromStdString(grid.GetCellText(col, row)));
    const int height = grid.RowHeight(row);
    const QPoint at = grid.viewport()->mapToGlobal(QPoint(first.Left, top));
    rows.append(QJsonObject{{"cells", cells}, {"x", at.x()}, {"y", at.y()}, {"h", height}});
    top += height + line;
  }
  entry["rowCount"] = grid.RowCount();
  entry["firstRows"] = rows;
}

// A combo box's items, and whether its list is dropped down.
void AddComboItems(const QComboBox& combo, QJsonObject& entry) {
  QJsonArray items;
  for (int i = 0; i < combo.count(); ++i) items.append(combo.itemText(i));
  entry["items"] = items;
  entry["dropped"] = combo.view()->isVisible();
}

// The tab of each page, as "<page>.tab", where a click shows the page.
void AddTabs(const QTabWidget& pages, QJsonArray& controls) {
  const auto add = [&](int page, QPoint topLeft, QSize size, const QWidget& bar) {
    controls.append(Entry(pages.widget(page)->objectName() + ".tab", PlaceOf(bar, topLeft, size), bar.isVisible(),
                          pages.isTabEnabled(page), page == pages.currentIndex(), pages.tabText(page)));
  };
  // Our page control paints its tabs where its own rows place them.
  if (auto* own = dynamic_cast<const TVcPageControl*>(&pages)) {
    for (const PlacedTab& tab : own->Rows().Tabs)
      add(tab.Page, {tab.Rect.Left, tab.Rect.Top}, {tab.Rect.Width(), tab.Rect.Height()}, *own->TabBarWidget());
    return;
  }
  for (int i = 0; i < pages.count(); ++i) {
    const QRect tab = pages.tabBar()->tabRect(i);
    add(i, tab.topLeft(), tab.size(), *pages.tabBar());
  }
}

// The cells of a shown table's rows in view, as "<table>.<column>.<row>".
void AddCells(const QString& name, const TCustomGridViewControl& grid, QJsonArray& controls) {
  const int last = std::min(grid.RowCount(), grid.TopRow() + grid.VisibleRowCount() + 1);
  for (int row = std::max(grid.TopRow(), 0); row < last; ++row) {
    for (int col = 0; col < grid.Columns().Count(); ++col) {
      const TRect cell = grid.CellRect(col, row);
      if (cell.Width() <= 0 || cell.Height() <= 0) continue;
      controls.append(Entry(name + "." + QString::number(col) + "." + QString::number(row),
                            PlaceOf(*grid.viewport(), {cell.Left, cell.Top}, {cell.Width(), cell.Height()}), true,
                            grid.isEnabled(), false, QString()));
    }
  }
}

// The items of a check-list box in view, as "<list>.<index>".
void AddCheckListItems(const TVcCheckListBox& list, QJsonArray& controls) {
  // From the first item in view: a list may hold a million items.
  const QModelIndex firstInView = list.indexAt(QPoint(0, 0));
  for (int i = firstInView.isValid() ? firstInView.row() : 0; i < list.Count(); ++i) {
    const QRect item = list.ItemRect(i);
    if (item.top() >= list.viewport()->height()) break;
    if (!item.intersects(list.viewport()->rect())) continue;
    controls.append(Entry(list.objectName() + "." + QString::number(i),
                          PlaceOf(*list.viewport(), item.topLeft(), item.size()), true, list.ItemEnabled(i),
                          list.Checked(i), list.Text(i)));
  }
}

// What a grid shows: its current row, its top row and the texts of the
// rows in view, a list per row.
void AddGridRows(const TCustomGridViewControl& grid, QJsonObject& entry) {
  entry["row"] = grid.CurrentRow();
  entry["top"] = grid.TopRow();
  QJsonArray rows;
  const int end = std::min(grid.RowCount(), grid.TopRow() + grid.VisibleRowCount());
  for (int row = grid.TopRow(); row < end; ++row) {
    QJsonArray cells;
    for (int column = 0; column < grid.Columns().Count(); ++column)
      cells.append(QString::fromStdString(grid.GetCellText(column, row)));
    rows.append(cells);
  }
  entry["rows"] = rows;
}

// A grid's columns left to right: header caption, width, where the
// caption starts in the header, and the font it is drawn in.
void AddColumns(const TCustomGridViewControl& grid, QJsonObject& entry) {
  QJsonArray columns;
  for (int place = 0; place < grid.Columns().Count(); ++place) {
    const TCustomColumn& column = grid.Columns().ByPosition(place);
    if (!column.Visible()) continue;
    const TFont font = column.Font();
    columns.append(QJsonObject{{"header", column.Header().Caption()},
                               {"width", column.Width()},
                               {"captionLeft", grid.HeaderCaptionLeft(column)},
                               {"fontFamily", font.family()},
                               {"fontPixels", font.pixelSize()},
                               {"fontBold", font.bold()}});
  }
  entry["columns"] = columns;
}

void AddControls(QWidget& window, QJsonArray& controls) {
  for (QObject* object : window.findChildren<QObject*>()) {
    const QString name = object->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    if (auto* widget = qobject_cast<QWidget*>(object)) {
      QJsonObject entry = Entry(name, PlaceOf(*widget, {}, SizeOf(*widget)), widget->isVisible(),
                                widget->isEnabled(), WidgetChecked(*widget), WidgetText(*widget));
      if (auto* grid = dynamic_cast<const TCustomGridViewControl*>(widget)) {
        AddGridRows(*grid, entry);
        AddColumns(*grid, entry);
      }
      if (auto* grid = dynamic_cast<TGridView*>(widget)) AddTableRows(*grid, entry);
      if (auto* combo = qobject_cast<QComboBox*>(widget)) AddComboItems(*combo, entry);
      if (auto* preview = dynamic_cast<const TPreviewEdit*>(widget)) {
        entry["lines"] = preview->LineCount();
        entry["top"] = preview->FirstVisibleLine();
      }
      controls.append(entry);
      if (auto* pages = qobject_cast<QTabWidget*>(widget)) AddTabs(*pages, controls);
      if (auto* grid = dynamic_cast<TCustomGridViewControl*>(widget); grid && grid->isVisible())
        AddCells(name, *grid, controls);
      if (auto* list = dynamic_cast<TVcCheckListBox*>(widget); list && list->isVisible())
        AddCheckListItems(*list, controls);
    } else if (auto* action = qobject_cast<QAction*>(object)) {
      const ScreenPlace place = ActionPlace(*action);
      controls.append(Entry(name, place, action->isVisible() && !place.Size.isEmpty(), action->isEnabled(),
                            action->isChecked(), action->text()));
    }
  }
}

void WriteState(Tf_Main& window, const QString& path, const StateTimes& times) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(TestStateJson(window, times));
  file.commit();
}

// Writes the state once the event that asked for it has been handled.
class StateWriter : public QObject {
 public:
  StateWriter(Tf_Main& window, QString path) : QObject(&window), window_(window), path_(std::move(path)) {}

  // `awaitFrame`: the next frame is written too, so that what the event
  // changed in the view is seen when it shows.
  void Schedule(bool awaitFrame = true) {
    frameAwaited_ = frameAwaited_ || awaitFrame;
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
      // The frames asked for so far are drawn first, so that what the state
      // tells is what the views show.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
      pending_ = false;
      WriteState(window_, path_, times_);
    });
  }

  void FrameShown() {
    const double now = MonotonicMs();
    if (!times_.FirstFrame) times_.FirstFrame = now;
    times_.LastFrame = now;
    if (!frameAwaited_) return;
    frameAwaited_ = false;
    Schedule(false);
  }

 protected:
  // A window activated or deactivated, a menu dropped down (a popup takes
  // no activation, yet what it shows is what a test looks for), a key or
  // button let go (what it did inside a dialog runs no window command), a
  // control taking the keyboard focus, or an OpenGL view painted: the state
  // is written once the frame is on the screen.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    // A press is offered to one receiver after another (and a shortcut's
    // key first as an override): the first offer is when it came.
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride || type == QEvent::MouseButtonPress) {
      const quint64 pressed = static_cast<QInputEvent*>(event)->timestamp();
      if (pressed != lastPress_) {
        lastPress_ = pressed;
        times_.LastInput = MonotonicMs();
      }
    }
    const bool frame = type == QEvent::Paint && qobject_cast<QOpenGLWidget*>(watched);
    if (frame) ++times_.Frames;
    const bool window = watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow();
    if (frame || ((type == QEvent::WindowActivate || type == QEvent::WindowDeactivate) && window) ||
        (type == QEvent::Show && qobject_cast<QMenu*>(watched)) || type == QEvent::KeyRelease ||
        type == QEvent::MouseButtonRelease || type == QEvent::FocusIn)
      Schedule(!frame);
    return false;
  }

 private:
  Tf_Main& window_;
  QString path_;
  bool pending_ = false;
  bool frameAwaited_ = false;
  quint64 lastPress_ = 0;  // the window system's time of the press
  StateTimes times_;
};

// The window in front: the modal one, unless a window of its own (the help
// asked from it) holds the keyboard; else the active one.
QWidget* FrontWindow() {
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* active = QApplication::activeWindow();
  if (!modal) return active;
  for (QWidget* w = active; w; w = w->parentWidget())
    if (w == modal) return active;
  return modal;
}

}  // namespace

QByteArray TestStateJson(Tf_Main& window, const StateTimes& times) {
  QWidget* active = FrontWindow();
  if (!active) active = &window;
  QJsonArray controls;
  AddControls(*active, controls);
  if (active != &window) AddControls(window, controls);
  QJsonArray solids;
  const ProjectState& state = window.State();
  for (int i = 0; i < state.AlakzatSzam && i < static_cast<int>(state.Alakzatok.size()); ++i)
    solids.append(QString::fromStdString(state.Alakzatok[static_cast<std::size_t>(i)].Nev));
  // The current solid's element counts.
  QJsonObject current;
  if (state.AktAlakzat >= 0 && state.AktAlakzat < state.AlakzatSzam &&
      state.AktAlakzat < static_cast<int>(state.Alakzatok.size())) {
    const tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(state.AktAlakzat)];
    current = {{"vertices", static_cast<int>(solid.Csucsok.size())},
               {"edges", static_cast<int>(solid.Elek.size())},
               {"faces", static_cast<int>(solid.Lapok.size())}};
  }
  // A control's focus may sit on an unnamed part of it, a spin edit's text
  // say: the named control around it is told.
  QWidget* focus = QApplication::focusWidget();
  while (focus && focus->objectName().isEmpty()) focus = focus->parentWidget();
  const QRect frame = active->frameGeometry();
  QJsonObject root{{"window", active->objectName()},
                   {"caption", active->windowTitle()},
                   {"windowRect", QJsonObject{{"x", frame.x()}, {"y", frame.y()}, {"w", frame.width()},
                                              {"h", frame.height()}}},
                   {"controls", controls},
                   {"solids", solids},
                   {"current", current},
                   {"active", active == QApplication::activeWindow()},
                   {"focus", focus ? focus->objectName() : QString()},
                   {"frames", times.Frames},
                   {"framed", times.FirstFrame.has_value()},
                   {"at", MonotonicMs()}};
  if (times.FirstFrame) root["framedAt"] = *times.FirstFrame;
  if (times.LastFrame) root["frameAt"] = *times.LastFrame;
  if (times.LastInput) root["inputAt"] = *times.LastInput;
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void InstallTestStateHook(Tf_Main& window) {
  const QString path = qEnvironmentVariable(kStateVariable);
  if (path.isEmpty()) return;
  auto* writer = new StateWriter(window, path);
  qApp->installEventFilter(writer);
  window.SetCommandObserver([writer] { writer->Schedule(); });
  // The view's own render events belong to the scene drawing; a frame is
  // seen when Qt shows it.
  QObject::connect(&window.GLViewer(), &QOpenGLWidget::frameSwapped, writer, [writer] { writer->FrameShown(); });
}
