#pragma once

// Lets textures read every picture format the window system reads (JPEG
// through libjpeg, the others through Qt's image readers) besides the
// bitmap files the engine reads itself. The application calls it once at
// start-up.
void UsePlatformPictureClassesForTextures();
