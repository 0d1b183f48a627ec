/*
 * Converts the world buffer's captured bitmap into a FrameImage, flipping the rows so that the top
 * row comes first and packing each pixel as alpha, red, green, blue.
 */
#include "main/drawing/FrameCapture.h"

#include "scene/GLWorldBuffer.h"

FrameImage CaptureFrame(TGLWorldBuffer& buffer) {
  const std::unique_ptr<TGLBitmap32> bitmap = buffer.CaptureFrame();
  FrameImage frame;
  frame.Width = bitmap->Width();
  frame.Height = bitmap->Height();
  // Pixels is sized before the empty check, so an empty capture still returns Width × Height
  // zeroed pixels.
  frame.Pixels.resize(static_cast<std::size_t>(frame.Width) * static_cast<std::size_t>(frame.Height));
  if (bitmap->IsEmpty() || bitmap->DataSize() == 0) return frame;
  auto out = frame.Pixels.begin();
  // The bitmap's row 0 is the bottom of the picture.
  for (int y = frame.Height - 1; y >= 0; --y) {
    const TGLPixel32* row = bitmap->RowPointer(y);
    for (int x = 0; x < frame.Width; ++x, ++out)
      *out = std::uint32_t{row[x].a} << 24 | std::uint32_t{row[x].r} << 16 | std::uint32_t{row[x].g} << 8 | row[x].b;
  }
  return frame;
}
