/*
 * Loads the settings store from the Options dialog's file, or from the default file name while
 * that dialog does not exist.
 */
#include "main/commands/window/CurrentSettings.h"

#include <string>

#include "main/settings/OptionsDialog.h"
#include "main/window/MainWindow.h"

RegistryStore CurrentSettings(const Tf_Main& window) {
  const Tf_Beallitas* options = window.f_Beallitas();
  const std::string fileName = options ? options->SettingsFile() : RegistryStore::DefaultFileName();
  try {
    return RegistryStore::Load(fileName);
  } catch (const RegistryError&) {
    // A load failure gives an empty store bound to the same file name, so a later save writes that
    // file.
    return RegistryStore(fileName);
  }
}
