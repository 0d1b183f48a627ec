#pragma once
#include <functional>
#include <string>
#include <string_view>

// Finding a row by typing the start of its text. Texts are UTF-8; only the
// letters a to z match without regard to case.

// Whether the text begins with the search text.
bool StartsWithSearchText(std::string_view text, std::string_view search);

// The first row whose text starts with the search text, looking at the rows
// after the current one and then from the first row down to the current
// one; -1 when none does.
int FindSearchRow(int currentRow, int rowCount, std::string_view search,
                  const std::function<std::string(int row)>& textOf);
