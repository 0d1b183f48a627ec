#pragma once

class Tf_Main;

// Each element page's own controls, tied to the window.
void ConnectVerticesPage(Tf_Main& window);
void ConnectEdgesPage(Tf_Main& window);
void ConnectFacesPage(Tf_Main& window);
// File > Save Solid.
void ConnectSolidFileCommands(Tf_Main& window);
