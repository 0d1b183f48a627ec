#pragma once
#include <string>
#include <vector>

#include "model/ProjectState.h"

// The texts of the information tree of the "Data" page: per solid its three
// categories, per category its elements, per element the lines derived from
// it. Numbers show six decimals with the system's decimal separator.

enum class TreeCategory { Vertices = 0, Edges = 1, Faces = 2 };
inline constexpr int kTreeCategories = 3;

// "1. Cube": the solid's number, ". ", its name.
std::string SolidNodeText(const tAlakzat& solid, int index);
// "The Distance of the Vertices From the Origin", ...
const char* CategoryNodeText(TreeCategory category);
// How many elements of the kind the solid has.
int TreeElementCount(const tAlakzat& solid, TreeCategory category);
// Element `index` (0-based): its label between double quotes and the
// Hungarian noun ("\"A\" csúcs"), or its number ("3. Edge").
std::string ElementNodeText(const tAlakzat& solid, TreeCategory category, int index);
// The lines under element `index` of solid `solid`: "OP = " and the distance
// of a vertex from the origin; the three parametric lines of an edge; the
// plane equation of a face, its four coefficients and its shape flag, if any.
// An element whose vertex numbers name no vertex raises std::out_of_range.
std::vector<std::string> ElementLines(const ProjectState& state, int solid, TreeCategory category, int index);
