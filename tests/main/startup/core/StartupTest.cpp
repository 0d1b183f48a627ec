#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "files/project/ProjectPrefetch.h"
#include "main/settings/core/SettingsLoader.h"
#include "main/startup/core/StartupFile.h"
#include "tests/main/startup/core/StartupFixture.h"

namespace {

// Start-up as the program runs it: the Options dialog's creation loads the
// settings (showing the main window for the tips), then the message loop
// shows the main window if it was not shown yet; its first showing looks at
// the command line.
struct Program {
  ProjectState state;
  OptionsDialogHost host;
  FakeMainWindowSettings window;
  bool shown = false;

  void Start(const std::string& settings, const std::vector<std::string>& arguments) {
    host.Project = &state;
    const auto firstShow = [&] {
      if (shown) return;
      shown = true;
      FormShow(state, host, arguments);
    };
    window.OnShowMainWindow = firstShow;
    BeallitasokBetoltese(state, host, window, true, settings);
    firstShow();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < state.AlakzatSzam; ++i) names.push_back(state.Alakzatok[static_cast<std::size_t>(i)].Nev);
    return names;
  }
};

TEST(Startup, EveryCombinationEndsInAProjectResetFromTheSettings) {
  StartupFiles files;
  const std::string firstRun = FileText(VEXOR_SETTINGS_TEST_DIR "/first-run.ini");
  struct Argument {
    const char* what;
    std::string file;
    std::vector<std::string> names;
    int messages;
  };
  const Argument arguments[] = {
      {"no file", "", {"Solid #1."}, 0},
      {"a project", files.project, {"Kocka", "Gula"}, 0},
      {"a solid", files.solid, {"Tetraeder"}, 0},
      {"a missing file", files.missing, {"Solid #1."}, 0},
      {"a text file", files.text, {"Solid #1."}, 1},
  };
  for (const bool firstRunCase : {true, false}) {
    for (const bool tips : {true, false}) {
      for (const Argument& argument : arguments) {
        SCOPED_TRACE(std::string(firstRunCase ? "first run, " : "settings, ") + (tips ? "tips, " : "no tips, ") +
                     argument.what);
        const std::string settings = files.dir.Path("registry.ini");
        std::filesystem::remove(settings);
        if (!firstRunCase) {
          std::string text = firstRun;
          if (!tips) {
            const std::string on = "\"ShowTippsAtStartup\"=dword:00000001";
            text.replace(text.find(on), on.size(), "\"ShowTippsAtStartup\"=dword:00000000");
          }
          WriteWholeFile(settings, text);
        }
        Program program;
        program.state.TippekIndulaskor = tips;
        program.Start(settings, argument.file.empty() ? std::vector<std::string>{} : std::vector{argument.file});

        const auto& calls = program.window.Calls;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "RunStartupTips 1"), tips ? 1 : 0);
        EXPECT_EQ(program.Names(), argument.names);
        EXPECT_EQ(program.host.Messages.size(), static_cast<std::size_t>(argument.messages));
        // The reset from the settings happened whatever the file was; an
        // opened project brings its own background, lights and checks.
        if (argument.file != files.project) {
          EXPECT_EQ(program.host.Background, clDefault);
          EXPECT_TRUE(program.state.Feny1.Be);
          EXPECT_TRUE(program.state.KontrollAzonosSik);
        }
        EXPECT_FALSE(program.state.TippekMegjelentek);
        EXPECT_FALSE(program.state.Modositott);
        EXPECT_EQ(program.state.ProjectFajlNev, argument.file == files.project ? files.project : "");
        EXPECT_TRUE(std::filesystem::exists(settings));
      }
    }
  }
}

TEST(Startup, OnlyTheFirstShowingOpensTheFile) {
  StartupFiles files;
  ProjectState state;
  OptionsDialogHost host;
  host.Project = &state;
  FormShow(state, host, {files.solid, files.project});  // only the first argument counts
  ASSERT_EQ(state.AlakzatSzam, 1);
  EXPECT_EQ(state.Alakzatok[0].Nev, "Tetraeder");

  ProjectState waiting;
  waiting.TippekMegjelentek = true;
  FormShow(waiting, host, {files.project});
  EXPECT_TRUE(waiting.ParameterFajlVar);
  EXPECT_EQ(waiting.ParameterFajlNev, files.project);
  EXPECT_EQ(waiting.AlakzatSzam, 0);
  FormShow(waiting, host, {files.missing});
  EXPECT_EQ(waiting.ParameterFajlNev, files.project) << "a missing file is ignored";
}

// The command line's first argument is read ahead only when the open in
// FormShow will ask for it as a project.
TEST(Startup, OnlyAProjectNamedFirstIsReadAhead) {
  StartupFiles files;
  const double version = ProjectState{}.FajlVerzio;
  const std::string upper = files.dir.Path("KOCKA.VXR");
  std::filesystem::copy_file(files.project, upper);
  const struct {
    std::vector<std::string> arguments;
    bool readAhead;
  } cases[] = {
      {{"vexor3d", files.project}, true},
      {{"vexor3d", upper}, true},
      {{"vexor3d", files.solid}, false},
      {{"vexor3d", files.text}, false},
      {{"vexor3d", files.missing}, false},
      {{"vexor3d", "-platform", files.project}, false},
      {{"vexor3d"}, false},
  };
  for (const auto& c : cases) {
    std::vector<char*> argv;
    for (const std::string& a : c.arguments) argv.push_back(const_cast<char*>(a.c_str()));
    PrefetchStartupFile(static_cast<int>(argv.size()), argv.data());
    const std::string& named = c.arguments.back();
    const std::optional<ProjectRead> read = TakePrefetchedProject(named, version);
    EXPECT_EQ(read.has_value(), c.readAhead) << named;
    if (read) {
      EXPECT_FALSE(read->Failure) << named;
      EXPECT_EQ(read->Data.Alakzatok.size(), 2u) << named;
    }
  }
}

// What follows the read is made for the file before the reading begins,
// runs on the reading thread, once, with what it read, and is let go of
// when the read is taken; where nothing is read ahead none is made.
TEST(Startup, WhatFollowsAReadAheadRunsOnTheReadingThread) {
  StartupFiles files;
  const double version = ProjectState{}.FajlVerzio;
  for (const bool readAhead : {true, false}) {
    std::vector<std::string> arguments{"vexor3d", readAhead ? files.project : files.solid};
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    int runs = 0;
    std::size_t solids = 0;
    std::thread::id ranOn;
    auto alive = std::make_shared<int>();
    std::string madeFor;
    PrefetchStartupFile(static_cast<int>(argv.size()), argv.data(), [&](const std::string& fileName) {
      madeFor = fileName;
      return [&, alive](const ProjectRead& read) {
        ++runs;
        solids = read.Data.Alakzatok.size();
        ranOn = std::this_thread::get_id();
      };
    });
    EXPECT_EQ(madeFor, readAhead ? arguments.back() : "") << "made only for the file read ahead";
    EXPECT_EQ(alive.use_count(), readAhead ? 2 : 1) << "kept until the take";
    TakePrefetchedProject(arguments.back(), version);
    EXPECT_EQ(runs, readAhead ? 1 : 0) << arguments.back();
    if (readAhead) {
      EXPECT_EQ(solids, 2u);
      EXPECT_NE(ranOn, std::this_thread::get_id());
    }
    EXPECT_EQ(alive.use_count(), 1) << "let go of at the take, or at once";
  }
}

}  // namespace
