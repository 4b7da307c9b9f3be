#pragma once

#include <QMainWindow>
#include <functional>
#include <vector>

#include "platform/qt/qt_busy_pointer.h"
#include "shell/main_window.h"

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;

namespace zephra::shell {

class BarHover;
class OpeningScreen;
class SplashPanel;

// The program's main window: the button bar, the menus and the opening
// screen. While it lives the core reaches it as the main window.
class BBMAIN : public QMainWindow, public MainWindowPort {
  Q_OBJECT

 public:
  explicit BBMAIN(QWidget* parent = nullptr);
  ~BBMAIN() override;

  // Shows the window at start-up and lets it be drawn, the splash over it,
  // before the first activation loads the league.
  void ShowAtStart();

  // How the program ends; tests replace it.
  void SetProgramEnd(std::function<void()> end) { end_ = std::move(end); }

  void SetMenuEnabled(std::string_view control, bool enabled) override;
  void SetMenuVisible(std::string_view control, bool visible) override;
  void SetWindowEnabled(bool enabled) override;
  void SetBarColour(std::uint32_t bgr) override;
  OpeningSize OpeningScreenSize() const override;
  void ShowOpeningScreen(const OpeningPaint& paint) override;
  void EndProgram() override;
  void DisplaySplashScreen() override;
  void HideSplashScreen() override;
  void ShowUpdatingLeagueFile(bool shown) override;
  void ShowInternetStatus(std::string_view text) override;
  void ShowBusyPointer(bool on) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  // The entries of the menu `control`, submenus with theirs.
  void AddEntries(QMenu* menu, std::string_view control);
  void BuildButtonBar();
  void BuildHiddenCommands();
  void LayOut();
  // The opening screen's left half, over which the splash is centred.
  QRect SplashNews() const;
  void FitBarCaptions();
  void PlaceWinsockLabel();
  QAction* MenuAction(std::string_view control);

  QWidget* canvas_;
  OpeningScreen* opening_ = nullptr;
  SplashPanel* splash_ = nullptr;
  QLabel* updatingLeagueFile_ = nullptr;
  QLabel* winsockLabel_ = nullptr;  // the internet connection's banner
  std::vector<QAbstractButton*> mainCommand_;
  BarHover* barHover_ = nullptr;
  std::vector<QAction*> reportsSubPlayers_;
  std::vector<QAction*> importMenu_;
  std::function<void()> end_;
  platform::ShownBusyPointer busyPointer_;
  bool showingAtStart_ = false;
};

}  // namespace zephra::shell
