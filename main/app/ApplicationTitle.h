#pragma once

// The title the application object carries from start-up.
inline constexpr const char* kApplicationTitle = "Vexor 3D v2.1.1";
