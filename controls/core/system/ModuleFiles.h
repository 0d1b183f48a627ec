#pragma once
#include <string>

// A loaded module: a handle of the dynamic loader, or nullptr for the program
// itself.
using TModuleHandle = void*;

// The module's full file name; empty when the loader does not know it.
std::string ModuleFilePath(TModuleHandle module);

// Unloads a module that is loaded; the handle is nullptr afterwards.
void ReleaseModule(TModuleHandle& module);
