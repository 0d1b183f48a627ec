#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "gridview/GridViewTable.h"
#include "model/tables/TableLayouts.h"

// A table refill as the model makes it, and a jump to the end of a long
// grid; on Qt's offscreen platform unless another is chosen.
namespace {

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "gridview_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
}

void AddTextColumns(TGridView& grid, int count) {
  for (int c = 0; c < count; ++c) grid.Columns().Add(std::make_unique<TCustomColumn>());
}

// Refilling the vertex table's six columns with 50,000 rows in one bracket.
void BM_RefillTableOf50kRows(benchmark::State& state) {
  EnsureApplication();
  constexpr int kRows = 50'000;
  TGridView grid;
  AddTextColumns(grid, CsucsTabla.ColumnCount());
  grid.show();
  TGridViewTable table(grid);
  std::vector<std::string> texts;
  for (int r = 0; r < kRows; ++r) {
    texts.push_back("*" + std::to_string(r + 1));
    for (int c = 1; c < CsucsTabla.ColumnCount(); ++c) texts.push_back(std::to_string(r * 7 + c) + ".250000");
  }
  for (auto _ : state) {
    table.BeginUpdate();
    table.Clear();
    table.AddRows(kRows);
    std::size_t next = 0;
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < CsucsTabla.ColumnCount(); ++c) table.SetCellText(c, r, texts[next++]);
    }
    table.SetCellBold(0, 0);
    table.EndUpdate();
  }
  state.SetItemsProcessed(state.iterations() * kRows * CsucsTabla.ColumnCount());
}
BENCHMARK(BM_RefillTableOf50kRows)->Unit(benchmark::kMillisecond);

// Counts repaints of the rows' whole band.
class CountingGrid : public TGridView {
 public:
  int wholeRepaints = 0;

 protected:
  void InvalidateRegion(const QRegion& region) override {
    const TRect data = Geometry().DataArea();
    if ((QRegion(data.Left, data.Top, data.Width(), data.Height()) - region).isEmpty()) ++wholeRepaints;
    TGridView::InvalidateRegion(region);
  }
};

// From the first to the last row of 1,000,000 and back, as End and Home
// take the bar: each jump repaints the view whole.
void BM_ScrollToTheEndOf1MRows(benchmark::State& state) {
  EnsureApplication();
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

}  // namespace
