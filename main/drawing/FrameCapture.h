#pragma once
#include "model/Host.h"

class TGLWorldBuffer;

// The viewer's current frame as the picture export takes it: the buffer's
// capture (its width rounded down to a multiple of 4), as 0xAARRGGBB pixels
// with the top row first.
FrameImage CaptureFrame(TGLWorldBuffer& buffer);
