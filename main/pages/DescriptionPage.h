#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The project description re_ProjectIsmerteto ("Project Info" page) and the
// current solid's description re_Leiras ("Description" page). Every key let
// go in them, a cursor key too, stores the text and marks the project
// modified; their hints show only while no edit lock tints the status bar.

void ProjectInfoEnter(Host& host);
void ProjectInfoKeyUp(ProjectState& state, Host& host);
// The "Description" page shown: the current solid's texts, the editor focused.
void DescriptionShow(ProjectState& state, Host& host);
void DescriptionEnter(Host& host);
void DescriptionKeyUp(ProjectState& state, Host& host);
