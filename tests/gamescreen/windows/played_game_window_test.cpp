#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/step/game_weather.h"
#include "engine/turns/play_box.h"
#include "engine/turns/quick_zoom.h"
#include "game/state.h"
#include "gamescreen/card/card_state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/preferences/game_setup.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/play_calling/play_called.h"
#include "gamescreen/preferences/preference_rules.h"
#include "gamescreen/screen_reset.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "gamescreen/windows/game_setup/game_start_steps.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "manager/lineups/starting_lineups.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "platform/playback/waits.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/game_done_report.h"
#include "postgame/saves/save_names.h"
#include "postgame/state.h"
#include "shell/play_menu/game_menu_steps.h"
#include "shell/main_window.h"
#include "shell/news/set_news.h"
#include "shell/repairs/league_repairs.h"
#include "shell/state.h"
#include "shell/play_menu/team_choice.h"
#include "shell/windows/main_window.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/basics/report_file.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/files/box_file_bytes.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/fixed_clock.h"
#include "support/files/raw_file.h"
#include "teams/in_game/computer_lineup.h"
#include "teams/lineup_card/leave_roster.h"
#include "teams/roster/roster_session.h"

namespace zephra::gamescreen {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;
constexpr std::uint64_t kSeed = 8;
constexpr int kCalls = 10;

// Where a game stands: its line score, runs, hits, pitches and the
// generator's state.
struct PlayedGame {
  bool operator==(const PlayedGame&) const = default;

  bool Over = false;
  int Pitches = 0;
  std::uint64_t Generator = 0;
  std::vector<int> LineScore;
  std::vector<int> Runs;
  std::vector<int> Hits;
};

PlayedGame PlayedGameNow() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  PlayedGame played;
  played.Over = g.GameOver;
  played.Pitches = g.Play.PitchLogCount;
  played.Generator = store::random_detail::generator.state;
  played.Runs = {0, c.TeamRuns[1], c.TeamRuns[2]};
  played.Hits = {0, c.TeamHits[1], c.TeamHits[2]};
  for (int side = 1; side <= 2; ++side) {
    for (int inning = 1; inning <= c.Inning; ++inning) played.LineScore.push_back(c.InningRuns(side, inning));
  }
  return played;
}

// Settings the tests' game windows start from, kept in the setup file as
// the game's opening reads it again: the editions' notices seen, no pacing,
// no box report at the end.
void PrepareGamePreferences() {
  store::SetupRecord& prefs = store::Setup();
  prefs.GameWindowEditionSeen = 2026;
  prefs.GameScreenEditionSeen = 2026;
  prefs.PlaySpeed = 0;
  prefs.BoxScoreExtraOption = 0;
  store::SaveSetupFile();
}

// The play box's first entry called, as its first button calls it.
void CallFirstEntry() {
  game::GameState& g = game::Game();
  const std::vector<std::string>& items = PlayList().Items;
  std::string call = items.empty() ? (g.Step.Calling == game::CallingSide::Offense ? "1 Hit" : "1 Pitch") : items[0];
  while (!call.empty() && call.back() == ' ') call.pop_back();
  g.Turns.PlayCall = std::string_view(call);
  g.Play.Calls.HitAndRunOn = g.Play.Calls.RunAndHitOn = false;
  PlayCalled();
}

// The finished game's box file and report, as the game-done window's "Box
// Score" writes them.
struct GameFiles {
  std::string Box;
  std::string Report;
};

GameFiles GameFilesNow() {
  const std::filesystem::path& league = store::Folders().LeagueFolder;
  return {test::ReadRaw(postgame::BoxFilePath()), test::ReadRaw(store::ResolveFileName(league, store::kReportFile))};
}

using test::BoxWithoutBullpenStatus;

// Every file of the league folder by name, as the game left it. An
// exhibition's film is left out: it is written with the autosaves, which
// only a game shown in its window makes, and a league game's end writes it
// whole. Box files go without their bullpen statuses.
using LeagueFiles = std::map<std::string, std::string>;

LeagueFiles LeagueFilesNow() {
  const std::filesystem::path& league = store::Folders().LeagueFolder;
  const bool exhibition = game::Game().GameType == game::GameKind::Exhibition;
  const std::string film = postgame::GameFilmFileName();
  LeagueFiles files;
  for (const auto& entry : std::filesystem::directory_iterator(league)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || (exhibition && name == film)) continue;
    std::string bytes = test::ReadRaw(entry.path());
    files[name] = name.ends_with(".BOX") ? BoxWithoutBullpenStatus(std::move(bytes)) : std::move(bytes);
  }
  return files;
}

