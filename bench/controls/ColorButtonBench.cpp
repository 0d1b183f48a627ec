#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "controls/buttons/OfficeColorButton.h"

namespace {

// The program's windows hold 39 colour buttons; each makes its drop-down
// form of 42 colour buttons when it first drops down.
constexpr int kColorButtons = 39;

void BM_CreateTheProgramsColorButtons(benchmark::State& state) {
  for (auto _ : state) {
    QWidget window;
    for (int i = 0; i < kColorButtons; ++i) {
      auto* button = new TVcOfficeColorButton(&window);
      button->Properties().SetShowDragBar(false);
      button->SetSelectedColor(clDefault);
    }
    benchmark::DoNotOptimize(window.children().size());
  }
}
BENCHMARK(BM_CreateTheProgramsColorButtons)->Unit(benchmark::kMillisecond);

// The first drop-down of one of them, painted.
void BM_FirstDropDownPainted(benchmark::State& state) {
  for (auto _ : state) {
    TVcOfficeColorButton button;
    benchmark::DoNotOptimize(button.ColorsForm().grab());
  }
}
BENCHMARK(BM_FirstDropDownPainted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
