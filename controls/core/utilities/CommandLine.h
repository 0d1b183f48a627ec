#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// A command line split into parameters. Blanks and control characters
// separate parameters; a double quote starts a run that keeps blanks up to
// the next double quote, and quoted and plain runs side by side make one
// parameter (abc"d e"f is "abcd ef"). An empty pair of quotes between
// parameters counts for nothing. A NUL character ends the line.

// The parameter starting at or after `from`, into `param` (empty when
// there is none left); returns the position behind it.
std::size_t NextCommandLineParam(std::string_view line, std::size_t from, std::string& param);
// The number of parameters.
int CountCommandLineParams(std::string_view line);
// The parameter at index (from 0); empty when there are fewer.
std::string CommandLineParam(std::string_view line, int index);

struct TCommandLine {
  std::string Program;
  // The other parameters, one blank apart; those holding a blank are quoted.
  std::string Params;
  friend bool operator==(const TCommandLine&, const TCommandLine&) = default;
};
TCommandLine SplitCommandLine(std::string_view line);
