#pragma once

#include <optional>
#include <string>
#include <string_view>

// Messages and questions to the user. Texts are the program's single-byte
// texts; the installed implementation shows them (a message box on screen,
// a recording fake in tests).
namespace zephra::platform {

// The icon a box shows beside its text: a warning is the exclamation mark,
// an error the critical stop.
enum class DialogIcon { Question, Exclamation, Critical, Information };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // With the information icon.
  virtual void ShowMessage(std::string_view text, std::string_view title) = 0;
  // With the question icon.
  virtual bool AskYesNo(std::string_view text, std::string_view title) = 0;
  // The same with the icon the text calls for; one that shows no icon
  // answers as above.
  virtual void ShowMessageWith(DialogIcon, std::string_view text, std::string_view title) { ShowMessage(text, title); }
  virtual bool AskYesNoWith(DialogIcon, std::string_view text, std::string_view title) {
    return AskYesNo(text, title);
  }
  // The text the user typed, or nothing when the question was cancelled.
  virtual std::optional<std::string> AskText(std::string_view prompt, std::string_view title,
                                             std::string_view initial) = 0;
  // The short system sound of a refused key, click or entry; one that
  // sounds nothing leaves it empty.
  virtual void Beep() {}
};

// The installed implementation. Until one is installed, messages go to the
// standard error stream and every question is answered "no".
Dialogs& CurrentDialogs();
void InstallDialogs(Dialogs* dialogs);

// A message to the user: with its title, or with the text as its own title.
void Tell(std::string_view text, std::string_view title);
void Tell(std::string_view text);
void Tell(std::string_view text, std::string_view title, DialogIcon icon);
// A yes/no question: with its title, or with the text as its own title.
bool Ask(std::string_view text, std::string_view title);
bool Ask(std::string_view text);
bool Ask(std::string_view text, std::string_view title, DialogIcon icon);
// The refusal sound, through the installed implementation.
void Beep();

}  // namespace zephra::platform
