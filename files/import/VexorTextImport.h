#pragma once
#include <string>
#include <vector>

struct ImportJob;
class ImportTokenList;

// True when the first two tokens, trimmed, are exactly "Vexor" and "Text".
bool SzovegFejlecEllenorzes(const ImportTokenList& tokens);

// Reads the Vexor Text file named in the options into the project: every
// "Solid" of the file fills an empty current solid or appends one. Shows the
// header message on a file that is not Vexor Text; a number that does not
// convert or a file cut off inside an item raises after the solids read so
// far are made consistent and the main window is refreshed.
void SzovegesImport(ImportJob& job);
