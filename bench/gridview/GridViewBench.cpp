#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "gridview/columns/TextualColumn.h"
#include "gridview/view/GridViewTable.h"
#include "model/tables/TableLayouts.h"

// A table refill as the model makes it, a jump to the end of a long grid,
// a full repaint of a screen-sized grid, a Shift range over a long table
// and a search through it; on Qt's offscreen platform unless another is
// chosen.
namespace {

void AddTextColumns(TGridView& grid, int count) {
  for (int c = 0; c < count; ++c) grid.Columns().Add(std::make_unique<TCustomColumn>());
}

// Refilling the vertex table's six columns with 50,000 rows in one bracket.
void BM_RefillTableOf50kRows(benchmark::State& state) {
  constexpr int kRows = 50'000;
  TGridView grid;
  AddTextColumns(grid, VerticesTable.ColumnCount());
  grid.show();
  TGridViewTable table(grid);
  std::vector<std::string> texts;
  for (int r = 0; r < kRows; ++r) {
    texts.push_back("*" + std::to_string(r + 1));
    for (int c = 1; c < VerticesTable.ColumnCount(); ++c) texts.push_back(std::to_string(r * 7 + c) + ".250000");
  }
  for (auto _ : state) {
    table.BeginUpdate();
    table.Clear();
    table.AddRows(kRows);
    std::size_t next = 0;
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < VerticesTable.ColumnCount(); ++c) table.SetCellText(c, r, texts[next++]);
    }
    table.SetCellBold(0, 0);
    table.EndUpdate();
  }
  state.SetItemsProcessed(state.iterations() * kRows * VerticesTable.ColumnCount());
}
BENCHMARK(BM_RefillTableOf50kRows)->Unit(benchmark::kMillisecond);

// Counts repaint requests, and those of the rows' whole band.
class CountingGrid : public TGridView {
 public:
  int wholeRepaints = 0;
  int requests = 0;

 protected:
  void InvalidateRegion(const QRegion& region) override {
    const TRect data = Geometry().DataArea();
    if ((QRegion(data.Left, data.Top, data.Width(), data.Height()) - region).isEmpty()) ++wholeRepaints;
    ++requests;
    TGridView::InvalidateRegion(region);
  }
};

// From the first to the last row of 1,000,000 and back, as End and Home
// take the bar: each jump repaints the view whole.
void BM_ScrollToTheEndOf1MRows(benchmark::State& state) {
  CountingGrid grid;
  AddTextColumns(grid, 3);
  grid.show();
  grid.BeginUpdate();
  grid.AddRows(1'000'000);
  grid.EndUpdate();
  TControlScrollBar& bar = grid.VertScrollBar();
  grid.wholeRepaints = 0;
  for (auto _ : state) {
    bar.SetPosition(bar.Max());
    bar.SetPosition(0);
  }
  state.counters["whole repaints per jump"] =
      static_cast<double>(grid.wholeRepaints) / static_cast<double>(2 * state.iterations());
}
BENCHMARK(BM_ScrollToTheEndOf1MRows)->Unit(benchmark::kMicrosecond);

// Counts how often the layout asks for a row's height.
class MeasuredGrid : public TGridView {
 public:
  int RowHeight(int row) const override {
    ++heightsAsked;
    return TGridView::RowHeight(row);
  }
  mutable long long heightsAsked = 0;
};

