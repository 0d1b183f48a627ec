/*
 * Connects the controls of the Solids, Constants, Layers, Data and Description pages to the page
 * handler functions. A single Pages object, parented to the window, keeps references to the
 * window, its project state and its host, and every lambda captures that object. Connect runs each
 * page's connector once, straight after construction. Control callbacks are wrapped by
 * window.Command, either directly or through Run. Menu and toolbar items are bound by name through
 * SetHandler. The layer table's before-edit check is called directly, because it writes accept.
 */
#include "main/pages/ProjectPagesWiring.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>

#include "controls/buttons/OfficeColorButton.h"
#include "controls/flat/FlatComboBox.h"
#include "controls/flat/FlatEdit.h"
#include "controls/lists/CheckListBox.h"
#include "controls/xp/XPButton.h"
#include "controls/xp/XPCheckbox.h"
#include "gridview/view/GridView.h"
#include "main/pages/ConstantsPage.h"
#include "main/pages/DataTreePage.h"
#include "main/pages/DescriptionPage.h"
#include "main/pages/EventHooks.h"
#include "main/pages/LayersPage.h"
#include "main/pages/PageEditing.h"
#include "main/pages/SolidsPage.h"
#include "main/window/ControlLookup.h"
#include "main/window/DescriptionEdit.h"
#include "main/window/MainWindow.h"
#include "model/editing/LayerMoves.h"
#include "platform/KeyCodes.h"

namespace {

// The named control of the window, of the type the page built.
template <class T>
T& Named(Tf_Main& window, const char* name) {
  // A control of another type fails the cast and throws logic_error while connecting, before any
  // event can reach a handler of the wrong type.
  T* control = dynamic_cast<T*>(&FindControl(window, name));
  if (!control) throw std::logic_error(std::string(name) + " is not of the expected kind");
  return *control;
}

// Owned by the window, so the handlers live as long as its controls.
class Pages : public QObject {
 public:
  // The window becomes the QObject parent, so the window deletes this object.
  explicit Pages(Tf_Main& window)
      : QObject(&window), window_(window), state_(window.State()), host_(window.GetHost()) {}

  void Connect() {
    ConnectSolids();
    ConnectConstants();
    ConnectLayers();
    ConnectDataTree();
    ConnectDescriptions();
  }

 private:
  // Runs a handler as a command of the window.
  void Run(std::function<void()> handler) { window_.Command(std::move(handler))(nullptr); }
  // Turns a no-argument handler into an OnEvent callback that ignores the event and runs the
  // handler through Run.
  std::function<void(QEvent&)> Runs(std::function<void()> handler) {
    return [this, handler = std::move(handler)](QEvent&) { Run(handler); };
  }

