// File > Import of a VRML 1.0 file as a user meets it, beside Coin3D reading
// and tessellating the same file, alternating in the same run, at 100,000
// and 1,000,000 faces (the closed test torus). Our side is the real program
// under the display the benchmark runs under (xvfb-run), driven from outside:
// Ctrl+Alt+W, the file chosen in the file dialog, Processing, OK on the
// success box, until the view shows its next frame. Its time is what the
// user waits for the program: the dialog to open, the preview to fill, the
// import to report, and the import's end to show; the typing of the name is
// the user's. Coin3D's side is a process of its own from start to end. Both
// peaks are of the whole process.
// Prints every run with our side's steps and its peak after each (the program
// idle at its first frame first), the medians with their spread, the
// ratios and targets, and the machine's load. Arguments: the sizes to run
// (face counts), by default both.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/files/peers/PeerFiles.h"
#include "bench/files/peers/PeerOperations.h"
#include "bench/support/PeakMemory.h"
#include "bench/support/RunFigures.h"
#include "files/import/ImportText.h"
#include "tests/e2e/ProgramDriver.h"

namespace {

constexpr int kRuns = 3;
constexpr double kTimeTarget = 1.5;
constexpr double kMemoryTarget = 1.6;
constexpr int kTimeoutMs = 600000;
constexpr int kPollMs = 5;
// The arguments that make this program Coin3D's side.
constexpr const char* kCoinOption = "--coin";

struct Run {
  double Ms = 0;
  double PeakMiB = 0;
  // Our side's waits: the dialog, the preview, Processing to the success
  // box, OK to the frame.
  std::vector<double> StepsMs;
  // The process's peak at its first frame, and after each step.
  double StartMiB = 0;
  std::vector<double> StepsMiB;
};

void Require(bool done, const char* step) {
  if (!done) throw std::runtime_error(std::string("the import stopped at: ") + step);
}

// The lines the preview of a file shows: the empty one after its last line
// end too.
int PreviewLines(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return static_cast<int>(CountLines(text)) + 1;
}

// One File > Import by the user: the milliseconds the user waits for the
// program, and its peak. Each wait runs from the program's getting the
// key or button press to its state (or frame) showing the step done, both
// as the program notes them: the driver's own time is not the program's.
Run OurImport(const std::string& file, int previewLines) {
  ProgramDriver program;
  Require(program.Start() && program.Focus(), "the start");
  const auto peakMiB = [&] {
    return static_cast<double>(PeakKiBOfProcess(std::to_string(program.ProcessId()))) / 1024.0;
  };
  Run run;
  run.StartMiB = peakMiB();
  double since = program.State()["at"].toDouble();
  // Waits for a state, written after a press that came after the last step,
  // in which `done` holds; `end` is when the step was done.
  const auto step = [&](const char* what, const std::function<bool(const QJsonObject&)>& done,
                        const char* end = "at") {
    Require(program.WaitForState(
                [&](const QJsonObject& s) { return s["inputAt"].toDouble() > since && done(s); }, kTimeoutMs,
                kPollMs),
            what);
    const QJsonObject& state = program.State();
    run.StepsMs.push_back(state[end].toDouble() - state["inputAt"].toDouble());
    run.Ms += run.StepsMs.back();
    run.StepsMiB.push_back(peakMiB());
    since = state["at"].toDouble();
  };

  Require(program.Keys({"ctrl+alt+w"}), "the dialog's keys");
  step("the dialog", [](const QJsonObject& s) { return s["window"] == "f_Import"; });

  const QRect edit = ProgramDriver::RectOf(program.Control("fe_File"));
  const QPoint processing = ProgramDriver::RectOf(program.Control("b_Feldolgoz")).center();
  // The dialog holds the keyboard in its name edit, where the name goes.
  const auto fileDialog = [](const QJsonObject& s) {
    return s["caption"] == "Open VRML 1.0 File" && s["active"].toBool() && s["focus"] == "fileNameEdit";
  };
  Require(program.ClickAt({edit.right() - 8, edit.center().y()}) &&
              program.WaitForState(fileDialog, kTimeoutMs, kPollMs),
          "the file dialog");
  Require(program.Keys({"ctrl+a"}) && program.Type(QString::fromStdString(file)), "the file's name");
  since = program.State()["at"].toDouble();
  Require(program.Keys({"Return"}), "the file's Return");
  step("the preview", [&](const QJsonObject& s) {
    return s["window"] == "f_Import" && program.Control("re_Forras")["lines"].toInt() == previewLines;
  });

  Require(program.ClickAt(processing), "the Processing click");
  step("the success box", [](const QJsonObject& s) { return s["caption"] == "Successful Import"; });

  Require(program.Keys({"Return"}), "the OK");
  step(
      "the frame after the import",
      [](const QJsonObject& s) {
        return s["window"] == "f_Import" && s["frameAt"].toDouble() > s["inputAt"].toDouble() &&
               s["solids"].toArray().size() == 1;
      },
      "frameAt");
  run.PeakMiB = run.StepsMiB.back();
  return run;
}

// Coin3D's side: this program again, as a process of its own.
Run CoinImport(const std::string& file) {
  QProcess coin;
  coin.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer timer;
  timer.start();
  coin.start(QCoreApplication::applicationFilePath(), {kCoinOption, QString::fromStdString(file)});
  if (!coin.waitForFinished(kTimeoutMs) || coin.exitCode() != 0) throw std::runtime_error("Coin3D failed");
  const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  Run run;
  run.Ms = ms;
  run.PeakMiB = coin.readAllStandardOutput().trimmed().toDouble() / 1024.0;
  return run;
}

int CoinSide(const char* file) {
  CoinInit();
  if (CoinReadAndTessellate(file) == 0) return 1;
  std::printf("%ld\n", PeakKiBOfProcess("self"));
  return 0;
}

struct Side {
  std::vector<double> Ms, MiB;
  void Add(const Run& run) {
    Ms.push_back(run.Ms);
    MiB.push_back(run.PeakMiB);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], kCoinOption) == 0) return CoinSide(argv[2]);
  QCoreApplication app(argc, argv);
  // The sizes to run, by default both.
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {100'000, 1'000'000};
  try {
    for (const int faces : sizes) {
      const PeerFiles files(faces);
      const int lines = PreviewLines(files.Vrml());
      std::printf("%d faces, load before %s\n", faces, Load().c_str());
      Side ours, coin;
      for (int run = 0; run < kRuns; ++run) {
        const Run our = OurImport(files.Vrml(), lines);
        ours.Add(our);
        coin.Add(CoinImport(files.Vrml()));
        std::printf("  run %d: File > Import %9.1f ms %7.1f MiB, Coin3D %9.1f ms %7.1f MiB\n", run + 1,
                    ours.Ms.back(), ours.MiB.back(), coin.Ms.back(), coin.MiB.back());
        std::printf("         dialog %.1f, preview %.1f, Processing to the box %.1f, OK to the frame %.1f ms\n",
                    our.StepsMs[0], our.StepsMs[1], our.StepsMs[2], our.StepsMs[3]);
        std::printf("         peak at the first frame %.1f, then %.1f, %.1f, %.1f, %.1f MiB\n", our.StartMiB,
                    our.StepsMiB[0], our.StepsMiB[1], our.StepsMiB[2], our.StepsMiB[3]);
        std::fflush(stdout);
      }
      std::printf("  load after %s\n", Load().c_str());
      PrintMedian("File > Import", ours.Ms, "ms ");
      PrintMedian("Coin3D read + tessellate", coin.Ms, "ms ");
      PrintMedian("File > Import peak", ours.MiB, "MiB");
      PrintMedian("Coin3D peak", coin.MiB, "MiB");
      PrintRatio("time, ratio of medians", Median(ours.Ms), Median(coin.Ms), kTimeTarget);
      PrintRatio("peak, ratio of medians", Median(ours.MiB), Median(coin.MiB), kMemoryTarget);
      std::fflush(stdout);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
