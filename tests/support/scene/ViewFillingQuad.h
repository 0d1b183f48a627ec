#pragma once

// Draws a quad over the whole view, whatever the matrices in force
// (they are left as they were): texture coordinates 0..1 from the
// lower-left corner.
void DrawViewFillingQuad();
