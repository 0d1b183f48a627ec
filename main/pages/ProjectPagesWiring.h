#pragma once

class Tf_Main;

// Ties the Solids, Constants, Data, Project Info, Layers and Description
// pages of the main window to their handlers, each run as a command.
void ConnectProjectPages(Tf_Main& window);