// A whole game: where it stood after the calls and at its end, and its files.
struct WholeGame {
  PlayedGame AfterCalls;
  PlayedGame AtEnd;
  GameFiles Files;
  LeagueFiles League;
};

int ListIndex(int side, int team) {
  const std::vector<shell::ListedTeam>& teams = shell::TeamChoice().SideTeamChoices[side];
  for (std::size_t i = 0; i < teams.size(); ++i) {
    if (teams[i].Team == team) return static_cast<int>(i);
  }
  return -1;
}

// A game the user sets up from the main window's Play menu: its entry and
// whether it is a game of the open league.
struct GameCase {
  const char* Name;
  const char* MenuEntry;
  bool LeagueGame;
};

// Its name, so the test's name is the same in every build.
void PrintTo(const GameCase& game, std::ostream* out) { *out << game.Name; }

// The same game with no window: each handler's core, in the order the
// window runs them, the game shown to the silent view. The generator is
// seeded before the teams are chosen, as loading a club for a game draws its
// pitchers' speed of the day.
WholeGame PlayGameWithoutWindow(const GameCase& game, int visitors, int home, std::uint64_t seed, int calls) {
  // The calls' services, which the program installs with the window.
  InstallPlayCallServices();
  // The main window's opening pass over the league, which repairs and marks
  // its files once, as the window run's main window does when it activates.
  shell::LoadLeagueForNews();
  shell::SetPlayerPotentialCT();
  if (game.LeagueGame) {
    shell::PrepareLeagueGame();
  } else {
    shell::PrepareExhibition(false);
  }
  shell::ActivateTeamChoice(game.LeagueGame);
  // April 1 picked on the calendar, which opens on the league's season.
  shell::TeamChoice().Month = 4;
  shell::TeamChoice().Day = 1;
  store::SeedRandom(seed);
  EXPECT_TRUE(shell::PickTeam(1, ListIndex(1, visitors)));
  EXPECT_TRUE(shell::PickTeam(2, ListIndex(2, home)));
  EXPECT_TRUE(shell::PlayChosenGame(true, shell::CurrentParkListIndex()));
  ResetGameScreen();
  LoadParkImage();
  // The preferences open on the new game: its weather is drawn.
  PrepareSideManagers();
  if (game::Game().Weather.Temperature < 0) engine::SetGameWeather();
  ConfirmGameSetup({store::ParkPhotoKind::Day, GameEraChoice(), true, false});
  EXPECT_TRUE(ManageSidesForGame());
  ReadyGameWindow();
  game::GameState& g = game::Game();
  g.Counts.Fielders = {};
  store::Cursor().CurrentSide = 1;
  manager::SetStartingLineup();
  store::Cursor().CurrentSide = 2;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[2];
  // The person's side as on the roster screen: "Computer Lineup", then "Ok".
  EXPECT_TRUE(teams::ComputerLineupCommand());
  EXPECT_TRUE(teams::ConfirmRosterOk());
  EXPECT_TRUE(teams::ExitRoster());
  // The roster screen's grid keeps the date it shows, the game's, in the
  // person's team's manager record, which a league game's end saves.
  store::ManagerRecord& manager = store::Managers(store::Sides().SideTeam[2]);
  manager.CurrentMonth = static_cast<std::uint8_t>(g.CurrentMonth);
  manager.CurrentDay = static_cast<std::uint8_t>(g.CurrentDay);
  engine::SetPlayBox();
  g.Saves.InningSaveSuffix.clear();
  g.Saves.AutosaveFileName = postgame::CurrentPlaySaveName();
  for (int call = 1; call <= calls; ++call) CallFirstEntry();
  WholeGame whole;
  whole.AfterCalls = PlayedGameNow();
  engine::QuickZoom(9);
  EXPECT_TRUE(game::Game().GameOver);
  shell::LoadLeagueForNews();
  shell::SetPlayerPotentialCT();
  whole.AtEnd = PlayedGameNow();
  postgame::Box().BoxViewKind = 1;
  postgame::WriteGameDoneReport();
  whole.Files = GameFilesNow();
  whole.League = LeagueFilesNow();
  return whole;
}

