/*
 * Builds the main window and serves as the port through which the core drives it. The constructor
 * creates the child widgets and connects their clicks, then registers the window with
 * InstallMainWindow. Sizes are settled later: each resize runs LayOut, which places the bar, fits
 * its captions and gives the rest to the opening screen and splash. Activation reaches the core
 * through ActivateBBMAIN, held back while ShowAtStart gets the first picture drawn. Widgets are
 * found again by object name, so those names are part of the contract.
 */
#include "shell/windows/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <string>

#include "exchange/windows/internet/internet_windows_install.h"
#include "platform/twips.h"
#include "platform/qt/qt_text.h"
#include "shell/button_bar.h"
#include "shell/button_bar_ops.h"
#include "shell/menu_reports/stat_check/league_stat_check.h"
#include "shell/windows/button_bar_hover.h"
#include "shell/windows/menus/main_openers.h"
#include "shell/windows/modal_close_watch.h"
#include "shell/windows/opening_screen/opening_screen.h"
#include "shell/windows/menus/openers.h"
#include "shell/windows/menus/shell_menu_actions.h"
#include "shell/windows/splash_panel.h"
#include "store/state/cursors.h"

namespace zephra::shell {

namespace {

using platform::kTwipsPerPixel;
// In pixels, unlike the places LayOutButtonBar returns, which are in twips.
constexpr int kBarButtonHeight = 24;
// How long the start waits for the screen to show the window.
constexpr int kExposeMilliseconds = 2000;
// The bar's captions shrink no further than this.
constexpr double kSmallestBarPoints = 6;

// An opener, or nothing for an entry without an operation here.
void Run(WindowOpener open) {
  if (open != nullptr) open();
}

// Indexed("MainCommand", 3) gives "MainCommand(3)".
QString Indexed(const char* name, int index) { return QString("%1(%2)").arg(name).arg(index); }

}  // namespace

// The default end is quick_exit, which runs no destructors for local or static objects, so
// whatever must be saved has to be written before EndProgram is called.
BBMAIN::BBMAIN(QWidget* parent)
    : QMainWindow(parent), canvas_(new QWidget(this)), end_([] { std::quick_exit(0); }) {
  setObjectName("BBMAIN");
  setWindowTitle("Zephra Baseball from Orvel Quastin Sports Inc.");
  canvas_->setObjectName("MainCanvas");
  setCentralWidget(canvas_);
  opening_ = new OpeningScreen(canvas_);
  BuildMenus();
  BuildButtonBar();
  BuildHiddenCommands();
  splash_ = new SplashPanel(canvas_);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setObjectName("ExitCommand");
  connect(escape, &QShortcut::activated, this, [] { ExitRoutine(); });
  winsockLabel_ = new QLabel(this);
  winsockLabel_->setObjectName("WinsockLabel");
  winsockLabel_->setStyleSheet("QLabel { background: black; color: yellow; font-weight: bold; padding: 2px 6px; }");
  winsockLabel_->hide();
  // The window is still hidden, so Qt delivers the resize event when it is first shown, and LayOut
  // runs then with every widget in place.
  resize(960, 720);
  new ModalCloseWatch(this, [] { ActivateBBMAIN(); });
  // Registered only now because the port's methods use the splash, the bar and the labels without
  // testing for null.
  InstallMainWindow(this);
  exchange::InstallInternetWindows();
}

BBMAIN::~BBMAIN() {
  // Another window may have been installed since; its registration must survive this one's end.
  if (CurrentMainWindow() == this) InstallMainWindow(nullptr);
}

void BBMAIN::BuildMenus() {
  for (const MainMenu& m : MainMenus()) {
    QMenu* menu = menuBar()->addMenu(platform::ToQString(std::string(m.Caption)));
    menu->setObjectName(platform::ToQString(std::string(m.Control)));
    if (m.Control == "ReportsMenu") {
      QMenu* players = menu->addMenu("Players");
      players->setObjectName("ReportsMainPlayers");
      for (const std::string_view caption : PlayersEntries()) {
        // Taken before the action is stored, so the first one gets 1. The lambda copies the number
        // and does not depend on the vector afterwards.
        const int index = static_cast<int>(reportsSubPlayers_.size()) + 1;
        QAction* action = players->addAction(platform::ToQString(std::string(caption)));
        action->setObjectName(Indexed("ReportsSubPlayers", index));
        connect(action, &QAction::triggered, this, [index] { ReportsSubPlayersClick(index); });
        reportsSubPlayers_.push_back(action);
      }
    }
    AddEntries(menu, m.Control);
    if (m.Control == "ImportMainMenu") {
      for (const std::string_view caption : ImportEntries()) {
        const int index = static_cast<int>(importMenu_.size()) + 1;
        QAction* action = menu->addAction(platform::ToQString(std::string(caption)));
        action->setObjectName(Indexed("ImportMenu", index));
        connect(action, &QAction::triggered, this, [index] { OpenImportEntry(index); });
        importMenu_.push_back(action);
      }
    }
  }
  QAction* exit = menuBar()->addAction("Exit");
  exit->setObjectName("EXITMENU");
  connect(exit, &QAction::triggered, this, [] { ExitRoutine(); });
}

// Calls itself for a submenu, whose own control name is then the key for its entries. An entry
// must therefore never name itself, directly or through others, as its menu, or the recursion
// would not end.
void BBMAIN::AddEntries(QMenu* menu, std::string_view control) {
  for (const MainEntry& entry : MainEntries()) {
    if (entry.Menu != control) continue;
    const QString caption = platform::ToQString(std::string(entry.Caption));
    const QString name = platform::ToQString(std::string(entry.Control));
    if (entry.Submenu) {
      QMenu* submenu = menu->addMenu(caption);
      submenu->setObjectName(name);
      AddEntries(submenu, entry.Control);
      continue;
    }
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [open = entry.Open] { Run(open); });
  }
}

