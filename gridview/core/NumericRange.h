#pragma once

// The bounds of a numeric editor. Min always holds; Max only while it is
// above 0, so that a Max of 0 means no upper bound.
double ClampNumber(double value, double min, double max);

// One step of a spin editor: up adds the increment unless that would pass
// a positive Max; down takes it away only while the result stays at or
// above Min. A refused step gives the value unchanged.
double SpinStepUp(double value, double increment, double max);
double SpinStepDown(double value, double increment, double min);
