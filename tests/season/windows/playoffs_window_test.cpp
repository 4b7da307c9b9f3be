#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "narration/startup_tables.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/state.h"
#include "season/tiny_season_test.h"
#include "season/windows/playoffs_window.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/playoffs.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixed_clock.h"

namespace zephra::season {
namespace {

class PlayoffsWindowTest : public test::TinySeasonTest {
 protected:
  void SetUp() override {
    TinySeasonTest::SetUp();
    ResetSeasonState();
    store::SeedRandom(14);
    ASSERT_EQ(LeagueTeams().size(), 4u);
    SeedSemiFinals(2);
    window_ = std::make_unique<BBPLAYOFFS>();
    window_->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    window_.reset();
    ResetSeasonState();
    TinySeasonTest::TearDown();
  }

  QPushButton* Button(const char* name, int index) const {
    QPushButton* button = platform::FindControl<QPushButton>(window_.get(), name, index);
    EXPECT_NE(button, nullptr) << name << "(" << index << ")";
    return button;
  }

  test::FixedClock clock_{2026, 10, 1};
  std::unique_ptr<BBPLAYOFFS> window_;
};

TEST_F(PlayoffsWindowTest, ABracketStartingLateOffersNoDetailOfTheRoundsBefore) {
  for (int s = 1; s <= 12; ++s) EXPECT_FALSE(Button("BoxCommand", s)->isEnabled()) << s;
  for (int s = 13; s <= 14; ++s) {
    EXPECT_TRUE(Button("BoxCommand", s)->isEnabled()) << s;
    EXPECT_TRUE(Button("AutoPlayCommand", s)->isEnabled()) << s;
  }
  EXPECT_FALSE(Button("AutoPlayCommand", 15)->isEnabled());
}

// A played game whose box-score name is blank has nothing to show.
TEST_F(PlayoffsWindowTest, APlayedGameWithoutABoxSaysSo) {
  store::PlayoffsRecord& b = CurrentPlayoffs();
  int series = 0;
  for (int s = 13; s <= 14 && series == 0; ++s) {
    if (b.SeriesTeamA[s] != 0 && b.SeriesTeamB[s] != 0) series = s;
  }
  ASSERT_NE(series, 0);
  b.SeriesWinsA[series] = 1;
  b.PlayedMonth[series + 16] = 10;
  b.PlayedDay[series + 16] = 4;
  b.GameResults[series + 16].Set("Home 5, Road 3");
  b.GameBoxFiles[series + 16].Set("");
  QTest::mouseClick(Button("BoxCommand", series), Qt::LeftButton);
  window_->PlayoffBoxList_DblClick(1);
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().text, "Box file is not available!");
  // A name that would leave the league folder is no box either.
  b.GameBoxFiles[series + 16].Set("../../x");
  window_->PlayoffBoxList_DblClick(1);
  EXPECT_EQ(dialogs_.shown.back().text, "Box file is not available!");
}

// The whole bracket and its commands fit a screen 1,024 pixels wide, and
// the window opens at a size such a screen shows whole.
TEST_F(PlayoffsWindowTest, TheWindowFitsAScreenOf1024) {
  BBPLAYOFFS opened;
  opened.show();
  QApplication::processEvents();
  EXPECT_LE(opened.width(), 1024);
  EXPECT_LE(opened.height(), 740);
  // A title bar and a task bar leave it 708 of a screen's 768 rows.
  EXPECT_LE(opened.minimumSizeHint().height(), 708);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&opened));
  // Its title bar and borders stand on the screen too.
  const QRect frame = opened.frameGeometry();
  EXPECT_TRUE(opened.screen()->availableGeometry().contains(frame))
      << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << ", at least "
      << opened.minimumSizeHint().height() << " high";
  opened.hide();
  window_->resize(1024, 700);
  QApplication::processEvents();
  EXPECT_LE(window_->width(), 1024);
  for (const char* name : {"GameCommand", "AutoPlayCommand", "BoxCommand"}) {
    QPushButton* command = Button(name, 13);
    EXPECT_GE(command->width(), command->fontMetrics().horizontalAdvance(command->text())) << name;
  }
}

TEST_F(PlayoffsWindowTest, QuickPlayBracketRunsToTheChampion) {
  dialogs_.yesNoAnswers = {true};
  QTest::mouseClick(window_->findChild<QPushButton*>("QuickPlayBracketCommand"), Qt::LeftButton);
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().text, "Bracket Complete!");
  EXPECT_NE(SeriesWinner(CurrentPlayoffs(), 15), 0);
  EXPECT_FALSE(Button("AutoPlayCommand", 15)->isEnabled());
}

