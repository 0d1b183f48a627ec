/*
 * Turns a loaded module handle into its file path through the dynamic linker, falling back to the
 * application's path for a null handle or the program itself.
 */
#include "controls/core/system/ModuleFiles.h"

#include <dlfcn.h>
#include <link.h>

#include "platform/core/Paths.h"

std::string ModuleFilePath(TModuleHandle module) {
  if (module) {
    link_map* map = nullptr;
    if (dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || !map) return {};
    // The program's own entry has an empty name.
    if (map->l_name && map->l_name[0] != '\0') return map->l_name;
  }
  return ApplicationFilePath();
}

void ReleaseModule(TModuleHandle& module) {
  if (module) dlclose(module);
  module = nullptr;
}
