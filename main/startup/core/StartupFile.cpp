#include "main/startup/core/StartupFile.h"

#include "files/project/ProjectFiles.h"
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
