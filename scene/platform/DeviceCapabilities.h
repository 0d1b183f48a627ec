#pragma once

// What the screen offers, as the engine asks for it.
struct TGLDeviceCapabilities {
  int Xdpi = 0;
  int Ydpi = 0;
  // Bits per pixel of the screen's frame buffer.
  int Depth = 0;
  // Colours of the colour table; -1 above 8 bits per pixel.
  int NumColors = 0;
};

// Of the primary screen.
TGLDeviceCapabilities GetDeviceCapabilities();
// The bits per pixel of GetDeviceCapabilities.
int GetCurrentColorDepth();

// The bits per pixel a screen of this colour depth stores: a depth-24
// screen keeps 32 bits per pixel, and full-screen modes are asked for in
// bits per pixel.
int BitsPerPixelForDepth(int depth);
