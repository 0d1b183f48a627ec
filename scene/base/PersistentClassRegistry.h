#pragma once
#include <string_view>

#include "scene/base/PersistentObject.h"

// The process-wide registry through which object lists find the classes of
// the objects they read, keyed by exact class name. The engine's own
// streamable classes are registered from the start: TPersistentObjectList,
// TAffineVectorList, TVectorList, TTexPointList and TSingleList.
void RegisterClass(const TPersistentObjectClass& cls);
void UnRegisterClass(const TPersistentObjectClass& cls);
// nullptr for an unknown name.
const TPersistentObjectClass* GetClass(std::string_view name);
// EClassNotFound "Class <name> not found" for an unknown name.
const TPersistentObjectClass& FindClass(std::string_view name);