void BBMAIN::BuildButtonBar() {
  for (int i = 0; i < kBarButtons; ++i) {
    const std::string_view caption = kBarCaptions[i];
    auto* button = new QCheckBox(platform::ToQString(std::string(caption)), canvas_);
    button->setObjectName(Indexed("MainCommand", i));
    if (caption == "Exit") {
      connect(button, &QCheckBox::clicked, this, [] { ExitRoutine(); });
    } else {
      // The click is refused or let through by BeginBarClick, which is told whether the wait
      // pointer is up. EndBarClick is called only after a click that was let through, so the two
      // stay paired.
      connect(button, &QCheckBox::clicked, this, [button, open = BarOpener(caption)] {
        const QCursor* pointer = QApplication::overrideCursor();
        if (BeginBarClick(pointer != nullptr && pointer->shape() == Qt::WaitCursor)) {
          Run(open);
          EndBarClick();
        }
        // A check box flips with each click; this puts it back, for refused clicks too, so it
        // looks like a plain button. setChecked does not emit clicked, so the handler is not
        // entered again.
        button->setChecked(false);
      });
    }
    mainCommand_.push_back(button);
  }
  // BarHover gets its own copy of the list, so it has to be made after the last button was added.
  barHover_ = new BarHover(mainCommand_, this);
}

void BBMAIN::BuildHiddenCommands() {
  // Alt-D opens the developer tools; the button itself lies off the screen.
  auto* tools = new QPushButton("&D", canvas_);
  tools->setObjectName("OrvelsToolsCommand");
  // Moved out of view and not hidden, because Qt does not trigger the shortcut of a hidden button.
  tools->setGeometry(-200, -200, 20, 20);
  connect(tools, &QPushButton::clicked, this, [] { OrvelsToolsCommandClick(); });
  // Alt-L runs the developer's League Stat Check, out of sight the same way.
  auto* statCheck = new QPushButton("&L", canvas_);
  statCheck->setObjectName("Command2");
  statCheck->setGeometry(-9999, -200, 20, 20);
  connect(statCheck, &QPushButton::clicked, this, [] { LeagueStatCheck(); });
  auto* manualEntry = new QPushButton(canvas_);
  manualEntry->setObjectName("Command1");
  manualEntry->setToolTip("Manual Entry");
  manualEntry->hide();
  connect(manualEntry, &QPushButton::clicked, this, [] { ManualEntryCommandClick(); });
  // Only labels that already exist can be found, which is why the constructor makes the opening
  // screen before calling this method.
  if (auto* copyright = findChild<QLabel*>("CopyrightLabel")) {
    copyright->setCursor(Qt::PointingHandCursor);
    copyright->installEventFilter(this);
  }
}

