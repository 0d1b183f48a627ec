#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The project description re_ProjectIsmerteto ("Project Info" page) and the
// current solid's description re_Leiras ("Description" page). Every key let
// go in them, a cursor key too, stores the text and marks the project
// modified; their hints show only while no edit lock tints the status bar.

void ProjectIsmertetoEnter(Host& host);
void ProjectIsmertetoKeyUp(ProjectState& state, Host& host);
// The "Description" page shown: the current solid's texts, the editor focused.
void LeirasShow(ProjectState& state, Host& host);
void LeirasEnter(Host& host);
void LeirasKeyUp(ProjectState& state, Host& host);
