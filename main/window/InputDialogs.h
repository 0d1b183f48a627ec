#pragma once
#include <functional>
#include <optional>
#include <string>

// The program's input box and input query: a modal dialog with a caption,
// a prompt and an edit holding the default text, OK and Cancel.

// The text entered; the default on Cancel.
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText);
// True on OK, with the text entered in `value`; false on Cancel, `value`
// unchanged.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);

// Who answers in place of the user (tests): the text entered, or nullopt
// for Cancel. Empty shows the dialog.
struct InputRequest {
  std::string Caption;
  std::string Prompt;
  std::string Default;
};
using InputDialogService = std::function<std::optional<std::string>(const InputRequest& request)>;
void SetInputDialogService(InputDialogService service);
