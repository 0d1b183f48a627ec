#include "files/project/FileMessages.h"

#include <cctype>
#include <string>

#include "platform/core/NumberText.h"

namespace {

constexpr std::size_t kVersionDigits = 6;

// The "0.00" pattern; a damaged file's version may be any number, and one
// that needs more than six significant digits in that pattern is shown with
// six in exponent form, so the box stays narrower than the screen.
std::string VersionText(double version) {
  const std::string fixed = FormatFixed(version, 2, '.');
  std::string digits;
  for (char c : fixed)
    if (std::isdigit(static_cast<unsigned char>(c)) && (c != '0' || !digits.empty())) digits += c;
  return digits.size() <= kVersionDigits ? fixed : FormatExponent(version, kVersionDigits, 2, '.');
}

}  // namespace

void ShowFormatError(Host& host) {
  host.UzenetAblak("Incorrect File or Invalid File Format!", "Error while Opening File", MsgDlgType::Error, mbOK,
                   {"OK"});
}

void ShowVersionError(Host& host, FileKind kind, double fileVersion, double programVersion) {
  const std::string what = kind == FileKind::Project ? "project" : "solid";
  host.UzenetAblak("The " + what + " file to be open has been produced in a new version of the program!\r" +
                       "Version of the File: " + VersionText(fileVersion) + "\r" +
                       "Version of the Program: " + VersionText(programVersion),
                   "Version Error", MsgDlgType::Error, mbOK, {"OK"});
}

void ShowVersionChangeNotice(Host& host) {
  host.UzenetAblak(
      "The project file you want to open was created in an earlier version of Vexor 3D.\r"
      "By savig the modification the data will be kept in a new file-format\r"
      "that the earlier versions were not be able to read.",
      "Changing the File-Version", MsgDlgType::Information, mbOK, {"OK"});
}
