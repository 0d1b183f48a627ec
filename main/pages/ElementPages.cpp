/*
 * Connects the Vertices, Edges and Faces pages and the Save Solid command to the window.
 */
#include "main/pages/ElementPages.h"

#include "main/pages/PageConnections.h"

void ConnectElementPages(Tf_Main& window) {
  ConnectVerticesPage(window);
  ConnectEdgesPage(window);
  ConnectFacesPage(window);
  ConnectSolidFileCommands(window);
}
