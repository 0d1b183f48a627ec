/*
 * Generic wiring for the element pages. Given an ElementPage of control names and callbacks, it
 * finds each control by name, checks its type, and connects the grid, the page's show event, the
 * up and down buttons, the layer spin edit and the colour button. Every handler runs through the
 * window's command wrapper and holds the window's state and host by reference.
 */
#include "main/pages/ElementPagePattern.h"

#include "controls/buttons/OfficeColorButton.h"
#include "controls/flat/SpinEdit.h"
#include "gridview/view/GridView.h"
#include "main/pages/ControlEvents.h"
#include "main/window/ControlLookup.h"
#include "main/window/MainWindow.h"
#include "model/CheckedAccess.h"
#include "model/editing/RowMoves.h"

namespace {

template <class T>
T& Named(Tf_Main& window, const char* name) {
  T* control = dynamic_cast<T*>(&FindControl(window, name));
  // A control of the wrong type stops the wiring with invalid_argument.
  if (!control) throw std::invalid_argument(std::string("Not the expected kind of control: ") + name);
  return *control;
}

void ConnectTable(Tf_Main& window, const ElementPage& page, TGridView& grid) {
  ProjectState& state = window.State();
  Host& host = window.GetHost();
  const ElementKind kind = page.Kind;
  const char* name = page.Grid;
  const auto hint = [&state, &host, kind, name] {
    host.SetStatusText(TableHint(state, host.Table(name), kind));
  };

  grid.OnEnter = [&window, hint](TCustomGridViewControl&) { RunAsCommand(window, hint); };
  // Leaving the grid clears its hint.
  grid.OnExit = [&window, &host](TCustomGridViewControl&) { RunAsCommand(window, [&host] { host.SetStatusText(""); }); };
  // The hint and the buttons are judged on the row just made current.
  grid.OnSelectCell = [&window, &state, &host, &grid, kind, hint](TCustomGridViewControl&, int, int) {
    RunAsCommand(window, [&, kind, hint] {
      if (grid.hasFocus()) hint();
      UpdateMoveButtons(state, host, kind);
    });
  };
  grid.OnKeyDown = [&window, &state, &host, &grid, page](TCustomGridViewControl&, int& key, TShiftState) {
    // Enter and Delete are always taken; other keys only when OwnKeys claims them. The view is
    // repainted only for a taken key.
    bool taken = false;
    RunAsCommand(window, [&] {
      if (key == VK_RETURN) {
        page.Start(state, host, StartedBy::EnterKey);
        taken = true;
      } else if (key == VK_DELETE) {
        DeleteKeyOnTable(state, host, page.Kind, grid.SelectedRowCount());
        taken = true;
      } else if (page.OwnKeys) {
        taken = page.OwnKeys(key);
      }
      if (taken) host.Repaint();
    });
    // Zeroed after the command, so the grid does not also act on a key the page took.
    if (taken) key = 0;
  };
  grid.OnDblClick = [&window, &state, &host, page](TCustomGridViewControl&) {
    RunAsCommand(window, [&] {
      page.Start(state, host, StartedBy::DoubleClick);
      host.Repaint();
    });
  };
}

}  // namespace

void ConnectElementPage(Tf_Main& window, const ElementPage& page) {
  ProjectState& state = window.State();
  Host& host = window.GetHost();
  auto& grid = Named<TGridView>(window, page.Grid);
  ConnectTable(window, page, grid);

  // The page coming to the front hands its table the focus, on the new row
  // when no row is current.
  OnShow(Named<QWidget>(window, page.Page), [&window, &grid] {
    RunAsCommand(window, [&grid] {
      if (!grid.isEnabled()) return;
      grid.setFocus();
      const int row = grid.CurrentRow();
      // E.g. with 4 rows, a current row of -1 becomes row 3, the new row, while row 2 stays.
      grid.SetCurrentRow(row >= 0 && row < grid.RowCount() ? row : grid.RowCount() - 1);
    });
  });

  const ElementKind kind = page.Kind;
  window.SetHandler(page.Up, [&state, &host, kind] { MoveSelectedRows(state, host, kind, MoveDirection::Up); });
  window.SetHandler(page.Down, [&state, &host, kind] { MoveSelectedRows(state, host, kind, MoveDirection::Down); });

  // The layer stays within the spin edit's range, and 0 while the solid has
  // no layers.
  auto& layer = Named<TflFlatSpinEdit>(window, page.Layer);
  layer.OnChange = window.Command([&state, &layer] {
    const int value = layer.AsInteger();
    int clamped = value;
    // E.g. 5 becomes 0 when there is no current solid or the solid has no layers.
    if (!HasCurrentSolid(state) || CurrentSolid(state).Foliak.empty())
      clamped = 0;
    else
      clamped = static_cast<int>(layer.CheckValue(value));  // equal limits mean none
    // Writes back only on a difference, so a value already in range is left alone.
    if (clamped != value) layer.SetValue(clamped);
  });

  // A click on the colour button's face gives it the solid's default colour.
  const char* color = page.Color;
  const char* defaultColor = page.DefaultColor;
  Named<TVcOfficeColorButton>(window, page.Color).OnClick =
      window.Command([&host, color, defaultColor] { host.SetColor(color, host.Color(defaultColor)); });
}

void ConnectHint(Tf_Main& window, const char* control, const char* hint) {
  Host& host = window.GetHost();
  // The hint pointer is kept, so it must outlive the control; the string literals passed in do.
  OnFocusIn(Named<QWidget>(window, control),
            [&window, &host, hint] { RunAsCommand(window, [&host, hint] { host.SetStatusText(hint); }); });
}
