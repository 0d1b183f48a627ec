#pragma once

class Tf_Main;

// The Vertices, Edges and Faces pages: their tables' keys and double-clicks,
// the editors' keys, check-lists, hints, colour buttons, layer spin edits
// and the buttons that move rows, tied to the window's controls.
void ConnectElementPages(Tf_Main& window);
