#pragma once

// Where a glyph stands beside its caption, on buttons and on tabs.
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
