#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/services/qt_dialogs.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

// These run on a virtual X server of 1024 by 768 with openbox drawing the
// frames (window_manager/run_under_openbox.sh, beside this file), whose
// theme draws the letters of a title, and nothing else, in red, in a font
// larger than the program's own.
namespace zephra::platform {
namespace {

constexpr int kWait = 10000;
// The rows above a window's client area that hold its frame's title bar.
constexpr int kBarRows = 30;

bool TitleRed(QColor pixel) { return pixel.red() > 200 && pixel.green() < 120 && pixel.blue() < 120; }
bool BarGrey(QColor pixel) { return pixel == QColor(0xd0, 0xd0, 0xd0); }

// What the frame of a window shows above its client area, read off the
// screen: how wide its title bar and the title in it draw.
struct TitleBar {
  int bar = 0;
  int title = 0;
  bool operator==(const TitleBar&) const = default;
};

// The columns from the first to the last that hold a pixel `holds` takes.
template <class Holds>
int Span(const QImage& image, Holds holds) {
  int first = -1;
  int last = -1;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (!holds(image.pixelColor(x, y))) continue;
      if (first < 0) first = x;
      last = x;
      break;
    }
  }
  return first < 0 ? 0 : last - first + 1;
}

TitleBar ReadTitleBar(const QWidget& window) {
  const QRect client = window.geometry();
  const QRect above = QRect(client.left() - 1, client.top() - kBarRows, client.width() + 2, kBarRows) &
                      QRect(QPoint(0, 0), window.screen()->size());
  const QImage strip = window.screen()->grabWindow(0, above.x(), above.y(), above.width(), above.height()).toImage();
  return {Span(strip, BarGrey), Span(strip, TitleRed)};
}

// The window manager has put `window` on the screen. (Qt's own reading of
// the frame's size is not waited for: it now and then keeps a size read
// while the frame was being made.)
bool OnScreen(const QWidget& window) {
  return window.isVisible() && window.windowHandle() != nullptr && window.windowHandle()->isExposed();
}

// The title bar once the window manager has framed the window and drawn
// its title, read alike three times running; nothing when the title never
// shows.
TitleBar SettledTitleBar(const QWidget& window) {
  TitleBar read;
  int alike = 0;
  const bool settled = QTest::qWaitFor(
      [&] {
        if (!OnScreen(window)) return false;
        const TitleBar now = ReadTitleBar(window);
        alike = now.title > 0 && now == read ? alike + 1 : 0;
        read = now;
        return alike >= 2;
      },
      kWait);
  return settled ? read : TitleBar{};
}

// How wide `title` draws in a frame with room to spare.
int WholeTitleWidth(const QString& title) {
  QWidget wide;
  wide.setWindowTitle(title);
  // Low on the screen, where no other window's title bar lies.
  const QRect screen = wide.screen()->availableGeometry();
  wide.setGeometry(screen.left() + 20, screen.bottom() - 100, screen.width() - 40, 60);
  wide.show();
  return SettledTitleBar(wide).title;
}

struct ShownBox {
  QString title;
  QRect client;
  TitleBar frame;
};

// Shows a box through `show` and reads it once the window manager has
// framed it and drawn its title; then closes it.
ShownBox ReadBox(const std::function<void()>& show) {
  ShownBox read;
  QTimer look;
  look.setInterval(10);
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    look.stop();
    read.frame = SettledTitleBar(*box);
    read.title = box->windowTitle();
    read.client = box->geometry();
    box->reject();
  });
  look.start();
  show();
  return read;
}

struct BoxCase {
  const char* text;
  bool question;
  // Nothing: the text is the box's title.
  const char* title = nullptr;
  // The title the frame shows; nothing: the box's own.
  const char* shown = nullptr;
};

// A box over the window the user works in is as wide as its frame needs
// to show its title whole, in the frame's font beside the frame's icon and
// buttons; a box given no title shows the program's; the box of a long
// title, and its frame, stay on the screen.
TEST(QtDialogsFramedTest, EveryBoxShowsItsTitleWholeInTheFrameTheWindowManagerDraws) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by run_under_openbox.sh";
  QWidget working;
  working.setWindowTitle("Zephra Baseball");
  working.resize(800, 600);
  working.show();
  ASSERT_GT(SettledTitleBar(working).title, 0) << "no window manager frames the windows";
  working.activateWindow();

  const BoxCase cases[] = {
      {"All requested games have been played.", false},
      {"Enter Oakdale into the number 3 spot?", true},
      {"Would you like to set stats for the new team to zero?", true},
      {"Hartcroft will be given time to warm-up.", false},
      {"...Waiting for opponents final starting lineup!", false},
      {"Season Installed!\n\nDemo Copy", false},
      {"The DH must bat at least once or the opposing pitcher replaced before replacing the DH!", false},
      // Boxes given no title show the program's.
      {"There are no more available free agents!", false, "", "Zephra Baseball"},
      {"Deletion Complete!", false, "", "Zephra Baseball"},
  };
  QtDialogs dialogs(&working);
  const QRect screen = working.screen()->availableGeometry();
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.text);
    const char* title = c.title != nullptr ? c.title : c.text;
    const ShownBox box = ReadBox([&] {
      if (c.question) {
        dialogs.AskYesNo(c.text, title);
      } else {
        dialogs.ShowMessage(c.text, title);
      }
    });
    ASSERT_GT(box.frame.title, 0) << "the box's title never showed";
    const QString shown = c.shown != nullptr ? QString(c.shown) : box.title;
    EXPECT_EQ(box.title.toStdString(), shown.toStdString());
    const int whole = WholeTitleWidth(shown);
    ASSERT_GT(whole, 0);
    EXPECT_GE(box.frame.title, whole - 1) << "a title bar " << box.frame.bar << " pixels wide draws "
                                          << box.frame.title << " of the title's " << whole << " pixels";
    EXPECT_TRUE(screen.contains(box.client)) << "the box stays on the screen";
    EXPECT_GE(box.frame.bar, box.client.width()) << "and so does its frame";
  }
}

class QtDialogsFramedWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
  }
};

// A small window of the program opens as wide as its frame needs to show
// its title whole: Organize > Generate Default > Player Ratings, "Generate
// Default Ratings".
TEST_F(QtDialogsFramedWindowTest, TheDefaultRatingsWindowShowsItsTitleWholeInItsFrame) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by run_under_openbox.sh";
  shell::BBMAIN main;
  main.show();
  ASSERT_GT(SettledTitleBar(main).title, 0) << "no window manager frames the windows";
  QString title;
  TitleBar shown;
  ActOnNextModal([&](QWidget* window) {
    title = window->windowTitle();
    shown = SettledTitleBar(*window);
    window->hide();
  });
  main.findChild<QAction*>("DEFAULTPLAYERRATINGS")->trigger();
  ASSERT_EQ(title, "Generate Default Ratings");
  const int whole = WholeTitleWidth(title);
  ASSERT_GT(whole, 0);
  EXPECT_GE(shown.title, whole - 1) << "a title bar " << shown.bar << " pixels wide draws " << shown.title
                                    << " of the title's " << whole << " pixels";
}

}  // namespace
}  // namespace zephra::platform
