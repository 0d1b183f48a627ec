#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The handlers of the "Constants" page: the table sg_Konstansok, the letter
// list cb_Konstans and the value editor fe_KonstansErtek. Without a solid
// the table's keys and double click do nothing.

void KonstansokShow(Host& host);
// The table got the focus, or its current row changed while it has it.
void KonstansokHint(Host& host);
// Enter starts an add or a change, Del deletes the constant of the row.
void KonstansokKeyDown(ProjectState& state, Host& host, int key);
void KonstansokDblClick(ProjectState& state, Host& host);
void KonstansBetuEnter(Host& host);
void KonstansBetuValtozas(Host& host);
void KonstansBetuKeyDown(ProjectState& state, Host& host, int key);
void KonstansErtekEnter(Host& host);
// Enter commits the add or the change; Esc (typed) cancels.
void KonstansErtekKeyDown(ProjectState& state, Host& host, int key);
void KonstansErtekKeyPress(ProjectState& state, Host& host, char key);
// Every change of the value redraws the view: bound vertices follow it
// before it is committed.
void KonstansErtekKeyUp(Host& host);
void KonstansErtekValtozas(Host& host);
