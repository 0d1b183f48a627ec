#pragma once
#include "main/drawing/LightTools.h"
#include "model/Host.h"
#include "model/ProjectState.h"

// The handlers of the Lights page. `light` is 1 or 2; each handler that
// changes a record marks the project modified and repaints.

// le_FenyNPozX/Y/Z changed (`axis` 0, 1, 2): a text that is empty, "-"
// or not a number (still being typed) leaves the coordinate as it was.
void LightPositionChange(ProjectState& state, Host& host, int light, int axis);
// A position edit entered: its hint in the status bar, unless tinted.
void LightPositionEnter(Host& host, int light);
// se_FenyNInt changed: the intensity, also the work position's fourth
// component, and a refresh of the camera-following lights.
void LightIntensityChange(ProjectState& state, Host& host, LightWorkPositions& work, int light);
void LightIntensityEnter(Host& host, int light);
// cb_KameraFenyN clicked: ticked, the position edits are disabled and the
// light is placed at the camera at the next frame.
void CameraLightClicked(ProjectState& state, Host& host, int light);
// cb_FenyNSzortFeny's colour changed: R, G, B of the light (alpha kept).
void LightColorChange(ProjectState& state, Host& host, int light);
// cb_KornyFeny's colour changed.
void AmbientLightChange(ProjectState& state, Host& host);
