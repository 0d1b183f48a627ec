#pragma once

struct ImportJob;

// Reads the preview's lines as VRML 1.0 into the project: every Coordinate3
// node starts a solid, indexed face and line sets give its faces and edges,
// materials their colours, and a BackgroundColor info node may set the view's
// background. Ends with the clean-up of faces with fewer than three vertices
// over every solid and the success box; a header that is not VRML 1.0 shows
// its message instead. A single colour that is not a number raises after the
// solids read so far are made consistent and the main window is refreshed.
void VRMLImport(ImportJob& job);
