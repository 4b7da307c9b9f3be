#pragma once

#include <QObject>

class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zephra::teams {

class BBROSTER;
class DailyStartGrid;

// The daily pages of the roster window's second tab strip: "Daily Lineups"
// (the team's games, the chosen game's lineup with its position list and
// saved-lineup choice, and the "Date" frame with the calendar and the
// buttons that save and load the card for the roster date) and "Daily
// Starters" (`DailyStartGrid` with its buttons), and the Manager menu's
// "Clear Daily Lineups" entries.
class RosterDailyPages : public QObject {
 public:
  explicit RosterDailyPages(BBROSTER& window);

  // The lists and the starter grid for the side, as the manager panels
  // repaint.
  void Refresh();
  // The calendar and captions of the roster date.
  void ShowRosterDate();

 private:
  void BuildLineupsPage();
  void BuildStartersPage();
  void BuildMenu();
  void ListGames();
  void ShowLineup(int keepRow);
  void ShowStarters();
  void FillSavedLineups();
  void CalendarChanged();
  void AfterDateChange();

  BBROSTER& window_;
  QListWidget* games_ = nullptr;
  QListWidget* lineup_ = nullptr;
  QListWidget* positions_ = nullptr;
  QLabel* assignLabel_ = nullptr;
  QComboBox* savedLineups_ = nullptr;
  QGroupBox* dateFrame_ = nullptr;
  QCalendarWidget* calendar_ = nullptr;
  QPushButton* loadDate_ = nullptr;
  QPushButton* saveDate_ = nullptr;
  DailyStartGrid* starters_ = nullptr;
  bool filling_ = false;
  // The month the calendar last showed the roster date in.
  int shownMonth_ = 0;
};

// The window's daily pages, built at the first call.
RosterDailyPages& DailyPagesOf(BBROSTER& window);

}  // namespace zephra::teams
