#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The handlers of the "Constants" page: the table sg_Konstansok, the letter
// list cb_Konstans and the value editor fe_KonstansErtek. Without a solid
// the table's keys and double click do nothing.

void ConstantTableShow(Host& host);
// The table got the focus, or its current row changed while it has it.
void ConstantTableHint(Host& host);
// Enter starts an add or a change, Del deletes the constant of the row.
void ConstantTableKeyDown(ProjectState& state, Host& host, int key);
void ConstantTableDblClick(ProjectState& state, Host& host);
void ConstantLetterEnter(Host& host);
void ConstantLetterChange(Host& host);
void ConstantLetterKeyDown(ProjectState& state, Host& host, int key);
void ConstantValueEnter(Host& host);
// Enter commits the add or the change; Esc (typed) cancels.
void ConstantValueKeyDown(ProjectState& state, Host& host, int key);
void ConstantValueKeyPress(ProjectState& state, Host& host, char key);
// Every change of the value redraws the view: bound vertices follow it
// before it is committed.
void ConstantValueKeyUp(Host& host);
void ConstantValueChange(Host& host);
