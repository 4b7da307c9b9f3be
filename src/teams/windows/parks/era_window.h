/*
 * Declares the era editing window, whose handlers share one current league and season.
 */
#pragma once

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace zephra::teams {

// `BBERAFORM`, "Era Data": the league averages of every league and season.
class BBERAFORM : public QWidget {
 public:
  BBERAFORM();

  void DisplayLeague();
  void Form_Activate();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ChooseSeason(int row);
  void EditBox(int box);
  bool Save();
  void Cancel();

  QListWidget* yearList_ = nullptr;
  QListWidget* leagueList_ = nullptr;
  QGroupBox* eraFrame_ = nullptr;
  QLineEdit* leagueName_ = nullptr;
  std::array<QLineEdit*, 15> data_{};
  QLabel* summary_ = nullptr;
  QLabel* location_ = nullptr;
  // Counts from 1, one more than the row in leagueList_.
  int EraFormLeague = 1;
  int EraFormSeason = 1876;
  // True while code sets the boxes' text, so that the change handlers store nothing.
  bool EraFormFilling = false;
};

}  // namespace zephra::teams
