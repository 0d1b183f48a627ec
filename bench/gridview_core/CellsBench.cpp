#include <benchmark/benchmark.h>

#include <malloc.h>
#include <random>
#include <string>
#include <vector>

#include "fixtures/gridview/CellsFixture.h"
#include "platform/core/NumberText.h"

namespace {

constexpr int kRows = 100000;

// A number as a table shows a coordinate, "-12.345678".
std::string CoordinateText(std::mt19937& random) {
  return FormatFixed(std::uniform_real_distribution<double>(-100, 100)(random), 6);
}

// Words of 3 to 12 letters, many of them repeated.
std::string WordText(std::mt19937& random) {
  std::string word(std::uniform_int_distribution<int>(3, 12)(random), 'a');
  for (char& c : word) c = static_cast<char>('a' + std::uniform_int_distribution<int>(0, 5)(random));
  return word;
}

// kRows rows of one column of the kind, refilled with the same texts before
// every sort, and a text column that travels with the rows.
template <class MakeText>
void SortColumn(benchmark::State& state, TCellKind kind, TSortType type, MakeText makeText) {
  CellsFixture f;
  f.cells.OnChange = nullptr;
  f.AddColumn(kind);
  f.AddColumn(TCellKind::Text);
  f.cells.AddRows(kRows);
  std::mt19937 random(11);
  f.cells.SetRandomSource([&](int range) { return std::uniform_int_distribution<int>(0, range - 1)(random); });
  std::vector<std::string> texts(kRows);
  for (auto& t : texts) t = makeText(random);
  for (auto _ : state) {
    state.PauseTiming();
    for (int r = 0; r < kRows; ++r) f.cells.GetCell(0, r).SetAsText(texts[r]);
    state.ResumeTiming();
    f.cells.Sort(0, type, false);
  }
}

void BM_SortTextColumn(benchmark::State& state) {
  SortColumn(state, TCellKind::Text, stAlphabetic, WordText);
}
BENCHMARK(BM_SortTextColumn)->Unit(benchmark::kMillisecond);

void BM_SortNumericColumn(benchmark::State& state) {
  SortColumn(state, TCellKind::Float, stNumeric, CoordinateText);
}
BENCHMARK(BM_SortNumericColumn)->Unit(benchmark::kMillisecond);

// The application's tables hold their numbers as text: every comparison
// parses both keys.
void BM_SortNumbersInATextColumn(benchmark::State& state) {
  SortColumn(state, TCellKind::Text, stNumeric, CoordinateText);
}
BENCHMARK(BM_SortNumbersInATextColumn)->Unit(benchmark::kMillisecond);

// A second click on the header of the sorted column.
void BM_ReverseSortedColumn(benchmark::State& state) {
  CellsFixture f;
  f.cells.OnChange = nullptr;
  f.AddColumn(TCellKind::Text);
  f.AddColumn(TCellKind::Text);
  f.cells.AddRows(kRows);
  std::mt19937 random(5);
  for (int r = 0; r < kRows; ++r) f.cells.GetCell(0, r).SetAsText(WordText(random));
  bool descending = false;
  f.cells.Sort(0, stAlphabetic, descending);
  for (auto _ : state) {
    descending = !descending;
    f.cells.Sort(0, stAlphabetic, descending);
  }
}
BENCHMARK(BM_ReverseSortedColumn)->Unit(benchmark::kMillisecond);

// A million cells: 100k rows of the vertex table's six columns plus four
// more, filled as a table refill fills them; reports the heap they take.
void BM_MillionTextCells(benchmark::State& state) {
  constexpr int kColumns = 10;
  std::mt19937 random(3);
  std::vector<std::string> texts(kRows);
  for (auto& t : texts) t = CoordinateText(random);
  // The heap in use, whether in the arena or in blocks of their own.
  auto heapInUse = [] {
    const auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
  };
  double bytes = 0;
  for (auto _ : state) {
    const double before = heapInUse();
    {
      CellsFixture f;
      f.cells.OnChange = nullptr;  // the fixture's record of changes is not part of a grid
      for (int c = 0; c < kColumns; ++c) f.AddColumn(TCellKind::Text);
      f.cells.AddRows(kRows);
      for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) f.cells.GetCell(c, r).SetAsText(texts[r]);
      bytes = heapInUse() - before;
      state.PauseTiming();  // freeing is not part of the refill
    }
    state.ResumeTiming();
  }
  state.counters["MB"] = bytes / 1e6;
  state.counters["bytes/cell"] = bytes / (kColumns * kRows);
}
BENCHMARK(BM_MillionTextCells)->Unit(benchmark::kMillisecond);

}  // namespace
