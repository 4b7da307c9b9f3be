#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "gamescreen/windows/game_window_test.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "season/autoplay/autoplay_state.h"
#include "season/game_selection.h"
#include "season/state.h"
#include "season/windows/autoplay/autoplay_window.h"
#include "season/windows/autoplay/fitted_tile_texts.h"
#include "shell/windows/main_window.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/files/failing_disk.h"
#include "support/windows/window_shot.h"

namespace zephra::season {
namespace {

namespace fs = std::filesystem;

// The scheduled-games window as Play > "Scheduled League Game" opens it on
// the demo league, on its first date.
class DayRunWindowTest : public gamescreen::ProgramGameTest {
 protected:
  void TearDown() override {
    ResetSeasonState();
    ProgramGameTest::TearDown();
  }

  void FromTheMenu(const std::function<void(BBAUTOPLAY&)>& act) {
    shell::BBMAIN main;
    main.resize(1024, 740);
    main.show();
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* shown) {
      opened = true;
      auto* autoplay = dynamic_cast<BBAUTOPLAY*>(shown);
      ASSERT_NE(autoplay, nullptr) << shown->objectName().toStdString();
      act(*autoplay);
      if (shown->isVisible()) shown->hide();
    });
    main.findChild<QAction*>("SCHEDULEDGAME")->trigger();
    EXPECT_TRUE(opened);
  }

  // The games of the schedule's first date, the schedule read as the
  // window reads it.
  static std::vector<int> FirstDay() {
    store::LoadSchedule();
    const store::LeagueTables& league = store::League();
    int first = 0;
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& g = league.Schedule[n];
      if (g.VisitorTeam != 0 && (first == 0 || DateKey(g) < first)) first = DateKey(g);
    }
    std::vector<int> games;
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      if (league.Schedule[n].VisitorTeam != 0 && DateKey(league.Schedule[n]) == first) games.push_back(n);
    }
    return games;
  }

  static int Played(const std::vector<int>& games) {
    int played = 0;
    for (int n : games) played += store::HasStatus(store::League().Schedule[n], 'P');
    return played;
  }

  // The tile drawn for game n, or -1.
  static int TileOf(BBAUTOPLAY& window, int n) {
    for (int t = 0; platform::FindControl<QFrame>(&window, "GameShape", t) != nullptr; ++t) {
      QFrame* shape = platform::FindControl<QFrame>(&window, "GameShape", t);
      if (shape->isVisible() && shape->property("game").toInt() == n) return t;
    }
    return -1;
  }

  std::string AllTold() const {
    std::string all;
    for (const auto& shown : dialogs_.shown) all += shown.title + ": " + shown.text + "\n";
    return all;
  }
};

// "Play <first date>" on a disk that fills up as the fourth game of the day
// is saved: the run stops at that game and says which and why; the three
// games before it show their scores and "Box", the stopped game and the
// rest of the day still offer Play, and the counters count three played.
TEST_F(DayRunWindowTest, ADiskFullAtTheFourthGameStopsTheDayThereAndSaysWhich) {
  constexpr int kFailing = 4;
  const std::vector<int> day = FirstDay();
  ASSERT_GT(static_cast<int>(day.size()), kFailing);
  test::FailingDisk disk(std::numeric_limits<std::size_t>::max(), test::FailingDisk::Mode::Full);
  int stopped = 0;
  FromTheMenu([&](BBAUTOPLAY& window) {
    QPushButton* playDay = platform::FindControl<QPushButton>(&window, "PlayDayCommand", 1);
    ASSERT_NE(playDay, nullptr);
    dialogs_.shown.clear();
    playDay->click();
    auto* timer = window.findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    for (int tick = 0; tick < 8 * static_cast<int>(day.size()) && RunState().AutoPlayTimerOn; ++tick) {
      timer->stop();
      if (stopped == 0 && Played(day) == kFailing - 1) {
        stopped = NextMarkedGame();
        // The record of what the game's save changes goes in; the next
        // write that needs room fails.
        disk.FailFrom(2);
      }
      window.Timer1_Timer();
    }
    timer->stop();
    EXPECT_FALSE(RunState().AutoPlayTimerOn);
    ASSERT_NE(stopped, 0);
    EXPECT_TRUE(disk.Failed());
    std::string told;
    for (const auto& shown : dialogs_.shown) {
      if (shown.title == "Scheduled Games" && shown.text.find(ScheduledGameName(stopped) + " could not be saved: ") == 0) {
        told = shown.text;
      }
    }
    ASSERT_FALSE(told.empty()) << AllTold();
    EXPECT_NE(told.find("No space left on device"), std::string::npos) << told;
    EXPECT_NE(told.find("The games played before it are saved; it and the games after it are not played."),
              std::string::npos)
        << told;
    EXPECT_EQ(Played(day), kFailing - 1);
    for (int n : day) {
      SCOPED_TRACE("game " + std::to_string(n));
      const int t = TileOf(window, n);
      ASSERT_GE(t, 0);
      const bool played = store::HasStatus(store::League().Schedule[n], 'P');
      EXPECT_EQ(platform::FindControl<QPushButton>(&window, "GameBoxCommand", t)->isVisible(), played);
      EXPECT_EQ(platform::FindControl<QPushButton>(&window, "GamePlayCommand", t)->isVisible(), !played);
    }
    EXPECT_FALSE(store::HasStatus(store::League().Schedule[stopped], 'P'));
    EXPECT_EQ(window.findChild<QLabel*>("StatusLabel")->text().section('\n', 0, 0).toStdString(),
              "Played: " + std::to_string(kFailing - 1));
    test::SaveWindowShots(window, "stopped");
  });
}

