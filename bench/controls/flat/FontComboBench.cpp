#include <QAbstractItemView>
#include <QApplication>

#include <benchmark/benchmark.h>

#include "controls/flat/FontComboBox.h"

namespace {

constexpr int kFamilies = 500;

// 500 families with fresh names for every box, so each drop-down meets
// names the font system has not matched yet, as a first drop-down does.
FontFamilySource Families(int round) {
  return [round] {
    QList<FontFamilyInfo> families;
    for (int i = 0; i < kFamilies; ++i) {
      // Every tenth one a symbol font, every seventh one fixed-pitch.
      families.append({QString("Family %1 %2").arg(kFamilies - i).arg(round), i % 10 != 0, i % 7 == 0,
                       i % 10 == 0, true});
    }
    return families;
  };
}

void BM_FontComboFill(benchmark::State& state) {
  int round = 0;
  for (auto _ : state) {
    TflFlatFontComboBox box(nullptr, Families(++round));
    benchmark::DoNotOptimize(box.count());
  }
}
BENCHMARK(BM_FontComboFill)->Unit(benchmark::kMillisecond);

void BM_FontComboFillAndFirstDropDown(benchmark::State& state) {
  int round = 0;
  for (auto _ : state) {
    TflFlatFontComboBox box(nullptr, Families(++round));
    box.show();
    box.showPopup();
    // The visible rows painted, each in its own font.
    benchmark::DoNotOptimize(box.view()->viewport()->grab());
    box.hidePopup();
  }
}
BENCHMARK(BM_FontComboFillAndFirstDropDown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The offscreen platform's notes about popups it cannot grab.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
