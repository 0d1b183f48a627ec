#include "files/project/FileMessages.h"

#include <string>

#include "platform/core/NumberText.h"

void FormatumHibaUzenet(Host& host) {
  host.UzenetAblak("Incorrect File or Invalid File Format!", "Error while Opening File", MsgDlgType::Error, mbOK,
                   {"OK"});
}

void VerzioHibaUzenet(Host& host, FileKind kind, double fileVersion, double programVersion) {
  const std::string what = kind == FileKind::Project ? "project" : "solid";
  host.UzenetAblak("The " + what + " file to be open has been produced in a new version of the program!\r" +
                       "Version of the File: " + FormatFixed(fileVersion, 2, '.') + "\r" +
                       "Version of the Program: " + FormatFixed(programVersion, 2, '.'),
                   "Version Error", MsgDlgType::Error, mbOK, {"OK"});
}

void VerzioValtasUzenet(Host& host) {
  host.UzenetAblak(
      "The project file you want to open was created in an earlier version of Vexor 3D.\r"
      "By savig the modification the data will be kept in a new file-format\r"
      "that the earlier versions were not be able to read.",
      "Changing the File-Version", MsgDlgType::Information, mbOK, {"OK"});
}
