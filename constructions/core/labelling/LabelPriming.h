#pragma once
#include <string>

// The label of a transformed element: every blank-separated word of the
// label gets an apostrophe, a lone "=" becomes " = ", and the blanks go
// ("A = B" gives "A' = B'", "AB CD" gives "AB'CD'").
std::string VesszosCimke(const std::string& label);
