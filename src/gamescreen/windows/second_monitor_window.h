#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "gamescreen/second_monitor/dual_game_page.h"

class QLabel;
class QTabBar;
class QTableWidget;

namespace zephra::platform {
class ScaledCanvas;
}

namespace zephra::gamescreen {

// The second-monitor window `BBDualMonitor`: the game page (line score,
// both sides' lineups, benches and bullpens, the batter's and pitcher's
// boxes) and the report tabs, redrawn from the game on every refresh.
class BBDualMonitor : public QWidget {
 public:
  explicit BBDualMonitor(QWidget* parent = nullptr);
  ~BBDualMonitor() override;

  // `BBDualMonitorDisplay`: the selected tab, drawn again.
  void Display();

  // The window, made the first time it is asked for.
  static BBDualMonitor& Load();
  static BBDualMonitor* Instance();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void ConnectGrids();
  void ShowGamePage();
  void ShowReport();
  void ApplyPage();
  void ApplySide(int side);
  void ApplyGrid(QTableWidget* table, const DualGrid& grid);
  void SetPhoto(int side);

  QTabBar* tab_ = nullptr;
  QTableWidget* displayGrid_ = nullptr;
  QTableWidget* scoreGrid_ = nullptr;
  QLabel* countLabel_ = nullptr;
  std::array<QTableWidget*, 3> lineup_{};
  std::array<QTableWidget*, 3> bench_{};
  std::array<QTableWidget*, 3> bullpen_{};
  std::array<QTableWidget*, 3> boxGrid_{};
  std::array<QWidget*, 3> teamShape_{};
  std::array<QWidget*, 3> box_{};
  std::array<QLabel*, 3> title_{};
  std::array<QLabel*, 3> playerFrame_{};
  std::array<QLabel*, 3> rating_{};
  std::array<QLabel*, 3> circle_{};
  std::array<QLabel*, 3> abbreviation_{};
  std::array<QLabel*, 3> photo_{};
  platform::ScaledCanvas* canvas_ = nullptr;
  std::optional<DualGamePage> page_;
};

// Puts the window behind the game screen's calls to show, hide and redraw it.
void InstallSecondMonitor();
// Hides the window and lets the next refresh show it again: the game
// window closing or the game ending.
void HideSecondMonitor();

}  // namespace zephra::gamescreen
