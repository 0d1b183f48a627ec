#pragma once

// The mouse button an event is about, for the controls and the viewers
// alike.
enum TMouseButton { mbLeft, mbRight, mbMiddle };
