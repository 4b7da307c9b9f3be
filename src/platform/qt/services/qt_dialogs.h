#pragma once

#include "platform/dialogs.h"

class QWidget;

namespace zephra::platform {

// Message boxes and input boxes over the given parent window.
class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr);
  void SetParent(QWidget* parent) { parent_ = parent; }

  void ShowMessage(std::string_view text, std::string_view title) override;
  bool AskYesNo(std::string_view text, std::string_view title) override;
  void ShowMessageWith(DialogIcon icon, std::string_view text, std::string_view title) override;
  bool AskYesNoWith(DialogIcon icon, std::string_view text, std::string_view title) override;
  std::optional<std::string> AskText(std::string_view prompt, std::string_view title,
                                     std::string_view initial) override;
  void Beep() override;

 private:
  QWidget* parent_;
};

// True while one of the boxes shown here is open.
bool BoxOpen();

}  // namespace zephra::platform