  void ConnectSolids() {
    auto& list = Named<TVcCheckListBox>(window_, "clb_AlakzatLista");
    // A mouse click on a name (not on its check box, which the list takes
    // for itself) and a move of the current item by the keys.
    QObject::connect(&list, &QAbstractItemView::clicked, &list,
                     [this](const QModelIndex& item) { Run([this, item] { SolidListClick(state_, host_, item.row()); }); });
    QObject::connect(list.selectionModel(), &QItemSelectionModel::currentChanged, &list,
                     [this](const QModelIndex& item) {
                       // A change made during a mouse press is skipped and left to the clicked
                       // signal; SolidListClick also ignores the item that is already current.
                       if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
                       Run([this, item] { SolidListClick(state_, host_, item.row()); });
                     });
    // The list makes a clicked item current only after its check box
    // toggled: the item is the one the mouse or the keys last acted on.
    OnEvent(*list.viewport(), QEvent::MouseButtonPress, [this, &list](QEvent& event) {
      // The position is in viewport coordinates, so indexAt finds the row under the cursor, and a
      // press off every item gives -1.
      checkedItem_ = list.indexAt(static_cast<QMouseEvent&>(event).position().toPoint()).row();
    });
    // A key press records the list's current item, for a check box toggled from the keyboard.
    OnEvent(list, QEvent::KeyPress, [this, &list](QEvent&) { checkedItem_ = list.ItemIndex(); });
    list.OnClickCheck = [this](QObject*) {
      // The item is copied before Run. SolidListClickCheck ignores -1, as when the press landed
      // off every item.
      const int item = checkedItem_;
      Run([this, item] { SolidListClickCheck(state_, host_, item); });
    };
    OnEvent(list, QEvent::FocusIn, Runs([this] { SetKeyHint(host_, "Click to the Solid's Name to Set That Active!"); }));
    // Without tracking, the viewport gets MouseMove only while a button is held.
    list.viewport()->setMouseTracking(true);
    OnEvent(*list.viewport(), QEvent::MouseMove, [this, &list](QEvent& event) {
      const int item = list.indexAt(static_cast<QMouseEvent&>(event).position().toPoint()).row();
      // Off an item the row is -1, and SolidListMouseMove leaves the hint as it was.
      Run([this, item] { SolidListMouseMove(state_, host_, item); });
    });
    OnEvent(list, QEvent::KeyPress, [this](QEvent& event) {
      const int key = VirtualKeyOf(static_cast<QKeyEvent&>(event));
      // Insert runs the mi_UjAlakzat menu handler instead of SolidListKeyDown; every other key
      // goes to SolidListKeyDown as a virtual-key code.
      if (key == VK_INSERT) return window_.RunHandler("mi_UjAlakzat");
      Run([this, key] { SolidListKeyDown(state_, host_, key); });
    });
    auto& page = Named<QWidget>(window_, "ts_Alakzatok");
    // Showing the Solids page focuses the list, unless an edit has disabled it.
    OnEvent(page, QEvent::Show, Runs([&list] {
              if (list.isEnabled()) list.setFocus();
            }));

    Named<TVcXPCheckbox>(window_, "cb_CsakAktivLathato").OnClick =
        window_.Command([this] { OnlyCurrentVisibleClick(state_, host_); });
    Named<TVcXPButton>(window_, "b_AlakzatAtnevez").OnClick =
        window_.Command([this] { RenameSolidClick(state_, host_); });
    Named<TVcXPButton>(window_, "b_AlakzatTorol").OnClick = window_.Command([this] { DeleteSolidClick(state_, host_); });

    // The three default-colour buttons share their handlers and are told apart by the SolidColor
    // value each lambda copies.
    const std::pair<const char*, SolidColor> colors[] = {
        {"cb_AlakCsucsSzin", SolidColor::Vertex}, {"cb_AlakElSzin", SolidColor::Edge}, {"cb_AlakLapSzin", SolidColor::Face}};
    for (const auto& [name, which] : colors) {
      auto& button = Named<TVcOfficeColorButton>(window_, name);
      // which = which copies the structured binding, which a C++17 lambda cannot capture directly.
      button.OnColorChange = window_.Command([this, which = which] { SolidColorChange(state_, host_, which); });
      button.OnClick = window_.Command([this, which = which] { SolidColorClick(state_, host_, which); });
    }
    // A click on the Vertices page's colour button loads the current solid's default vertex colour
    // into it.
    Named<TVcOfficeColorButton>(window_, "cb_CsucsSzin").OnClick =
        window_.Command([this] { VertexColorClick(state_, host_); });

    const struct {
      const char* Name;
      const char* Hint;
    } sizes[] = {{"se_AlakCsucsMeret", "Specify Point Size"},
                 {"se_AlakElVastagsag", "Specify Line Width"},
                 {"se_AlakFolia", "Specify Default Layer ID"}};
    for (const auto& size : sizes) {
      auto& edit = Named<TflCustomFlatEdit>(window_, size.Name);
      // The hint is copied into a std::string owned by the lambda, since the lambda outlives the
      // local array.
      const std::string hint = size.Hint;
      edit.OnEnter = window_.Command([this, hint] { SetKeyHint(host_, hint); });
    }
    // false selects the point size, true the line width.
    Named<TflCustomFlatEdit>(window_, "se_AlakCsucsMeret").OnChange =
        window_.Command([this] { SolidSizeChange(state_, host_, false); });
    Named<TflCustomFlatEdit>(window_, "se_AlakElVastagsag").OnChange =
        window_.Command([this] { SolidSizeChange(state_, host_, true); });
    Named<TflCustomFlatEdit>(window_, "se_AlakFolia").OnChange =
        window_.Command([this] { SolidLayerChange(state_, host_); });

    window_.SetHandler("mi_MindLathato", [this] { ShowAllClick(state_, host_); });
    window_.SetHandler("mi_EgyikSemLathato", [this] { HideAllClick(state_, host_); });
    window_.SetHandler("mi_InverzKijeloles", [this] { InverseHighlightClick(state_, host_); });
  }

  void ConnectConstants() {
    auto& table = Named<TGridView>(window_, "sg_Konstansok");
    table.OnEnter = [this](TCustomGridViewControl&) { Run([this] { ConstantTableHint(host_); }); };
    table.OnSelectCell = [this, &table](TCustomGridViewControl&, int, int) {
      // A cell move refreshes the hint only while the table has the focus, so moves made while
      // another control is focused leave that control's hint alone.
      if (table.hasFocus()) Run([this] { ConstantTableHint(host_); });
    };
    table.OnKeyDown = [this](TCustomGridViewControl&, int& key, TShiftState) {
      // The key code is copied out of the reference, so nothing the handler does is passed back to
      // the control.
      const int code = key;
      Run([this, code] { ConstantTableKeyDown(state_, host_, code); });
    };
    table.OnDblClick = [this](TCustomGridViewControl&) { Run([this] { ConstantTableDblClick(state_, host_); }); };
    OnEvent(Named<QWidget>(window_, "ts_Konstansok"), QEvent::Show, Runs([this] { ConstantTableShow(host_); }));

    auto& letters = Named<TflFlatComboBox>(window_, "cb_Konstans");
    letters.OnEnter = window_.Command([this] { ConstantLetterEnter(host_); });
    letters.OnChange = window_.Command([this] { ConstantLetterChange(host_); });
    letters.OnKeyDown = [this](QObject*, int& key, TShiftState) {
      const int code = key;
      Run([this, code] { ConstantLetterKeyDown(state_, host_, code); });
    };

    auto& value = Named<TflCustomFlatEdit>(window_, "fe_KonstansErtek");
    value.OnEnter = window_.Command([this] { ConstantValueEnter(host_); });
    value.OnKeyDown = [this](QObject*, int& key, TShiftState) {
      const int code = key;
      Run([this, code] { ConstantValueKeyDown(state_, host_, code); });
    };
    value.OnKeyPress = [this](QObject*, QChar& key) {
      // Characters outside ASCII are passed as 0.
      const char typed = key.unicode() < 0x80 ? static_cast<char>(key.unicode()) : 0;
      Run([this, typed] { ConstantValueKeyPress(state_, host_, typed); });
    };
    value.OnKeyUp = [this](QObject*, int&, TShiftState) { Run([this] { ConstantValueKeyUp(host_); }); };
    value.OnChange = window_.Command([this] { ConstantValueChange(host_); });
  }

