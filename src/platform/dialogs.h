#pragma once

#include <optional>
#include <string>
#include <string_view>

// Messages and questions to the user. Texts are the program's single-byte
// texts; the installed implementation shows them (a message box on screen,
// a recording fake in tests).
namespace zephra::platform {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void ShowMessage(std::string_view text, std::string_view title) = 0;
  virtual bool AskYesNo(std::string_view text, std::string_view title) = 0;
  // The text the user typed, or nothing when the question was cancelled.
  virtual std::optional<std::string> AskText(std::string_view prompt, std::string_view title,
                                             std::string_view initial) = 0;
};

// The installed implementation. Until one is installed, messages go to the
// standard error stream and every question is answered "no".
Dialogs& CurrentDialogs();
void InstallDialogs(Dialogs* dialogs);

// A message to the user: with its title, or with the text as its own title.
void Tell(std::string_view text, std::string_view title);
void Tell(std::string_view text);
// A yes/no question: with its title, or with the text as its own title.
bool Ask(std::string_view text, std::string_view title);
bool Ask(std::string_view text);

}  // namespace zephra::platform
