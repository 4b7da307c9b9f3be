#include "traded_players_road.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "season/playoffs/playoff_bracket.h"
#include "support/deadline.h"

// The road a user takes with traded players, all of it through the
// program's windows on the demo league: games, two trades of players who
// have played, games in which both play for their new clubs, the schedule
// window closed and the program started again; then the season's end, its
// playoffs, the roll to the next season, its first day and another start.
namespace zephra::season {
namespace {

TEST_F(TradedPlayersRoadTest, TradedPlayersWhoPlayForBothClubsOpenAgainWithTheirCombinedLines) {
  const test::Deadline deadline(std::chrono::seconds{240});
  const std::vector<Traded> traded = TradeAndPlay();
  ASSERT_EQ(traded.size(), 2u);
  for (const Traded& t : traded) {
    const int n = CombinedLineOf(t);
    EXPECT_NE(n, 0) << t.Last << " played for " << store::Teams(t.To).City.Str();
  }
  const fs::path league = store::Folders().LeagueFolder;
  StartAgain();
  const std::map<std::string, int> lines = ExpectOpenWithCombinedLines(traded);
  ExpectOnTheLeaderBoard(traded, lines);
  ExpectInTheSnapshot(traded, lines);
  ExpectWholeFiles(league);
  EXPECT_EQ(Standings(), BoxRecords());
}

TEST_F(TradedPlayersRoadTest, ThenTheSeasonsEndThePlayoffsTheRollAndTheNextSeasonsFirstDay) {
  const test::Deadline deadline(std::chrono::seconds{280});
  const std::vector<Traded> traded = TradeAndPlay();
  ASSERT_EQ(traded.size(), 2u);
  const fs::path old = store::Folders().LeagueFolder;

  PlaySchedule(0);
  EXPECT_EQ(FirstUnplayedDate(), 0) << "the whole schedule played";
  ExpectOnTheLeaderBoard(traded, ExpectOpenWithCombinedLines(traded));
  EXPECT_EQ(Standings(), BoxRecords());

  // Each league's two best clubs, best of three, "Set Pairings", then the bracket at once.
  FromMainMenu("PLAYOFFGAMEMENU", [&](QWidget* window) {
    const auto choose = [&](const char* name, int index, const QString& text) {
      auto* list = platform::FindControl<QComboBox>(window, name, index);
      ASSERT_NE(list, nullptr) << name << index;
      const int item = list->findText(text);
      ASSERT_GE(item, 0) << text.toStdString();
      list->setCurrentIndex(item);
      emit list->activated(item);
    };
    QTest::mouseClick(window->findChild<QPushButton*>("ClearSeedingsCommand"), Qt::LeftButton);
    for (const int league : {1, 2}) {
      std::vector<int> clubs = LeagueClubs(league);
      std::ranges::stable_sort(clubs, [](int x, int y) { return store::Teams(x).Wins > store::Teams(y).Wins; });
      for (int k = 0; k < 2; ++k) {
        choose("SeedingList", (league == 1 ? 1 : 9) + k,
               QString::fromStdString(store::Teams(clubs[static_cast<std::size_t>(k)]).City.Str()));
      }
    }
    for (int round = 1; round <= 4; ++round) choose("RoundList", round, "Best Of 3");
    QTest::mouseClick(window->findChild<QPushButton*>("SetPairingsCommand"), Qt::LeftButton);
    dialogs_.shown.clear();
    dialogs_.yesNoAnswers.assign(4, true);
    QTest::mouseClick(window->findChild<QPushButton*>("QuickPlayBracketCommand"), Qt::LeftButton);
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().text, "Bracket Complete!");
  });
  EXPECT_NE(SeriesWinner(CurrentPlayoffs(), 15), 0) << "a champion";
  ExpectWholeFiles(old);

  // The bar's "Legacy": the roll to the next season; its dashboard closed.
  dialogs_.shown.clear();
  dialogs_.yesNoAnswers.assign(4, true);
  bool rolled = false;
  platform::ActOnNextModal([&](QWidget* legacy) {
    EXPECT_EQ(legacy->objectName(), "BBLegacyLeague");
    // The window lives on with its choices: they are put back after the roll.
    auto* fictional = legacy->findChild<QRadioButton*>("RookieOption(0)");
    auto* real = legacy->findChild<QRadioButton*>("RookieOption(1)");
    const bool realChosen = real->isChecked();
    fictional->click();
    auto* rounds = legacy->findChild<QComboBox*>("DraftRoundsList");
    const int keptRounds = rounds->currentIndex();
    rounds->setCurrentIndex(rounds->findText("1"));
    platform::ActOnNextModal([&](QWidget* dashboard) {
      rolled = dashboard->objectName() == "BbGeneralManagerDashboard";
      dashboard->hide();
    });
    legacy->findChild<QPushButton*>("RollCommand")->click();
    if (legacy->isVisible()) legacy->hide();
    (realChosen ? real : fictional)->setChecked(true);
    rounds->setCurrentIndex(keptRounds);
  });
  main_->findChild<QAbstractButton*>("MainCommand(13)")->click();
  platform::ActOnNextModal({});
  shell::ActivateBBMAIN();
  ASSERT_TRUE(rolled);
  const fs::path next = store::Folders().LeagueFolder;
  ASSERT_NE(next, old) << "the new season is the active league";
  ExpectWholeFiles(old);

  // The new season's first day, then a start again.
  store::LoadSchedule();
  const int first = FirstUnplayedDate();
  ASSERT_NE(first, 0);
  PlaySchedule(first);
  EXPECT_NE(FirstUnplayedDate(), first);
  StartAgain();
  for (const auto& shown : dialogs_.shown) EXPECT_NE(shown.title, "League") << shown.text;
  EXPECT_EQ(store::Folders().LeagueFolder, next);
  EXPECT_FALSE(main_->findChild<QLabel*>("NoTeamsLabel")->isVisible());
  EXPECT_TRUE(main_->findChild<QLabel*>("RealLifeStandingsLabel")->isVisible());
  ExpectWholeFiles(next);
  EXPECT_EQ(Standings(), BoxRecords());
  test::SaveWindowShots(*main_, "next_season");
}

}  // namespace
}  // namespace zephra::season
