/*
 * Stands in for the user: each dialog call is logged in `shown`, and questions take their answer
 * from the front of a queue without waiting. A test fills the queues before running the code under
 * test, then reads the log and the beep count. Yes/no and text answers queue separately, so their
 * order relative to each other is not kept.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace zephra::test {

// Records every message and question and answers from queued answers
// ("no" and cancel when the queue is empty); counts the beeps. Installs
// itself while it lives.
class RecordingDialogs : public platform::Dialogs {
 public:
  struct Shown {
    std::string kind;  // "message", "yesno" or "text"
    std::string text;
    std::string title;
    platform::DialogIcon icon;
  };

  RecordingDialogs() { platform::InstallDialogs(this); }
  // Leaves no dialogs installed rather than restoring earlier ones, so two recorders should not
  // overlap.
  ~RecordingDialogs() override { platform::InstallDialogs(nullptr); }

  void ShowMessage(std::string_view text, std::string_view title) override {
    // Going through the virtual long form lets a derived class catch both forms with one override.
    ShowMessageWith(platform::DialogIcon::Information, text, title);
  }
  bool AskYesNo(std::string_view text, std::string_view title) override {
    return AskYesNoWith(platform::DialogIcon::Question, text, title);
  }
  void ShowMessageWith(platform::DialogIcon icon, std::string_view text, std::string_view title) override {
    shown.push_back({"message", std::string(text), std::string(title), icon});
  }
  bool AskYesNoWith(platform::DialogIcon icon, std::string_view text, std::string_view title) override {
    shown.push_back({"yesno", std::string(text), std::string(title), icon});
    if (yesNoAnswers.empty()) return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
  }
  std::optional<std::string> AskText(std::string_view prompt, std::string_view title,
                                     std::string_view) override {
    shown.push_back({"text", std::string(prompt), std::string(title), platform::DialogIcon::Question});
    if (textAnswers.empty()) return std::nullopt;
    // A queued nullopt is a deliberate cancel, useful when a later prompt must still get text.
    std::optional<std::string> answer = textAnswers.front();
    textAnswers.pop_front();
    return answer;
  }
  void Beep() override { ++beeps; }

  std::vector<Shown> shown;
  std::deque<bool> yesNoAnswers;
  std::deque<std::optional<std::string>> textAnswers;
  int beeps = 0;
};

}  // namespace zephra::test
