/*
 * Passes messages, questions and beeps to the installed dialogs, or to a fallback that writes to
 * standard error. The free functions look up the implementation at each call, so a newly installed
 * one serves the next message.
 */
#include "platform/dialogs.h"

#include <iostream>

namespace zephra::platform {

namespace {

// Leaves the icon variants and Beep to the base class, so icons are dropped and beeps are silent.
class ConsoleDialogs : public Dialogs {
 public:
  void ShowMessage(std::string_view text, std::string_view title) override {
    std::cerr << title << ": " << text << '\n';
  }
  bool AskYesNo(std::string_view text, std::string_view title) override {
    ShowMessage(text, title);
    return false;
  }
  std::optional<std::string> AskText(std::string_view prompt, std::string_view title,
                                     std::string_view) override {
    ShowMessage(prompt, title);
    // No input is read: the prompt is written out and the answer counts as cancelled, which
    // differs from an empty text.
    return std::nullopt;
  }
};

ConsoleDialogs& Fallback() {
  static ConsoleDialogs fallback;
  return fallback;
}

Dialogs*& Installed() {
  static Dialogs* installed = nullptr;
  return installed;
}

}  // namespace

Dialogs& CurrentDialogs() { return Installed() != nullptr ? *Installed() : Fallback(); }

void InstallDialogs(Dialogs* dialogs) { Installed() = dialogs; }

void Tell(std::string_view text, std::string_view title) { CurrentDialogs().ShowMessage(text, title); }

void Tell(std::string_view text) { CurrentDialogs().ShowMessage(text, text); }

void Tell(std::string_view text, std::string_view title, DialogIcon icon) {
  // The icon comes last in Tell but first in ShowMessageWith.
  CurrentDialogs().ShowMessageWith(icon, text, title);
}

bool Ask(std::string_view text, std::string_view title) { return CurrentDialogs().AskYesNo(text, title); }

bool Ask(std::string_view text) { return CurrentDialogs().AskYesNo(text, text); }

bool Ask(std::string_view text, std::string_view title, DialogIcon icon) {
  return CurrentDialogs().AskYesNoWith(icon, text, title);
}

void Beep() { CurrentDialogs().Beep(); }

}  // namespace zephra::platform
