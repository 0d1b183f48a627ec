#pragma once

class Tf_Main;

// The snapshot run for tests from outside, inert unless the environment
// variable VEXOR3D_TEST_SNAPSHOT names a picture file ("shot.png"). Then
// the run needs no one at the keyboard: every message box is answered as
// Esc answers it and listed, a tip of the day is closed as it shows, and
// the first frame drawn after the start-up is saved as the window's
// picture there, with the program's state beside it ("shot.json"):
//   {"caption": ..., "solids": [<names>], "AlakzatSzam": n,
//    "messages": [{"caption": ..., "text": ...}, ...], "tips": <times shown>}
// after which the program quits.

// Before the settings load: the message boxes and tips taken over.
void InstallSnapshotHook(Tf_Main& window);
// Once the start-up is over: the next frame is the snapshot.
void ArmSnapshotHook(Tf_Main& window);
