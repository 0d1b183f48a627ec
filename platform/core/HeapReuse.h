#pragma once

// How the program's heap treats what it frees, set once at the top of
// main(), before anything is allocated in earnest. Benchmarks of the
// program's own work set it too, so that they meet the heap the program has.
void KeepFreedMemoryForReuse();
