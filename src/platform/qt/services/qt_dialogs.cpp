#include "platform/qt/services/qt_dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSpacerItem>
#include <algorithm>
#include <vector>

#include "platform/qt/qt_text.h"
#include "platform/qt/qt_title_room.h"

namespace zephra::platform {

namespace {

int& OpenBoxes() {
  static int open = 0;
  return open;
}

// The windows the user has worked in, the latest last.
std::vector<QPointer<QWidget>>& WorkedIn() {
  static std::vector<QPointer<QWidget>> windows;
  return windows;
}

// Notes each window as the user comes to it.
class ActivationLog : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
      auto* window = static_cast<QWidget*>(watched);
      if (window->isWindow() && qobject_cast<QMenu*>(window) == nullptr) {
        std::vector<QPointer<QWidget>>& windows = WorkedIn();
        std::erase_if(windows,
                      [window](const QPointer<QWidget>& noted) { return noted == nullptr || noted == window; });
        windows.emplace_back(window);
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

void StartActivationLog() {
  static QPointer<ActivationLog> log;
  if (log == nullptr && qApp != nullptr) {
    log = new ActivationLog(qApp);
    qApp->installEventFilter(log);
  }
}

// The latest window the user worked in that is still on screen.
QWidget* LatestWorkedIn() {
  const std::vector<QPointer<QWidget>>& windows = WorkedIn();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if (*it != nullptr && (*it)->isVisible()) return *it;
  }
  return nullptr;
}

// A box stands over the window the user works in, not over the program's
// main window, and that window has the keyboard again once the box is
// gone: a box owned by the main window would hand the keyboard to it, and
// the window manager would raise the main window over the game window.
class OverWorkingWindow {
 public:
  explicit OverWorkingWindow(QWidget* fallback) {
    QWidget* active = QApplication::activeWindow();
    // Between two boxes no window is active yet: the modal window the user
    // works in still is the one to stand over.
    if (active == nullptr) active = QApplication::activeModalWidget();
    // Just after a modal window closes the window it leaves is not active
    // yet: that window still is the one the user works in.
    if (active == nullptr) active = LatestWorkedIn();
    if (active != nullptr && qobject_cast<QMenu*>(active) == nullptr && active->isVisible()) working_ = active;
    parent_ = working_ != nullptr ? working_.data() : fallback;
    ++OpenBoxes();
  }
  ~OverWorkingWindow() {
    --OpenBoxes();
    if (working_ != nullptr && working_->isVisible()) working_->activateWindow();
  }
  OverWorkingWindow(const OverWorkingWindow&) = delete;
  OverWorkingWindow& operator=(const OverWorkingWindow&) = delete;

  QWidget* Parent() const { return parent_; }

 private:
  QPointer<QWidget> working_;
  QWidget* parent_ = nullptr;
};

// The program's own title, for a box given none: the frame would show the
// executable's name.
constexpr char kDefaultTitle[] = "Zephra Baseball";

// A title bar holds one line: each line break of a title shows as a blank.
QString TitleLine(std::string_view title) {
  static const QRegularExpression breaks("[\\r\\n]+");
  const QString line = ToQString(title).replace(breaks, " ").trimmed();
  return line.isEmpty() ? QString(kDefaultTitle) : line;
}

// A message box as wide as its frame needs to show the title whole, within
// the widest Qt lets a message box grow: the screen's width on a screen up
// to 1024 pixels wide, else 480 pixels less than the screen and at most
// 1000. A box held wider than that would be cut at its right edge.
int BoxWidth(const QMessageBox& box) {
  const int width = TitleRoom(box, box.windowTitle());
  const QScreen* screen = box.screen();
  if (screen == nullptr) return width;
  const int screenWidth = screen->availableGeometry().width();
  return std::min(width, screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000));
}

// A text taller than half the screen scrolls within the box: the box would
// grow past the screen's edge and take its buttons with it.
void ScrollTallText(QMessageBox& box, QGridLayout& grid) {
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  const QScreen* screen = box.screen();
  if (label == nullptr || screen == nullptr) return;
  const int room = screen->availableGeometry().height() / 2;
  if (label->sizeHint().height() <= room) return;
  auto* scroll = new QScrollArea(&box);
  scroll->setObjectName("MessageScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setFixedHeight(room);
  delete grid.replaceWidget(label, scroll);
  scroll->setWidget(label);
}

int ShowBox(QWidget* parent, QMessageBox::Icon icon, std::string_view text, std::string_view title,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton answer) {
  QMessageBox box(icon, TitleLine(title), ToQString(text), buttons, parent);
  box.setDefaultButton(answer);
  // The box sets its own size from its layout: a row across it holds it open.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    ScrollTallText(box, *grid);
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(BoxWidth(box) - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  return box.exec();
}

QMessageBox::Icon BoxIcon(DialogIcon icon) {
  constexpr QMessageBox::Icon kIcons[] = {QMessageBox::Question, QMessageBox::Warning, QMessageBox::Critical,
                                          QMessageBox::Information};
  return kIcons[static_cast<int>(icon)];
}

}  // namespace

bool BoxOpen() { return OpenBoxes() > 0; }

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) { StartActivationLog(); }

void QtDialogs::ShowMessage(std::string_view text, std::string_view title) {
  ShowMessageWith(DialogIcon::Information, text, title);
}

bool QtDialogs::AskYesNo(std::string_view text, std::string_view title) {
  return AskYesNoWith(DialogIcon::Question, text, title);
}

void QtDialogs::ShowMessageWith(DialogIcon icon, std::string_view text, std::string_view title) {
  const OverWorkingWindow over(parent_);
  ShowBox(over.Parent(), BoxIcon(icon), text, title, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogs::AskYesNoWith(DialogIcon icon, std::string_view text, std::string_view title) {
  const OverWorkingWindow over(parent_);
  return ShowBox(over.Parent(), BoxIcon(icon), text, title, QMessageBox::Yes | QMessageBox::No,
                 QMessageBox::Yes) == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::AskText(std::string_view prompt, std::string_view title,
                                              std::string_view initial) {
  const OverWorkingWindow over(parent_);
  QInputDialog box(over.Parent());
  box.setWindowTitle(TitleLine(title));
  box.setLabelText(ToQString(prompt));
  box.setTextValue(ToQString(initial));
  box.setMinimumWidth(TitleRoom(box, box.windowTitle()));
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return FromQString(box.textValue());
}

void QtDialogs::Beep() { QApplication::beep(); }

}  // namespace zephra::platform
