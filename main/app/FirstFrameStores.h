#pragma once
#include <string>

#include "files/project/ProjectPrefetch.h"

// What the thread reading the project `fileName` named on the command line
// does once it has read, while the window is still being made: it fetches
// from the system the heap memory the first frame's stores will take
// (HeapAdvance), the shown solids' arrays. The memory is freed when the
// open takes the read, and the first frame finds it ready. Nothing for a
// file too small to be worth it.
AfterPrefetch FetchFirstFrameStores(const std::string& fileName);
