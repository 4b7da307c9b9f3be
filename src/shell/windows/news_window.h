#pragma once

#include <QDialog>
#include <vector>

#include "shell/league_news/league_news.h"

class QCalendarWidget;
class QGroupBox;
class QListWidget;

namespace zephra::shell {

// `BBNEWS` ("League News"): for the day chosen on the calendar, the
// transactions, the headlines of the games played (a click opens the box
// score) and the games scheduled. "View/Print" sends the day's page to the
// report viewer.
class BBNEWS : public QDialog {
  Q_OBJECT

 public:
  explicit BBNEWS(std::vector<store::PlayerRecord> players, QWidget* parent = nullptr);

  // Fills the four lists for the calendar's date.
  void DisplayNews();

 protected:
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void HeadLineListClick(int row);
  void ViewPrint();

  std::vector<store::PlayerRecord> players_;
  QCalendarWidget* monthView_;
  QGroupBox* transactionFrame_;
  QGroupBox* dailyNewsFrame_;
  QListWidget* activeList_;
  QListWidget* inactiveList_;
  QListWidget* headLineList_;
  QListWidget* scheduledList_;
  NewsLists lists_;
  bool newsFocusPending_ = false;
  bool newsPrinting_ = false;
};

// `NEWSMENU`: reads the league's players and opens the window modally.
void OpenBBNEWS();

}  // namespace zephra::shell
