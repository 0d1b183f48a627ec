#pragma once
#include <array>

#include "model/Host.h"
#include "model/ProjectState.h"

// Where the lights that follow the camera are placed: the camera's position
// and the light's intensity as the fourth (homogeneous) component.
struct LightWorkPositions {
  std::array<float, 4> Feny1MunkaPoz{};
  std::array<float, 4> Feny2MunkaPoz{};
};

// Both work positions at the camera position, with the two intensities.
void FenyKameraPozicio(const std::array<float, 3>& camera, float light1Intensity, float light2Intensity,
                       LightWorkPositions& work);
// The same from the window: the viewer camera's position and the values of
// se_Feny1Int and se_Feny2Int (an intensity whose text is not a number
// keeps the work position's fourth component).
void FenyKameraPozicio(const Host& host, LightWorkPositions& work);

// Fills the Lights page from the light records: positions as "0.00" text,
// intensities, and colours whose channels are the components × 255 rounded
// half to even.
void FenyVezerlokFeltoltese(const ProjectState& state, Host& host);

// A light component as a colour channel, and back (× 0.0039215, so that
// 255 gives 0.9999825 and rounds back to 255).
TColor LightColor(float r, float g, float b);
float LightComponent(int channel);