// A league whose schedule holds a played game with no box file (as a full
// disk under an older program left it) is told so when the window opens,
// naming the game and the file, once.
TEST_F(DayRunWindowTest, APlayedGameWithoutItsBoxFileIsToldAtTheWindowsOpening) {
  store::LeagueTables& league = store::League();
  const std::vector<int> day = FirstDay();
  ASSERT_FALSE(day.empty());
  const int n = day.front();
  store::ScheduleRecord& g = league.Schedule[n];
  store::SetStatus(g, 'P');
  g.BoxFile.Set("BOX7");
  store::SaveScheduleRecord();
  ASSERT_FALSE(fs::exists(store::Folders().LeagueFolder / "BOX7.BOX"));
  dialogs_.shown.clear();
  FromTheMenu([&](BBAUTOPLAY& window) {
    const std::string expected =
        "These games are marked played in the schedule, but their box score files are missing: their results were"
        " not saved.\r" +
        ScheduledGameName(n) + ": BOX7.BOX";
    int told = 0;
    for (const auto& shown : dialogs_.shown) told += shown.text == expected && shown.title == "Scheduled Games";
    EXPECT_EQ(told, 1) << AllTold();
    window.Form_Activate();
    told = 0;
    for (const auto& shown : dialogs_.shown) told += shown.text == expected;
    EXPECT_EQ(told, 1) << "told once\n" << AllTold();
  });
}

// A game whose schedule entry names an empty team slot (the open refuses
// the schedule and keeps the league read-only): its tile names the slot,
// says why it cannot be played and offers neither Play nor Auto.
TEST_F(DayRunWindowTest, AGameNamingAnEmptyTeamSlotSaysWhyOnItsTileAndOffersNoPlay) {
  int empty = 0;
  for (int t = 1; t <= 40 && empty == 0; ++t) {
    if (store::Teams(t).InLeague != 1 && store::Teams(t).City.Str().empty()) empty = t;
  }
  ASSERT_NE(empty, 0);
  const std::vector<int> day = FirstDay();
  ASSERT_GE(day.size(), 2u);
  const int n = day.front();
  store::RecordFile schedule(store::Folders().LeagueFolder / "SKED.SKD", store::kScheduleRecordLength);
  store::ScheduleRecord entry = schedule.Read<store::ScheduleRecord>(n);
  entry.VisitorTeam = static_cast<decltype(entry.VisitorTeam)>(empty);
  schedule.Write(n, entry);
  FromTheMenu([&](BBAUTOPLAY& window) {
    const int t = TileOf(window, n);
    ASSERT_GE(t, 0);
    auto* line = platform::FindControl<FittedLinesLabel>(&window, "GameLabel", t);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->Caption().toStdString(), "Not played: team " + std::to_string(empty) + " is not a league team");
    auto* visitors = platform::FindControl<FittedTextButton>(&window, "VisitorLabel", t);
    ASSERT_NE(visitors, nullptr);
    EXPECT_EQ(visitors->Caption().toStdString(), "Team " + std::to_string(empty));
    EXPECT_FALSE(platform::FindControl<QPushButton>(&window, "GamePlayCommand", t)->isVisible());
    EXPECT_FALSE(platform::FindControl<QPushButton>(&window, "GameAutoCommand", t)->isVisible());
    const int other = TileOf(window, day[1]);
    ASSERT_GE(other, 0);
    EXPECT_TRUE(platform::FindControl<QPushButton>(&window, "GamePlayCommand", other)->isVisible());
    test::SaveWindowShots(window, "refused");
  });
}

}  // namespace
}  // namespace zephra::season