  void ConnectLayers() {
    auto& table = Named<TGridView>(window_, "sg_Foliak");
    table.OnKeyDown = [this](TCustomGridViewControl&, int& key, TShiftState) {
      const int code = key;
      Run([this, code] { LayerTableKeyDown(state_, host_, code); });
    };
    table.OnDblClick = [this](TCustomGridViewControl&) { Run([this] { LayerTableDblClick(state_, host_); }); };
    table.OnSelectCell = [this, &table](TCustomGridViewControl&, int, int row) {
      // The focus is read when the cell changes, not when the command runs.
      const bool focused = table.hasFocus();
      Run([this, row, focused] { LayerTableSelectCell(state_, host_, row, focused); });
    };
    table.OnBeforeEdit = [this](TCustomGridViewControl&, int column, int row, bool& accept) {
      // accept is written before the callback returns, and the grid reads it to allow or refuse
      // the in-place edit.
      accept = LayerTableBeforeEdit(state_, column, row);
    };
    table.OnChange = [this](TCustomGridViewControl&, int column, int row) {
      Run([this, column, row] { LayerTableChange(state_, host_, column, row); });
    };
    OnEvent(Named<QWidget>(window_, "ts_Foliak"), QEvent::Show, Runs([this] { LayerTableShow(host_); }));

    auto& name = Named<TflCustomFlatEdit>(window_, "fe_FoliaNev");
    name.OnEnter = window_.Command([this] { LayerNameEnter(host_); });
    name.OnKeyDown = [this](QObject*, int& key, TShiftState) {
      const int code = key;
      Run([this, code] { LayerNameKeyDown(state_, host_, code); });
    };
    // The move buttons are bound by name, as their tool buttons' handlers.
    window_.SetHandler("tb_FoliaFel", [this] { MoveLayerRowsUp(state_, host_); });
    window_.SetHandler("tb_FoliaLe", [this] { MoveLayerRowsDown(state_, host_); });
  }

  void ConnectDataTree() {
    auto& tree = Named<QTreeWidget>(window_, "tv_Info");
    // Every node is one line: a category of a million elements is laid out
    // without measuring each.
    tree.setUniformRowHeights(true);
    Named<TVcXPButton>(window_, "b_Betolt").OnClick =
        window_.Command([this, &tree] { LoadDataTree(state_, host_, tree); });
    QObject::connect(&tree, &QTreeWidget::itemExpanded, &tree, [this](QTreeWidgetItem* node) {
      // Each expansion runs ExpandDataTreeNode on the node that opened.
      Run([this, node] { ExpandDataTreeNode(state_, host_, *node); });
    });
  }

  void ConnectDescriptions() {
    auto& project = Named<DescriptionEdit>(window_, "re_ProjectIsmerteto");
    OnEvent(project, QEvent::FocusIn, Runs([this] { ProjectInfoEnter(host_); }));
    // A paste sends no key release, so OnPaste runs the same handler as a typed change.
    OnEvent(project, QEvent::KeyRelease, Runs([this] { ProjectInfoKeyUp(state_, host_); }));
    project.OnPaste = [this] { Run([this] { ProjectInfoKeyUp(state_, host_); }); };
    auto& solid = Named<DescriptionEdit>(window_, "re_Leiras");
    OnEvent(solid, QEvent::FocusIn, Runs([this] { DescriptionEnter(host_); }));
    OnEvent(solid, QEvent::KeyRelease, Runs([this] { DescriptionKeyUp(state_, host_); }));
    solid.OnPaste = [this] { Run([this] { DescriptionKeyUp(state_, host_); }); };
    OnEvent(Named<QWidget>(window_, "ts_Leiras"), QEvent::Show, Runs([this] { DescriptionShow(state_, host_); }));
  }

  Tf_Main& window_;
  ProjectState& state_;
  Host& host_;
  // Row of the check box about to be reported as toggled; -1 until the first mouse press or key.
  int checkedItem_ = -1;
};

}  // namespace

// The window owns the new object as its QObject parent.
void ConnectProjectPages(Tf_Main& window) { (new Pages(window))->Connect(); }