bool BBMAIN::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == "CopyrightLabel") {
    CopyrightLabelClick();
    // Swallows the release, so the label does not handle it as well.
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

QRect BBMAIN::SplashNews() const {
  const QRect screen = opening_->geometry();
  return {screen.left(), screen.top(), screen.width() / 2, screen.height()};
}

void BBMAIN::DisplaySplashScreen() { splash_->Display(SplashNews()); }

void BBMAIN::ShowAtStart() {
  // The first activation is the caller's, once the window has been drawn.
  showingAtStart_ = true;
  // Until the opening screen is painted the bar shows "Play" alone.
  for (std::size_t i = 1; i < mainCommand_.size(); ++i) mainCommand_[i]->hide();
  // Showing the window can activate it at once; changeEvent then sees showingAtStart_ and does not
  // call ActivateBBMAIN.
  show();
  // Wakes the wait below while no event comes.
  QTimer tick;
  tick.start(10);
  const QDeadlineTimer deadline(kExposeMilliseconds);
  const QWindow* window = windowHandle();
  while (window != nullptr && !window->isExposed() && !deadline.hasExpired()) {
    // Sleeps until an event arrives, which the 10 ms timer guarantees, so the deadline is tested
    // even when nothing else happens. Mouse and key events stay queued until later.
    QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
  }
  repaint();
  showingAtStart_ = false;
}

void BBMAIN::HideSplashScreen() { splash_->hide(); }

// No picture ships for it: a framed notice, centred, at 0.4 of the height.
void BBMAIN::ShowInternetStatus(std::string_view text) {
  winsockLabel_->setText(platform::ToQString(text));
  if (text.empty()) {
    winsockLabel_->hide();
    return;
  }
  PlaceWinsockLabel();
  winsockLabel_->raise();
  winsockLabel_->show();
  // Paints at once, so the text is visible even if the caller keeps the event loop waiting.
  winsockLabel_->repaint();
}

// The banner stands at the left end under the button bar, clear of every
// button (Exit included) and of the recent leagues' list at the right.
void BBMAIN::PlaceWinsockLabel() {
  winsockLabel_->adjustSize();
  int barBottom = 0;
  for (const QAbstractButton* button : mainCommand_) barBottom = std::max(barBottom, button->geometry().bottom());
  // Button positions are relative to the canvas but the label belongs to the window, hence the
  // canvas offset. With the canvas at y 21 and buttons from 0 to 23, the banner starts at 21 + 23
  // + 4 = 48.
  winsockLabel_->move(8, canvas_->y() + barBottom + 4);
}

void BBMAIN::ShowBusyPointer(bool on) { busyPointer_.Set(on); }

void BBMAIN::ShowUpdatingLeagueFile(bool shown) {
  // Made on first use and kept for later calls; a first call with false creates it and leaves it
  // hidden.
  if (updatingLeagueFile_ == nullptr) {
    updatingLeagueFile_ = new QLabel(" Updating League File ", this);
    updatingLeagueFile_->setObjectName("UpdatingLeagueFilePicture");
    updatingLeagueFile_->setAlignment(Qt::AlignCenter);
    updatingLeagueFile_->setStyleSheet(
        "QLabel { background: white; color: black; border: 2px solid black; font-weight: bold; padding: 12px; }");
  }
  if (!shown) {
    updatingLeagueFile_->hide();
    return;
  }
  updatingLeagueFile_->adjustSize();
  updatingLeagueFile_->move((width() - updatingLeagueFile_->width()) / 2, static_cast<int>(height() * 0.4));
  updatingLeagueFile_->raise();
  updatingLeagueFile_->show();
  updatingLeagueFile_->repaint();
}

void BBMAIN::LayOut() {
  const ButtonBarLayout bar = LayOutButtonBar(width() * kTwipsPerPixel, height() * kTwipsPerPixel);
  int bottom = 0;
  for (int i = 0; i < kBarButtons; ++i) {
    const BarButtonPlace& place = bar.Buttons[i];
    mainCommand_[i]->setGeometry(static_cast<int>(place.Left / kTwipsPerPixel),
                                 static_cast<int>(place.Top / kTwipsPerPixel),
                                 static_cast<int>(place.Width / kTwipsPerPixel), kBarButtonHeight);
    // Ends as the bottom of the last button, and the opening screen starts one pixel below it. For
    // a bottom of 23 in a canvas 700 high, it gets y 24 and height 676.
    bottom = mainCommand_[i]->geometry().bottom();
  }
  // Needs the widths just set above, so it cannot run earlier.
  FitBarCaptions();
  opening_->setGeometry(0, bottom + 1, canvas_->width(), canvas_->height() - bottom - 1);
  splash_->FitTo(SplashNews());
}

// The buttons share one font, the largest up to the program's own in which
// every caption shows whole within its button's padding.
void BBMAIN::FitBarCaptions() {
  QFont font = QApplication::font();
  // From 9 points it tries 9, 8.5 and so on down to 6.5; if none fits, 6.5 stays. A button 60
  // pixels wide takes a caption of up to 56, with 2 of padding on each side.
  for (double points = font.pointSizeF(); points > kSmallestBarPoints; points -= 0.5) {
    font.setPointSizeF(points);
    const QFontMetrics metrics(font);
    const bool whole = std::ranges::all_of(mainCommand_, [&metrics](const QAbstractButton* button) {
      return metrics.horizontalAdvance(button->text()) + 2 * kBarPadding <= button->width();
    });
    if (whole) break;
  }
  for (QAbstractButton* button : mainCommand_) button->setFont(font);
}

OpeningSize BBMAIN::OpeningScreenSize() const { return opening_->LeftHalfSize(); }

void BBMAIN::ShowOpeningScreen(const OpeningPaint& paint) {
  opening_->Show(paint);
  // Brings back the buttons that ShowAtStart hid.
  for (QAbstractButton* button : mainCommand_) button->show();
  splash_->hide();
}

QAction* BBMAIN::MenuAction(std::string_view control) {
  const QString name = platform::ToQString(std::string(control));
  // A menu's name is on the QMenu and not on its action, so menus are looked up first. An unknown
  // name gives null, and the callers then change nothing.
  if (auto* menu = findChild<QMenu*>(name)) return menu->menuAction();
  return findChild<QAction*>(name);
}

void BBMAIN::SetMenuEnabled(std::string_view control, bool enabled) {
  if (QAction* action = MenuAction(control)) action->setEnabled(enabled);
}

void BBMAIN::SetMenuVisible(std::string_view control, bool visible) {
  if (QAction* action = MenuAction(control)) action->setVisible(visible);
}

void BBMAIN::SetWindowEnabled(bool enabled) { setEnabled(enabled); }

void BBMAIN::SetBarColour(std::uint32_t bgr) {
  // The lowest byte is red and the third is blue: 0x800000 becomes rgb(0, 0, 128), the same navy
  // BarHover starts with.
  barHover_->SetColour(QString("rgb(%1, %2, %3)").arg(bgr & 0xFF).arg((bgr >> 8) & 0xFF).arg((bgr >> 16) & 0xFF));
}

void BBMAIN::EndProgram() { end_(); }

void BBMAIN::closeEvent(QCloseEvent* event) {
  event->accept();
  // Cleared before ExitRoutine runs. The Exit button, the Exit menu and Escape call ExitRoutine
  // without this step.
  store::Cursor().CurrentTeam = 0;
  ExitRoutine();
}

void BBMAIN::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayOut();
  // Comes after LayOut because the banner's place depends on where the buttons now end.
  if (winsockLabel_->isVisible()) PlaceWinsockLabel();
}

void BBMAIN::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Qt sends this event on losing activation as well, so isActiveWindow keeps only the gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !showingAtStart_) ActivateBBMAIN();
}

}  // namespace zephra::shell
