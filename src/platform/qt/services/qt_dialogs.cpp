#include "platform/qt/services/qt_dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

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

// A title bar holds one line: each line break of a title shows as a blank.
QString TitleLine(std::string_view title) {
  static const QRegularExpression breaks("[\\r\\n]+");
  return ToQString(title).replace(breaks, " ").trimmed();
}

// What a box's width must be for the window manager to show its title
// whole beside the frame's icon and buttons; never wider than the screen.
int TitleWidth(const QWidget& box) {
  constexpr int kFrameButtons = 120;
  constexpr int kScreenMargin = 48;
  constexpr int kWidest = 1000;
  QFont bold = box.font();
  bold.setBold(true);
  int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kFrameButtons;
  if (const QScreen* screen = box.screen()) width = std::min(width, screen->availableGeometry().width() - kScreenMargin);
  return std::min(width, kWidest);
}

int ShowBox(QWidget* parent, QMessageBox::Icon icon, std::string_view text, std::string_view title,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton answer) {
  QMessageBox box(icon, TitleLine(title), ToQString(text), buttons, parent);
  box.setDefaultButton(answer);
  // The box sets its own size from its layout: a row across it holds it open.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(TitleWidth(box) - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  return box.exec();
}

}  // namespace

void QtDialogs::ShowMessage(std::string_view text, std::string_view title) {
  const OverWorkingWindow over(parent_);
  ShowBox(over.Parent(), QMessageBox::Information, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogs::AskYesNo(std::string_view text, std::string_view title) {
  const OverWorkingWindow over(parent_);
  return ShowBox(over.Parent(), QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No,
                 QMessageBox::Yes) == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::AskText(std::string_view prompt, std::string_view title,
                                              std::string_view initial) {
  const OverWorkingWindow over(parent_);
  QInputDialog box(over.Parent());
  box.setWindowTitle(TitleLine(title));
  box.setLabelText(ToQString(prompt));
  box.setTextValue(ToQString(initial));
  box.setMinimumWidth(TitleWidth(box));
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return FromQString(box.textValue());
}

}  // namespace zephra::platform