// A user's whole exhibition game: chosen from the main window's Play menu,
// the home side managed by hand for ten calls, then zoomed to its end.
class PlayedGameWindowTest : public test::DataTreeTest, public ::testing::WithParamInterface<GameCase> {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    StartFresh();
  }

  // The program as at its start on the demo league, the game window's
  // services installed.
  void StartFresh() {
    StartProgramOnDemoLeague(drive_);
    PrepareGamePreferences();
  }

  platform::ZeroWaiter waits_;
  void TearDown() override {
    delete BBPLAYGAME::Instance();
    shell::ResetShellState();
    DataTreeTest::TearDown();
  }

  static int Row(QListWidget* list, int team) {
    const QList<QListWidgetItem*> found =
        list->findItems(QString::fromStdString(store::Teams(team).City.Str()), Qt::MatchExactly);
    return found.isEmpty() ? -1 : list->row(found.front());
  }
};

// Through the set-up and the ten calls the window's game stands exactly as
// the same game played without a window (every draw the same); the zoom
// then ends it as it ends the core's, the game-done window shows its final
// score and its "Box Score" writes the core's box file and report.
TEST_P(PlayedGameWindowTest, AGamePlayedInTheWindowStandsAsTheSameGameWithoutIt) {
  const GameCase& played = GetParam();
  // The box's stamp reads the clock: one time for both runs.
  const test::FixedClock clock(2026, 12, 16);
  const WholeGame core = PlayGameWithoutWindow(played, kVisitors, kHome, kSeed, kCalls);
  ASSERT_GT(core.AfterCalls.Pitches, kCalls / 2);
  ASSERT_TRUE(core.AtEnd.Over);
  ASSERT_FALSE(core.Files.Box.empty());
  ASSERT_FALSE(core.Files.Report.empty());

  // The same league as it was before the core's game, on a drive of its own.
  drive_ = folder_.Path() / "window-drive";
  setenv("ZEPHRA_ROOT", drive_.c_str(), 1);
  StartFresh();
  shell::BBMAIN main;
  main.resize(1200, 900);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();

  std::string parkShown;
  std::string lineupOwner;
  // The team choice: April 1 as the calendar opens, the two teams, their
  // home park; "Play" opens the game window, whose first activation asks
  // the preferences: the home side by hand, "Play!". The home side's
  // lineup is then the computer's, made on the roster screen, and "Ok".
  platform::ActOnNextModal([&](QWidget* choice) {
    auto* calendar = choice->findChild<QCalendarWidget*>("MonthView");
    ASSERT_NE(calendar, nullptr);
    const QDate april1(calendar->yearShown(), 4, 1);
    calendar->setSelectedDate(april1);
    emit calendar->clicked(april1);
    auto* visitors = choice->findChild<QListWidget*>("TEAMList(1)");
    auto* home = choice->findChild<QListWidget*>("TEAMList(2)");
    // Seeded as the core run is, before the teams load.
    store::SeedRandom(kSeed);
    visitors->setCurrentRow(Row(visitors, kVisitors));
    home->setCurrentRow(Row(home, kHome));
    parkShown = choice->findChild<QListWidget*>("PARKList")->currentItem()->text().toStdString();
    choice->findChild<QRadioButton*>("DayOption")->setChecked(true);
    platform::ActOnNextModal([&](QWidget* preferences) {
      preferences->findChild<QRadioButton*>("COMPUTEROption(1)")->setChecked(true);
      preferences->findChild<QRadioButton*>("HUMANOption(2)")->setChecked(true);
      auto* play = preferences->findChild<QPushButton*>("Command1");
      EXPECT_EQ(play->text(), "Play!");
      platform::ActOnNextModal([&](QWidget* roster) {
        lineupOwner = roster->objectName().toStdString();
        store::Cursor().CurrentSide = 2;
        store::Cursor().CurrentTeam = store::Sides().SideTeam[2];
        roster->findChild<QPushButton*>("ComputerCommand")->click();
        roster->findChild<QPushButton*>("Command1")->click();
      });
      play->click();
    });
    choice->findChild<QPushButton*>("PlayCommand")->click();
  });
  main.findChild<QAction*>(played.MenuEntry)->trigger();

  BBPLAYGAME* window = BBPLAYGAME::Instance();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // Its pauses take no time; a pause draws nothing, so the game is the same.
  platform::InstallWaiter(&waits_);
  // The window is active again once the roster screen has closed.
  window->Activate();
  EXPECT_EQ(lineupOwner, "BBROSTER");
  EXPECT_EQ(parkShown, store::Parks(store::Teams(kHome).HomePark).ParkName.Str());
  game::GameState& g = game::Game();
  EXPECT_EQ(g.GameType, played.LeagueGame ? game::GameKind::League : game::GameKind::Exhibition);
  EXPECT_EQ(g.SideManagerType[1], game::ManagerType::Computer);
  EXPECT_EQ(g.SideManagerType[2], game::ManagerType::Human);

  window->findChild<QPushButton*>("PregameCommand")->click();
  auto* first = window->findChild<QPushButton*>("Command2(1)");
  ASSERT_NE(first, nullptr);
  for (int call = 1; call <= kCalls; ++call) {
    SCOPED_TRACE(call);
    ASSERT_TRUE(QTest::qWaitFor([first] { return first->isVisible() && first->isEnabled(); }, 5000));
    first->click();
    QApplication::processEvents();
  }
  const PlayedGame shown = PlayedGameNow();
  EXPECT_EQ(shown.Generator, core.AfterCalls.Generator);
  EXPECT_EQ(shown.Pitches, core.AfterCalls.Pitches);
  EXPECT_EQ(shown.LineScore, core.AfterCalls.LineScore);
  EXPECT_EQ(shown.Runs, core.AfterCalls.Runs);
  EXPECT_EQ(shown.Hits, core.AfterCalls.Hits);

  // The game's saves carry its own name, however often it saved.
  const std::string city1 = store::Teams(kVisitors).City.Str();
  const std::string city2 = store::Teams(kHome).City.Str();
  EXPECT_EQ(postgame::GameSaveNameBase(), "Apr-1 " + city1 + " at " + city2);

  // A zoom to the end plays without the screen: no "Game Over!" box, the
  // game-done window next; its "Box Score" writes the game's files.
  std::string doneName;
  std::string doneTitle;
  std::vector<std::string> doneRuns;
  PlayedGame atEnd;
  GameFiles files;
  platform::ActOnNextModal([&](QWidget* done) {
    doneName = done->objectName().toStdString();
    doneTitle = done->windowTitle().toStdString();
    atEnd = PlayedGameNow();
    done->findChild<QPushButton*>("BOXCommand")->click();
    files = GameFilesNow();
    for (int side = 1; side <= 2; ++side) {
      doneRuns.push_back(done->findChild<QLabel*>(QString("POINTLabel(%1)").arg(side))->text().toStdString());
    }
    done->findChild<QPushButton*>("Command1")->click();
  });
  window->findChild<QAction*>("QuickZoomInning(9)")->trigger();

  ASSERT_TRUE(g.GameOver);
  const LeagueFiles leagueFiles = LeagueFilesNow();
  EXPECT_EQ(doneName, "BBGAMEDONE");
  EXPECT_TRUE(atEnd == core.AtEnd);
  EXPECT_EQ(atEnd.LineScore, core.AtEnd.LineScore);
  EXPECT_TRUE(BoxWithoutBullpenStatus(files.Box) == BoxWithoutBullpenStatus(core.Files.Box));
  EXPECT_EQ(files.Report, core.Files.Report);
  // The finished game leaves the league as the core's: no saves of it.
  std::vector<std::string> names;
  std::vector<std::string> coreNames;
  for (const auto& [name, bytes] : leagueFiles) names.push_back(name);
  for (const auto& [name, bytes] : core.League) coreNames.push_back(name);
  EXPECT_EQ(names, coreNames);
  for (const auto& [name, bytes] : core.League) {
    const auto shownFile = leagueFiles.find(name);
    EXPECT_TRUE(shownFile != leagueFiles.end() && shownFile->second == bytes) << name;
  }
  const game::GameCounts& c = g.Counts;
  EXPECT_EQ(doneTitle, city1 + " " + std::to_string(c.TeamRuns[1]) + " " + city2 + " " + std::to_string(c.TeamRuns[2]));
  EXPECT_EQ(doneRuns,
            (std::vector<std::string>{std::to_string(c.TeamRuns[1]) + " ", std::to_string(c.TeamRuns[2]) + " "}));
}

const GameCase kGameCases[] = {
    {"Exhibition", "EXHIBTIONGAME", false},
    {"UnscheduledLeagueGame", "LeagueGame", true},
};

INSTANTIATE_TEST_SUITE_P(PlayMenu, PlayedGameWindowTest, ::testing::ValuesIn(kGameCases),
                         [](const ::testing::TestParamInfo<GameCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace zephra::gamescreen
