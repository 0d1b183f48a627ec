#pragma once
#include <cstddef>

// Makes the whole pages within a memory range present and writable ahead of
// their first writes, without changing what they hold: another thread can
// take the page faults of a large array while its owner fills it. Does
// nothing where the system cannot.
void PopulateForWriting(void* data, std::size_t bytes);
