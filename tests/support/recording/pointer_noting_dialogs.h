/*
 * Samples Qt's override cursor as a dialog is asked for, then lets the base class record it and
 * answer. The short forms arrive here too, since the base forwards them to these virtual methods.
 */
#pragma once

#include <QApplication>

#include <map>
#include <string>
#include <string_view>

#include "support/recording/recording_dialogs.h"

namespace zephra::test {

// Notes, for every question and message, whether the busy pointer showed
// over it.
class PointerNotingDialogs : public RecordingDialogs {
 public:
  void ShowMessageWith(platform::DialogIcon icon, std::string_view text, std::string_view title) override {
    busyOver[std::string(text)] = QApplication::overrideCursor() != nullptr;
    RecordingDialogs::ShowMessageWith(icon, text, title);
  }
  bool AskYesNoWith(platform::DialogIcon icon, std::string_view text, std::string_view title) override {
    busyOver[std::string(text)] = QApplication::overrideCursor() != nullptr;
    return RecordingDialogs::AskYesNoWith(icon, text, title);
  }

  // Keyed by text alone, so a repeated text keeps its latest reading.
  std::map<std::string, bool> busyOver;
};

}  // namespace zephra::test
