#pragma once
// Persistent objects, their binary filer and the class registry.
#include "scene/base/BinaryFiler.h"
#include "scene/base/PersistentClassRegistry.h"
#include "scene/base/PersistentObject.h"
#include "scene/base/PersistentObjectList.h"
