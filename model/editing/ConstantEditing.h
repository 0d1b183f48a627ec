#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// The constant editor: the letter in cb_Konstans, the value in
// fe_KonstansErtek. Its messages leave the add or change pending.

// Appends the constant unless the letter is not a capital 'A'..'Z' or a
// constant already has the value.
void UjKonstansFelvetele(ProjectState& state, Host& host);

// Changes constant `SzerkKonstans` to the editor's value, which moves every
// coordinate bound to it in every solid. The faces marked `Kiemelt` (those
// with such a vertex) are first checked as they would be after the change;
// a refusal shows one message and ends in the silent abort with the project
// unchanged and the change pending. All solids change or none.
void KonstansModositasa(ProjectState& state, Host& host);

// Ends a pending add or change and puts the table row back as it was.
void KonstansSzerkesztesMegszakitasa(ProjectState& state, Host& host);
