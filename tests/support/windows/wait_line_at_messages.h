#pragma once

#include <QLabel>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"

// Whether a window's wait line shows behind each message it says, the
// messages passed on to the dialogs installed before, which come back when
// it goes.
namespace zephra::test {

class WaitLineAtMessages : public platform::Dialogs {
 public:
  explicit WaitLineAtMessages(const QLabel* label) : label_(label), previous_(&platform::CurrentDialogs()) {
    platform::InstallDialogs(this);
  }
  ~WaitLineAtMessages() override { platform::InstallDialogs(previous_); }
  WaitLineAtMessages(const WaitLineAtMessages&) = delete;
  WaitLineAtMessages& operator=(const WaitLineAtMessages&) = delete;

  void ShowMessage(std::string_view text, std::string_view title) override {
    ShowMessageWith(platform::DialogIcon::Information, text, title);
  }
  void ShowMessageWith(platform::DialogIcon icon, std::string_view text, std::string_view title) override {
    shownBehind.push_back(label_->isVisible());
    previous_->ShowMessageWith(icon, text, title);
  }
  bool AskYesNo(std::string_view text, std::string_view title) override { return previous_->AskYesNo(text, title); }
  std::optional<std::string> AskText(std::string_view prompt, std::string_view title,
                                     std::string_view initial) override {
    return previous_->AskText(prompt, title, initial);
  }

  std::vector<bool> shownBehind;

 private:
  const QLabel* label_;
  platform::Dialogs* previous_;
};

}  // namespace zephra::test
