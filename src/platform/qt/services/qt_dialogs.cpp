#include "platform/qt/services/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

#include "platform/qt/qt_text.h"

namespace zephra::platform {

namespace {

// A box stands over the window the user works in, not over the program's
// main window, and that window has the keyboard again once the box is
// gone: a box owned by the main window would hand the keyboard to it.
class OverWorkingWindow {
 public:
  explicit OverWorkingWindow(QWidget* fallback) {
    QWidget* active = QApplication::activeWindow();
    // Between two boxes no window is active yet: the modal window the user
    // works in still is the one to stand over.
    if (active == nullptr) active = QApplication::activeModalWidget();
    if (active != nullptr && qobject_cast<QMenu*>(active) == nullptr && active->isVisible()) working_ = active;
    parent_ = working_ != nullptr ? working_.data() : fallback;
  }
  ~OverWorkingWindow() {
    if (working_ != nullptr && working_->isVisible()) working_->activateWindow();
  }
  OverWorkingWindow(const OverWorkingWindow&) = delete;
  OverWorkingWindow& operator=(const OverWorkingWindow&) = delete;

  QWidget* Parent() const { return parent_; }

 private:
  QPointer<QWidget> working_;
  QWidget* parent_ = nullptr;
};

}  // namespace

void QtDialogs::ShowMessage(std::string_view text, std::string_view title) {
  const OverWorkingWindow over(parent_);
  QMessageBox::information(over.Parent(), ToQString(title), ToQString(text));
}

bool QtDialogs::AskYesNo(std::string_view text, std::string_view title) {
  const OverWorkingWindow over(parent_);
  return QMessageBox::question(over.Parent(), ToQString(title), ToQString(text),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::AskText(std::string_view prompt, std::string_view title,
                                              std::string_view initial) {
  const OverWorkingWindow over(parent_);
  bool accepted = false;
  const QString answer = QInputDialog::getText(over.Parent(), ToQString(title), ToQString(prompt),
                                               QLineEdit::Normal, ToQString(initial), &accepted);
  if (!accepted) return std::nullopt;
  return FromQString(answer);
}

}  // namespace zephra::platform
