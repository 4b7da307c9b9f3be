/*
 * Edits the playoff formats, days off and roster limit directly in the loaded league tables. Each
 * pick writes its list index at once into the current playoffs record or the league rules, and
 * every showing sets the lists from those records again. Ok calls only SaveLeagueRules, so the
 * days off rely on the caller: BBPLAYOFFS::Command3_Click calls SavePlayoffs after this window
 * closes.
 */
#include "season/windows/playoff_format_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "season/playoffs/playoff_bracket.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"

namespace zephra::season {

namespace {

constexpr int kLastRosterChoice = 35;

// Returns a reference, so the same call serves for reading in Form_Activate and for writing in the
// list handlers. A length other than 3, 5 or 7 lands on the nine-game field.
std::uint8_t& FormatOf(int length) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  switch (length) {
    case 3:
      return rules.TravelPattern3;
    case 5:
      return rules.TravelPattern5;
    case 7:
      return rules.TravelPattern7;
    default:
      return rules.TravelPattern9;
  }
}

// The entry's index equals the number of days, with 0 for "None", so the handlers can store the
// index unchanged.
QComboBox* DaysList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->addItem("None");
  for (int d = 1; d <= 5; ++d) list->addItem(QString("%1 Days").arg(d));
  return list;
}

}  // namespace

BbPlayoffFormat::BbPlayoffFormat(QWidget* parent) : QDialog(parent) {
  setObjectName("BbPlayoffFormat");
  setWindowTitle("Playoff Series Formats");
  auto* layout = new QVBoxLayout(this);
  auto* days = new QFormLayout;
  DaysOffBetweenRoundsList = DaysList(this);
  DaysOffBetweenRoundsList->setObjectName("DaysOffBetweenRoundsList");
  connect(DaysOffBetweenRoundsList, &QComboBox::activated, this,
          [](int i) { CurrentPlayoffs().DaysBetweenRounds = static_cast<std::uint8_t>(i); });
  DaysOffTravelList = DaysList(this);
  DaysOffTravelList->setObjectName("DaysOffTravelList");
  connect(DaysOffTravelList, &QComboBox::activated, this,
          [](int i) { CurrentPlayoffs().TravelDays = static_cast<std::uint8_t>(i); });
  PlayOffRosterLimitList = new QComboBox(this);
  PlayOffRosterLimitList->setObjectName("PlayOffRosterLimitList");
  PlayOffRosterLimitList->addItem("No Limit");
  // Index 0 is no limit and index 1 is 15 players, so a stored choice of 11 reads as 25 players.
  for (int n = 15; n <= 45; ++n) PlayOffRosterLimitList->addItem(QString("%1 players").arg(n));
  connect(PlayOffRosterLimitList, &QComboBox::activated, this, [](int i) {
    store::League().LeagueRules.PlayoffRosterLimitChoice = static_cast<std::uint8_t>(i);
  });
  days->addRow("Days Off Between Rounds", DaysOffBetweenRoundsList);
  days->addRow("Travel Days Off", DaysOffTravelList);
  days->addRow("Playoff Roster Limit", PlayOffRosterLimitList);
  layout->addLayout(days);

  auto* formats = new QGroupBox("Playoff Home-Road Format", this);
  auto* formatLayout = new QFormLayout(formats);
  // The stored format is the position in its row: picking "2-2-1" for five games stores 1.
  // Reordering a row would change what saved leagues mean, and the rows must follow the order 3,
  // 5, 7, 9 used below.
  const QStringList entries[] = {{"1-1-1", "1-2", "3-0"}, {"2-3", "2-2-1", "1-2-2"}, {"2-3-2", "2-2-1-1-1"},
                                 {"2-2-2-2-1", "3-4-2"}};
  int row = 0;
  for (int length : {3, 5, 7, 9}) {
    auto* list = SeriesList.Add(length, new QComboBox(formats));
    list->addItems(entries[row++]);
    connect(list, &QComboBox::activated, this, [length](int i) { FormatOf(length) = static_cast<std::uint8_t>(i); });
    formatLayout->addRow(QString("%1 Game Series").arg(length), list);
  }
  layout->addWidget(formats);
  OkCommand = new QPushButton("Ok", this);
  OkCommand->setObjectName("OkCommand");
  connect(OkCommand, &QPushButton::clicked, this, [this] { OkCommand_Click(); });
  layout->addWidget(OkCommand);
}

void BbPlayoffFormat::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void BbPlayoffFormat::Form_Activate() {
  store::OpenLeague();
  const store::PlayoffsRecord& b = CurrentPlayoffs();
  // A stored value above 5 is shown as "None", but the record keeps it until the user picks an
  // entry.
  DaysOffBetweenRoundsList->setCurrentIndex(b.DaysBetweenRounds <= 5 ? b.DaysBetweenRounds : 0);
  DaysOffTravelList->setCurrentIndex(b.TravelDays <= 5 ? b.TravelDays : 0);
  const int limit = store::League().LeagueRules.PlayoffRosterLimitChoice;
  PlayOffRosterLimitList->setCurrentIndex(limit > kLastRosterChoice ? 0 : limit);
  bool begun = false;
  // One begun bracket is enough to lock the formats, because they sit in the league rules that all
  // brackets share.
  for (int n = 1; n <= store::kBracketCount; ++n) begun = begun || BracketBegun(store::League().Playoffs[n]);
  for (const auto& [length, list] : SeriesList) {
    const int stored = FormatOf(length);
    list->setCurrentIndex(stored < list->count() ? stored : 0);
    list->setEnabled(!begun);
  }
}

void BbPlayoffFormat::OkCommand_Click() {
  store::SaveLeagueRules();
  hide();
}

}  // namespace zephra::season
