#pragma once
#include <string>

#include "model/Host.h"
#include "model/ProjectState.h"

// The name of the picture save dialog.
inline constexpr const char* kPictureDialog = "SPD";

// The file a picture is saved in: the chosen name with the extension of the
// dialog's filter (1 JPEG, 2 bitmap, 3 enhanced metafile, 4 Windows 3.1
// metafile); empty for any other filter index.
std::string PictureFileName(const std::string& chosen, int filterIndex);

// Saves what the 3D view shows as a picture file chosen in the picture save
// dialog. Cancel does nothing; a picture the format cannot hold raises
// PictureError; the folder is stored after a save.
void KepExport(ProjectState& state, Host& host);
