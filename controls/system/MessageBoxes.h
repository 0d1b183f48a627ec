#pragma once
#include <QString>

#include <functional>

// The library's modal message box, with the system's flags and answers.

// Buttons (one of).
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
// Icons (one of).
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;

// Answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows the text with the flags' buttons and icon and returns the answer;
// an empty caption gives the application's name. Closing the box answers
// Cancel where it has that button, else its last button.
int VcMessageBox(const QString& text, const QString& caption, unsigned flags);

// Who answers in place of the user; tests answer from a script. An empty
// service shows the box.
using MessageBoxService = std::function<int(const QString& text, const QString& caption, unsigned flags)>;
void SetMessageBoxService(MessageBoxService service);
