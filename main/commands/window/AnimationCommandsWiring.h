#pragma once

class Tf_Main;

// The Animation menu, the animation tool bar and AnimTimer wired to the
// playback and to Edit Animations (main/commands/AnimationPlayback.h,
// AnimationEditing.h): Play/Pause and Stop by menu item and tool button,
// Step Backward and Forward by button, the timer's tick, the Host's
// AnimacioStop; the seven controls get their pictures. The Animations dialog keeps its column widths in the
// settings file the Options dialog keeps, read as it is when the dialog opens.
void ConnectAnimationCommands(Tf_Main& window);
