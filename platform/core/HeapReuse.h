#pragma once

// The program's heap as main() sets it up at its top, before anything is
// allocated in earnest: on large pages where the system gives them on
// request (HeapPages.h; the program may start itself once more for them),
// and keeping what it frees for reuse. Benchmarks of the program's own work
// set it up too, so that they meet the heap the program has.
void SetUpProgramHeap(char** argv);
