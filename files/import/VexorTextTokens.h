#pragma once
#include <string>
#include <string_view>
#include <vector>

class Host;
class ImportProgress;

// The tokeniser of the Vexor Text reader.

// Splits text as comma-separated text quoted with '"': runs of characters of
// codes 0..32 separate tokens and are dropped; a comma ends a token and is
// dropped with the blanks after it; a token that begins with '"' runs to the
// closing quote (a doubled quote stands for one; an unclosed quote runs to the
// end of the text) and loses its quotes; two commas give an empty token, and
// a comma at the very end of the text one empty token.
std::vector<std::string> SplitCommaSeparated(std::string_view text);

// Splits one token further: a token whose trimmed text is one character gives
// that character; otherwise each '[', ']', '{', '}' is a token of its own and
// each run of other characters between them one token (empty runs give none).
void SplitOffBrackets(std::string_view token, std::vector<std::string>& out);

// The tokens of a Vexor Text: comments ('#' to the end of a line) removed,
// the text split as comma text, each token split at its brackets. Reports
// progress at every even token and at the last.
std::vector<std::string> TokensOfVexorText(std::string_view text, ImportProgress* progress);

// Reads the file (status "Prepare Data...") and returns its tokens.
std::vector<std::string> ImportForrasElokeszites(const std::string& fileName, Host& host,
                                                 ImportProgress& progress);
