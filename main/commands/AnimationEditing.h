#pragma once
#include <QMenu>
#include <QWidget>

#include "model/Host.h"
#include "model/ProjectState.h"
#include "platform/core/RegistryStore.h"

// Animation > Edit Animations (mi_AnimacioBeallitas): stops the animation;
// then, when some solid has a vertex, runs the Animations dialog modally
// over `parent` with the step-size menu pm_Lepeskoz and the settings store
// (its column widths are read from and saved to it); else says there is
// nothing to animate.
void mi_AnimacioBeallitasClick(ProjectState& state, Host& host, RegistryStore& registry, QMenu* pm_Lepeskoz,
                               QWidget* parent);