// The vertex table's six text columns filling a 1280 x 1024 grid, painted
// whole: the rows' tops are taken once per paint. With a handler measuring
// the rows (range 1) every cell asks for its row's top again.
void BM_RepaintA1280x1024Grid(benchmark::State& state) {
  MeasuredGrid grid;
  grid.SetOptions(goHeader | goGrid | goSelectFullRow);
  grid.SetAppearanceOptions(aoAlphaBlendedSelection);
  for (int c = 0; c < VerticesTable.ColumnCount(); ++c) {
    grid.Columns().Add(std::make_unique<TTextualColumn>()).SetWidth(200);
  }
  grid.resize(1280, 1024);
  grid.show();
  grid.BeginUpdate();
  grid.AddRows(1000);
  for (int r = 0; r < 1000; ++r) {
    grid.SetCellText(0, r, "*" + std::to_string(r + 1));
    for (int c = 1; c < VerticesTable.ColumnCount(); ++c) grid.SetCellText(c, r, std::to_string(r * 7 + c) + ",250000");
  }
  grid.EndUpdate();
  grid.SetRowSelected(3, true);
  if (state.range(0) == 1) grid.OnMeasuringRowHeight = [](TCustomGridViewControl&, int, int&) {};
  QImage picture(grid.viewport()->size(), QImage::Format_RGB32);
  grid.heightsAsked = 0;
  for (auto _ : state) grid.viewport()->render(&picture);
  state.counters["RowHeight calls per paint"] =
      static_cast<double>(grid.heightsAsked) / static_cast<double>(state.iterations());
  state.counters["rows"] = grid.VisibleRowCount();
}
BENCHMARK(BM_RepaintA1280x1024Grid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void Press(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&widget, &event);
}

// The vertex table's grid, whole rows selected, several at a time, with
// 100,000 rows, the first 99,999 named "P<n>".
void FillVertexTable(CountingGrid& grid) {
  grid.SetOptions(goHeader | goGrid | goDissableColumnMoving | goSelectFullRow | goMultiSelect);
  for (int c = 0; c < VerticesTable.ColumnCount(); ++c) grid.Columns().Add(std::make_unique<TTextualColumn>());
  grid.resize(600, 400);
  grid.show();
  grid.BeginUpdate();
  grid.AddRows(100'000);
  for (int r = 0; r < 100'000; ++r) grid.SetCellText(0, r, "P" + std::to_string(r + 1));
  grid.EndUpdate();
}

// Shift+End from the first of 100,000 rows selects them all; Home (not
// timed) takes the selection back to the first row.
void BM_ShiftEndOver100kRows(benchmark::State& state) {
  CountingGrid grid;
  FillVertexTable(grid);
  grid.setFocus();
  int selected = 0;
  int requests = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Press(grid, Qt::Key_Home, Qt::NoModifier);
    grid.requests = 0;
    state.ResumeTiming();
    Press(grid, Qt::Key_End, Qt::ShiftModifier);
    state.PauseTiming();
    selected = grid.SelectedRowCount();
    requests = grid.requests;
    state.ResumeTiming();
  }
  state.counters["rows selected"] = selected;
  state.counters["repaint requests"] = requests;
}
BENCHMARK(BM_ShiftEndOver100kRows)->Unit(benchmark::kMillisecond);

// A search timer that never fires: each search starts anew by hand.
class StillTimer : public IntervalTimer {
 public:
  void Start(int) override {}
  void Stop() override {}
};

// Typing "q" on row 5 of 100,000 rows finds the only row starting with
// "Q", row 3, after reading every other row; only the two rows whose
// selection changed repaint.
void BM_Search100kRows(benchmark::State& state) {
  CountingGrid grid;
  FillVertexTable(grid);
  grid.SetCellText(0, 3, "Quarter");
  grid.Columns().Items(0).SetOptions(grid.Columns().Items(0).Options() | coSearchColumn);
  auto owned = std::make_unique<StillTimer>();
  IntervalTimer& timer = *owned;
  grid.SetSearchTimer(std::move(owned));
  grid.setFocus();
  int found = 0;
  int requests = 0;
  int wholeRepaints = 0;
  for (auto _ : state) {
    state.PauseTiming();
    timer.OnTimer();
    grid.SetCurrentRow(5);
    grid.requests = 0;
    grid.wholeRepaints = 0;
    state.ResumeTiming();
    Press(grid, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    state.PauseTiming();
    found = grid.CurrentRow();
    requests = grid.requests;
    wholeRepaints = grid.wholeRepaints;
    state.ResumeTiming();
  }
  state.counters["row found"] = found;
  state.counters["repaint requests"] = requests;
  state.counters["whole repaints"] = wholeRepaints;
}
BENCHMARK(BM_Search100kRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Made before every widget of the benchmarks and gone before Qt's own
  // statics: the program ends cleanly.
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
