/*
 * Handles the command-line file at start-up. PrefetchStartupFile starts reading early from the raw
 * argv, and FormShow later opens the file or defers it until the tips are done.
 */
#include "main/startup/core/StartupFile.h"

#include "files/project/ProjectFiles.h"
#include "files/project/ProjectPrefetch.h"
#include "platform/core/Paths.h"

void FormShow(ProjectState& state, Host& host, const std::vector<std::string>& arguments) {
  if (arguments.empty() || !FileExists(arguments.front())) return;
  if (state.TippekMegjelentek) {
    state.ParameterFajlVar = true;
    state.ParameterFajlNev = arguments.front();
    return;
  }
  ParameterFajlMegnyitas(state, host, arguments.front());
}

void PrefetchStartupFile(int argc, char** argv, const AfterPrefetchFor& afterFor) {
  // argc < 2 means there is no argument; a leading '-' is left for the application's own options.
  if (argc < 2 || argv[1][0] == '-') return;
  const std::string argument = argv[1];
  if (UpperCaseExtension(argument) == ".VXR" && FileExists(argument))
    PrefetchProject(argument, ProjectState{}.FajlVerzio, afterFor ? afterFor(argument) : AfterPrefetch{});
}
