#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/qt/services/qt_dialogs.h"

// The program's own message boxes, shown for real while it lives: each box
// is read as a person sees it once it is on screen and then closed with its
// first button, so nobody needs to sit at the screen. The dialogs installed
// before come back when it goes.
namespace zephra::test {

class ShownBoxes {
 public:
  struct Box {
    QString title;
    QString text;
    int width = 0;
    // Its frame's height, and the screen's room for it.
    int height = 0;
    int screenHeight = 0;
    // What the title needs beside a window frame's icon and buttons.
    int titleNeeds = 0;
    // The button Return presses.
    QMessageBox::StandardButton onReturn = QMessageBox::NoButton;
    // The name of the window it stands over.
    QString over;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
  };

  ShownBoxes() : previous_(&platform::CurrentDialogs()) {
    platform::InstallDialogs(&boxes_);
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start();
  }
  ~ShownBoxes() { platform::InstallDialogs(previous_); }
  ShownBoxes(const ShownBoxes&) = delete;
  ShownBoxes& operator=(const ShownBoxes&) = delete;

  // The box whose text is `text`, or nullptr when none was shown.
  const Box* Find(const QString& text) const {
    for (const Box& box : shown) {
      if (box.text == text) return &box;
    }
    return nullptr;
  }

  std::vector<Box> shown;

 private:
  void Look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    QFont bold = box->font();
    bold.setBold(true);
    constexpr int kFrameIconAndButtons = 100;
    const QScreen* screen = box->screen();
    shown.push_back({box->windowTitle(), box->text(), box->width(), box->frameGeometry().height(),
                     screen != nullptr ? screen->availableGeometry().height() : 0,
                     QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + kFrameIconAndButtons,
                     box->defaultButton() != nullptr ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton,
                     box->parentWidget() != nullptr ? box->parentWidget()->window()->objectName() : QString(),
                     box->icon()});
    SaveScreen(*box);
    box->buttons().front()->click();
  }

  // With ZEPHRA_SHOT naming a folder, the whole screen once the box shows
  // on it, for a person to look at.
  void SaveScreen(QMessageBox& box) {
    const char* folder = std::getenv("ZEPHRA_SHOT");
    if (folder == nullptr || QGuiApplication::primaryScreen() == nullptr) return;
    // The wait runs events: the box is not read twice meanwhile.
    timer_.stop();
    // A box that never shows is saved as the screen stands.
    static_cast<void>(QTest::qWaitForWindowExposed(&box));
    QTest::qWait(100);
    timer_.start();
    // Numbered across the run: a test may start the program many times.
    static int taken = 0;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name =
        QString("%1/%2_box%3.png").arg(folder, test != nullptr ? test->name() : "box").arg(++taken, 3, 10, QChar('0'));
    QGuiApplication::primaryScreen()->grabWindow(0).save(name);
  }

  platform::Dialogs* previous_;
  platform::QtDialogs boxes_;
  QTimer timer_;
};

}  // namespace zephra::test
