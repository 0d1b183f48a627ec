#pragma once

class Tf_Main;

// Gives the File menu's items and the three file tool buttons their
// handlers: new, open and save projects and solids, the imports and
// exports, Save to Web and Exit.
void ConnectFileMenu(Tf_Main& window);