// What the bracket's lists and commands show once used, row by row on one
// window: the round lists' entries, a refused round length, the re-seed
// check and "Clear Playoffs" with the detail frame open.
TEST_F(PlayoffsWindowTest, TheBracketCommandsShowWhatTheyStore) {
  // The paired bracket on disk, as a reload would find it.
  store::SavePlayoffs();
  auto* frame = window_->findChild<QWidget*>("PlayoffFrame");
  ASSERT_NE(frame, nullptr);
  const auto roundList = [this](int r) { return platform::FindControl<QComboBox>(window_.get(), "RoundList", r); };
  struct Row {
    const char* what;
    std::function<void()> check;
  };
  const Row rows[] = {
      {"the round lists' entries",
       [&] {
         QStringList entries;
         for (int i = 0; i < roundList(1)->count(); ++i) entries << roundList(1)->itemText(i);
         EXPECT_EQ(entries, QStringList({"One Game", "Best Of 3", "Best Of 5", "Best Of 7", "Best Of 9"}));
       }},
      {"the re-seed check is saved at once",
       [&] {
         QTest::mouseClick(window_->findChild<QCheckBox*>("ReSeedCheck"), Qt::LeftButton);
         store::LoadPlayoffs();
         EXPECT_EQ(CurrentPlayoffs().ReSeed, 1);
       }},
      {"Clear Playoffs hides the detail frame",
       [&] {
         QTest::mouseClick(Button("BoxCommand", 13), Qt::LeftButton);
         ASSERT_TRUE(frame->isVisible());
         dialogs_.yesNoAnswers = {true};
         QTest::mouseClick(window_->findChild<QPushButton*>("ClearPlayoffsCommand"), Qt::LeftButton);
         EXPECT_FALSE(frame->isVisible());
       }},
      {"a refused round length shows the stored one again",
       [&] {
         SetPairings();
         window_->DisplayGames();
         CurrentPlayoffs().SeriesWinsA[13] = 1;
         roundList(3)->setCurrentIndex(3);
         emit roundList(3)->activated(3);
         ASSERT_FALSE(dialogs_.shown.empty());
         EXPECT_EQ(dialogs_.shown.back().text, "You may not change series length after the round has started!");
         EXPECT_EQ(CurrentPlayoffs().RoundWins[3], 2);
         EXPECT_EQ(roundList(3)->currentText(), "Best Of 3");
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.check();
  }
}

// The detail frame's date lists change the planned dates: with "Changes
// apply to all series' this round." the round's other series take the same
// date for that game; day or night stays the series' own.
TEST_F(PlayoffsWindowTest, TheDetailFrameDateListsChangeThePlannedDates) {
  store::PlayoffsRecord& b = CurrentPlayoffs();
  const int game2 = 16 * 2;
  const std::uint8_t otherMonth = b.GameMonth[14 + game2];
  const std::uint8_t otherGame1Day = b.GameDay[14 + 16];
  b.NightGame[13 + game2] = 0;
  const std::uint8_t otherNight = b.NightGame[14 + game2];
  QTest::mouseClick(Button("BoxCommand", 13), Qt::LeftButton);
  auto* month = platform::FindControl<QComboBox>(window_.get(), "MonthList", 2);
  auto* day = platform::FindControl<QComboBox>(window_.get(), "DayList", 2);
  auto* night = platform::FindControl<QComboBox>(window_.get(), "DayNightList", 2);
  auto* all = window_->findChild<QCheckBox*>("AllSeriesCheck");
  ASSERT_TRUE(month && day && night && all);
  ASSERT_TRUE(month->isVisible());
  const auto choose = [](QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
  };

  choose(month, 10);
  EXPECT_EQ(b.GameMonth[13 + game2], 11);
  EXPECT_EQ(b.GameMonth[14 + game2], otherMonth);

  all->setChecked(true);
  choose(day, 4);
  EXPECT_EQ(b.GameDay[13 + game2], 5);
  EXPECT_EQ(b.GameDay[14 + game2], 5);
  EXPECT_EQ(b.GameDay[14 + 16], otherGame1Day) << "game 1 as planned";

  choose(night, 1);
  EXPECT_EQ(b.NightGame[13 + game2], 1);
  EXPECT_EQ(b.NightGame[14 + game2], otherNight);
}

// "Play" of a series takes its next game to the game window as every game
// on the screen goes: the playoffs window steps aside, the preferences ask
// first ("Play!"), and both sides are managed by hand.
TEST_F(PlayoffsWindowTest, PlayTakesTheSeriesGameToTheGameWindow) {
  gamescreen::ResetScreenState();
  gamescreen::InstallGameWindowEntry();
  // The name tables load at start-up, before a league opens: their setup
  // read names the data tree's Seasons folder, so the open league is put back.
  const std::filesystem::path league = store::Folders().LeagueFolder;
  narration::LoadNameTables();
  store::Folders().LeagueFolder = league;
  const store::PlayoffsRecord& b = CurrentPlayoffs();
  const int series = 13;
  ASSERT_TRUE(Button("GameCommand", series)->isEnabled());
  QString ok;
  platform::ActOnNextModal([&](QWidget* preferences) {
    ok = preferences->findChild<QPushButton*>("Command1")->text();
    preferences->findChild<QPushButton*>("Command1")->click();
    // The roster that asks the two lineups next is not this test's affair.
    platform::ActOnNextModal([](QWidget* roster) { roster->hide(); });
  });
  QTest::mouseClick(Button("GameCommand", series), Qt::LeftButton);
  EXPECT_FALSE(window_->isVisible());
  gamescreen::BBPLAYGAME* game = gamescreen::BBPLAYGAME::Instance();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->isVisible());
  game->Activate();
  EXPECT_EQ(ok, "Play!");
  const game::GameState& g = game::Game();
  EXPECT_TRUE(g.PlayoffGame);
  EXPECT_TRUE(g.GameInProgress);
  EXPECT_FALSE(g.PlayWithoutScreen);
  EXPECT_EQ(game::Run().PlayoffSeriesIndex, series);
  EXPECT_EQ(g.SideManagerType[1], game::ManagerType::Human);
  EXPECT_EQ(g.SideManagerType[2], game::ManagerType::Human);
  // Game 1 is the home team's.
  EXPECT_EQ(store::Sides().SideTeam[1], b.SeriesTeamB[series]);
  EXPECT_EQ(store::Sides().SideTeam[2], b.SeriesTeamA[series]);
  EXPECT_EQ(store::Ballparks().CurrentPark, store::Teams(b.SeriesTeamA[series]).HomePark);
  delete game;
}

}  // namespace
}  // namespace zephra::season
