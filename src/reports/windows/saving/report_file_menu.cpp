/*
 * Connects the report-saving core to real windows: each command makes a WindowSaveDialogs for its
 * own call, and the core asks its questions through it.
 */
#include "reports/windows/saving/report_file_menu.h"

#include <QApplication>

#include "platform/qt/qt_modal.h"
#include "reports/report_save.h"
#include "reports/windows/saving/disk_choice_window.h"
#include "reports/windows/saving/save_file_window.h"

namespace zephra::reports {

namespace {

// Each question builds a fresh window on the stack, so no answer carries over, and the result is
// read before the window is destroyed.
class WindowSaveDialogs : public SaveDialogs {
 public:
  std::optional<SaveLocation> ChooseSaveFile(std::string_view extension) override {
    BBOrvelSaveFile window{std::string(extension)};
    platform::RunModal(&window);
    return window.Chosen();
  }
  DiskChoice AskDiskChoice() override {
    BBDISKCHOICE window;
    platform::RunModal(&window);
    return window.Answer();
  }
  void Beep() override { QApplication::beep(); }
};

}  // namespace

void SaveStatReportText() {
  WindowSaveDialogs dialogs;
  TextStatReportChoice(dialogs);
}

void SaveStatReportHtml() {
  WindowSaveDialogs dialogs;
  HtmlStatReportChoice(dialogs);
}

}  // namespace zephra::reports
