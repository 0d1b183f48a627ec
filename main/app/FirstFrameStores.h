#pragma once
#include "files/project/ProjectPrefetch.h"

// What the thread reading the project named on the command line does once
// it has read, while the window is still being made: it fetches from the
// system the heap memory the first frame's stores will take (HeapAdvance),
// the shown solids' arrays. The memory is freed when the open takes the
// read, and the first frame finds it ready. Nothing for no file, or one too
// small to be worth it.
AfterPrefetch FetchFirstFrameStores(int argc, char** argv);
