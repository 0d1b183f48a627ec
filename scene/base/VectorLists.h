#pragma once
// The engine's typed value lists.
#include "scene/base/BaseList.h"
#include "scene/base/BaseVectorList.h"
#include "scene/base/IntegerSort.h"
#include "scene/base/ScalarItemLists.h"
#include "scene/base/VectorItemLists.h"
