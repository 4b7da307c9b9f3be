/*
 * Plays a short season and a playoff bracket from a fixed seed, then holds several reports against
 * the games that play left behind. The fixture opens the demo league, and PlaySeasonAndPlayoffs
 * fills the shared store tables and played boxes that the later steps read, so it has to run
 * first. The test body recomputes box search results and player game logs from the boxes. The
 * helper functions then check the encyclopedia, the database view and the printed cards, the last
 * two for the bracket's champion. League, setup, cursor and game state are reached through global
 * accessors, so each step works on what the one before it left.
 */
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/state.h"
#include "narration/vocabulary/report_names.h"
#include "narration/startup_tables.h"
#include "narration/vocabulary/stat_names.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/services/qt_printer.h"
#include "postgame/box_file/played_boxes.h"
#include "reports/database/database_layouts.h"
#include "reports/database/database_view.h"
#include "reports/database/display_data.h"
#include "reports/database/team_filter.h"
#include "reports/encyclopedia/career_build.h"
#include "reports/encyclopedia/records/career_leaders.h"
#include "reports/encyclopedia/records/player_records.h"
#include "reports/encyclopedia/records/record_book.h"
#include "reports/encyclopedia/tools/season_add.h"
#include "reports/encyclopedia/season_filter.h"
#include "reports/encyclopedia/records/team_records.h"
#include "season/archive/box_search.h"
#include "season/archive/box_search_criteria.h"
#include "season/archive/game_log_builder.h"
#include "season/autoplay/autoplay_run.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_games.h"
#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "store/stats/teams/combo_player_scan.h"
#include "store/stats/teams/combo_tables.h"
#include "store/stats/careers/encyclopedia_files.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_window.h"

namespace zephra::season {
namespace {

namespace fs = std::filesystem;

// Another seed plays other games, so the champion and the floors asserted below, such as 300
// checked players, would have to be met anew.
constexpr std::uint64_t kSeed = 160;
// The season is the schedule's first dates, so the test stays short.
constexpr int kDays = 6;
// Has to agree with the card size picked by CardOption(1), because the expected number of PDF
// files is derived from it.
constexpr int kCardsPerPage = 4;

// EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value. A missing
// control is therefore reported by name and still returned as null.
template <class T>
T* Find(QWidget* window, const char* name) {
  T* control = window->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

// A batting line as the game logs total it: AB, R, H, BI, BB, K, 2B, 3B, HR, SB.
using Line = std::array<int, 10>;

void Add(Line& sum, const Line& line) {
  for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += line[i];
}

// Batting is kept in two halves by hand, which are summed, while runs and steals are kept once per
// entry. They go in as 0 inside the loop and are set afterwards, so they are not counted twice.
// With 3 AB in one half and 1 in the other, the line starts with 4. The index k is the flat one
// that BoxEntry makes from side and entry.
Line BoxLine(const postgame::BoxScoreRecord& box, int k) {
  const postgame::BoxGameLines& g = box.Game;
  Line line{};
  for (int hand = 1; hand <= 2; ++hand) {
    const postgame::BoxStatLine& b = g.Batting(k, hand);
    Add(line, {b.AB, 0, b.H, b.RBI, b.BB, b.K, b.Doubles, b.Triples, b.HR, 0});
  }
  line[1] = g.BattingExtra[k].R;
  line[9] = g.BattingExtra[k].SB;
  return line;
}

// Index 2 of Batting and BattingExtra is the replayed season; CheckDatabase reads index 1, the
// real statistics. The order of the figures matches BoxLine, so the two lines compare directly.
Line ReplayLine(const store::PlayerRecord& p) {
  Line line{};
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& b = p.Batting(2, hand);
    Add(line, {b.AB, 0, b.H, b.RBI, b.BB, b.K, b.Doubles, b.Triples, b.HR, 0});
  }
  line[1] = p.BattingExtra[2].R;
  line[9] = p.BattingExtra[2].SB;
  return line;
}

// The last row's running totals of a batting log listed oldest first.
Line LogTotals(const PlayerGameLogs& logs) {
  // Needs at least one batting game: with none, row would be 0, above the first game. Grid column
  // 16 goes to index 0 (AB) and column 25 to index 9 (SB).
  Line line{};
  const int row = static_cast<int>(logs.BattingGames.size());
  for (int c = 16; c <= 25; ++c) line[static_cast<std::size_t>(c - 16)] = std::stoi(logs.BatGrid.Cell(row, c));
  return line;
}

// Counts regular and playoff games together. Games are numbered from 1, so game n lies at index n
// - 1 of GameScores.
int PlayedCount() { return static_cast<int>(store::League().GameScores.size()); }

bool IsPlayoff(int game) {
  return store::League().GameScores[static_cast<std::size_t>(game - 1)].Game.PlayoffMark.bytes[0] == 'P';
}

// Side 1 is the visitor and side 2 the home club, the same numbering that BoxEntry takes.
int TeamOfSide(int game, int side) {
  const store::ScheduleRecord& g = store::League().GameScores[static_cast<std::size_t>(game - 1)].Game;
  return side == 1 ? g.VisitorTeam : g.HomeTeam;
}

class ReplayedSeasonTest : public test::DataTreeTest {
 protected:
  // The name tables load before the league opens, because their setup read can point the league
  // folder elsewhere. Played boxes live outside the fixture, so they are dropped here and again in
  // TearDown to keep tests apart.
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    test::MarkRosterHintsSeen();
    postgame::ForgetPlayedGameBoxes();
  }
  void TearDown() override {
    // The roster window outlives the call that opened it, so it is deleted before the data tree
    // goes. Deleting a null pointer does nothing if none was opened.
    delete teams::BBROSTER::Existing();
    postgame::ForgetPlayedGameBoxes();
    DataTreeTest::TearDown();
  }

  // The schedule's first dates between computer managers, then a bracket
  // of each league's two best clubs, best of three, to its champion.
  void PlaySeasonAndPlayoffs() {
    store::LoadSchedule();
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    // Returns the number of games marked. The run must then play exactly that many, which the
    // comparison with PlayedCount below proves.
    const int marked = test::MarkFirstScheduledDays(kDays);
    ASSERT_GE(marked, 45);
    // Seeded right before the run, so random draws made during setup cannot shift the games.
    store::SeedRandom(kSeed);
    StartRun();
    ASSERT_EQ(PlayedCount(), marked);
    regularGames_ = marked;

    store::LoadLeagueTeams();
    // Leagues are numbered 1 and 2, so three slots let the number index directly; slot 0 is not
    // read.
    std::array<std::vector<int>, 3> clubs;
    for (const int t : store::kTeamNumbers) {
      if (store::Teams(t).InLeague == 1) clubs[static_cast<std::size_t>(store::TeamLeagueByNumber(t))].push_back(t);
    }
    clubs_ = static_cast<int>(clubs[1].size() + clubs[2].size());
    store::PlayoffsRecord& b = CurrentPlayoffs();
    for (const int league : {1, 2}) {
      std::vector<int>& teams = clubs[static_cast<std::size_t>(league)];
      ASSERT_GE(teams.size(), 2u);
      // A stable sort keeps clubs with equal wins in kTeamNumbers order, so the same results give
      // the same seeds.
      std::ranges::stable_sort(teams, [](int x, int y) { return store::Teams(x).Wins > store::Teams(y).Wins; });
      // League 1 takes seeds 1 and 2, league 2 takes seeds 9 and 10.
      const int seed = league == 1 ? 1 : 9;
      b.Seeds[seed] = static_cast<std::uint8_t>(teams[0]);
      b.Seeds[seed + 1] = static_cast<std::uint8_t>(teams[1]);
    }
    // Two wins take a series, which is best of three. Seeds and round lengths are set before
    // SetPairings builds the series from them.
    for (int round = 1; round <= 4; ++round) b.RoundWins[round] = 2;
    SetPairings();
    dialogs_.yesNoAnswers = {true};
    QuickPlayBracket();
    EXPECT_NE(SeriesWinner(b, 15), 0);
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().text, "Bracket Complete!");
    int playoffGames = 0;
    for (int n = 1; n <= PlayedCount(); ++n) playoffGames += IsPlayoff(n);
    // The playoff mark must be on exactly the games added after the regular ones.
    EXPECT_EQ(playoffGames, PlayedCount() - regularGames_);
    // Four clubs make three series, two within the leagues and one final. At two wins each, that
    // is at least 6 games.
    EXPECT_GE(playoffGames, 6);
    // The players are read again after the last game, so the later comparisons use the stored
    // records.
    store::ReadLeaguePlayers();
    store::ReadLeaguePlayers2();
  }

  const store::PlayerRecord& Player(int number) const {
    return store::PlayerTables().Players[static_cast<std::size_t>(number - 1)];
  }

  // Games in GameScores beyond this count came from the bracket.
  int regularGames_ = 0;
  int clubs_ = 0;
};

// The season's folder, where it lies in the data tree's Seasons folder, is
// added to a new encyclopedia; the career file rebuilt is the same each
// time, and the three record books fill from it.
void CheckEncyclopedia(const fs::path& dataRoot, int clubSeasons) {
  store::SetupRecord& setup = store::Setup();
  setup.EncyclopediaNames[2] = "Replayed";
  setup.CurrentEncyclopedia = 2;
  // The paths follow CurrentEncyclopedia, so the slot is named and chosen first. The player file
  // must not exist yet, or the record counts below would include earlier seasons.
  const store::EncyclopediaPaths files = *store::CurrentEncyclopediaFiles();
  ASSERT_FALSE(fs::exists(files.Players));
  reports::SeasonAddChoices choices;
  choices.SeasonsFolder = dataRoot / "Seasons";
  choices.Folders = {store::kDemoLeagueName};
  // Proves that the folder about to be added is the very one the games were played in, and the
  // next check that it is the only season there.
  ASSERT_TRUE(fs::equivalent(store::Folders().LeagueFolder, choices.SeasonsFolder / store::kDemoLeagueName));
  ASSERT_EQ(reports::SeasonSubfolders(choices.SeasonsFolder), choices.Folders);
  choices.PlayerData = choices.TeamData = true;
  ASSERT_TRUE(reports::AddPlayerData(choices, {}));
  ASSERT_TRUE(reports::AddTeamData(choices, {}));
  EXPECT_GT(store::EncyclopediaRecordCount(store::RecordFile(files.Players, store::kPlayerRecordLength)), 500);
  EXPECT_EQ(store::EncyclopediaRecordCount(store::RecordFile(files.Teams, store::kTeamRecordLength)), clubSeasons);

  reports::BuildCareerEnc({});
  const std::string first = test::ReadRaw(files.Career);
  ASSERT_FALSE(first.empty());
  reports::BuildCareerEnc({});
  // Compared inside EXPECT_TRUE so that a failure prints the message and not the file's raw bytes.
  EXPECT_TRUE(test::ReadRaw(files.Career) == first) << "the career file changed when rebuilt";

  // A grid fills when a category heading and its marks follow the header.
  const auto filled = [](const store::GridTable& grid, const char* what) {
    EXPECT_GT(grid.Rows(), 10) << what;
  };
  reports::RecordBook book;
  reports::EncyclopediaBoxes boxes;
  reports::RecordGrids grids;
  // Player records fill grids 0 to 2 and team records grids 3 and 4, both from the same book and
  // boxes.
  reports::PlayerRecords(book, boxes, 5, 5, grids, {});
  filled(grids[0], "player batting records");
  filled(grids[1], "player pitching records");
  filled(grids[2], "player fielding records");
  reports::TeamRecords(book, boxes, 5, 5, grids, {});
  filled(grids[3], "team batting records");
  filled(grids[4], "team pitching records");
  std::array<store::GridTable, 2> leaders;
  leaders[0].SetCols(2);
  leaders[0].SetColWidth(0, 1000);
  leaders[0].SetColWidth(1, 4000);
  reports::DisplayCareerLeaders(book, boxes, 5, 5, leaders, {});
  filled(leaders[0], "career batting leaders");
  filled(leaders[1], "career pitching leaders");
}

// "Expanded Batting" of one team with at least 100 plate appearances lists
// exactly that team's players who reach them, in the real statistics.
void CheckDatabase(int team) {
  narration::LoadRecordStatNames();
  narration::LoadStatNames();
  narration::LoadReportNames();
  store::ComboTables& combos = store::Combos();
  // One element more than there are players, so a player number indexes directly. The loop passes
  // over empty roster slots and numbers beyond the table, and the marks are complete before the
  // scan starts.
  combos.OnTeamRosterMarks.assign(static_cast<std::size_t>(store::PlayerTables().LeaguePlayerCount) + 1, 0);
  for (const int t : store::kTeamNumbers)
    for (const std::int16_t player : store::Teams(t).Roster)
      if (player > 0 && player < static_cast<int>(combos.OnTeamRosterMarks.size()))
        combos.OnTeamRosterMarks[static_cast<std::size_t>(player)] = 1;
  store::ScanComboPlayers();
  const reports::TeamList list = reports::BuildTeamList(false);
  const auto entry = std::ranges::find(list.ListedTeams, team);
  ASSERT_NE(entry, list.ListedTeams.end());
  // The first listed team is choice 3, so a team at position 4 of ListedTeams is choice 7.
  reports::SelectTeams(list, static_cast<int>(entry - list.ListedTeams.begin()) + 3);

  reports::DatabaseView view;
  view.WindowWidth = view.DesignWidth = 100;
  store::SetupRecord& setup = store::Setup();
  // The layout is looked up by name. If none matches, -1 remains and the assertion stops before it
  // is used as an index.
  int layout = -1;
  for (int n = 0; n < reports::kDatabaseLayouts; ++n)
    if (reports::LayoutName(setup, n) == "Expanded Batting") layout = n;
  ASSERT_GE(layout, 0);
  view.RefreshRequested = true;
  reports::ChooseLayout(view, setup, layout);
  // "Bat Min PA" chosen as the window's list does it.
  setup.DatabaseBatMinChoices[layout] = static_cast<std::uint8_t>(view.BatMinList = 6);  // "100 PA"
  // By now the view and the layout's stored setting hold the same minimum, so they agree whichever
  // one is read.
  reports::DisplayData(view, setup);

  // The expected players are worked out straight from the records, without the view. Both hands
  // are added before the test, and the limit is inclusive: 90 AB, 8 BB, 1 SH and 1 SF make 100 and
  // count, one AB fewer does not.
  std::set<int> expected;
  for (int n = 1; n <= store::PlayerTables().LeaguePlayerCount; ++n) {
    const store::PlayerRecord& p = store::PlayerTables().Players[static_cast<std::size_t>(n - 1)];
    if (p.Team != team || p.DisplayWithBatters == 0) continue;
    int pa = 0;
    for (int hand = 1; hand <= 2; ++hand) {
      const store::BattingStatLine& b = p.Batting(1, hand);
      pa += b.AB + b.BB + b.SH + b.SF;
    }
    if (pa >= 100) expected.insert(n);
  }
  ASSERT_GE(expected.size(), 5u);
  const std::set<int> listed(view.FoundPlayers.begin(), view.FoundPlayers.end());
  EXPECT_EQ(listed, expected);
  // One row per player below the heading row.
  ASSERT_EQ(view.DataGrid.Rows(), static_cast<int>(view.FoundPlayers.size()) + 1);
  EXPECT_EQ(view.DataGrid.Cell(0, 1), "Expanded Batting");
  for (int r = 1; r < view.DataGrid.Rows(); ++r) EXPECT_EQ(view.DataGrid.Cell(r, 2), store::Teams(team).Abbreviation.Str()) << r;
}

// The roster's Reports > "Print Player Cards", every player chosen, as
// postcards to PDF: a file of one page per job, four cards a page.
void CheckPrintedCards(const fs::path& folder, test::RecordingDialogs& dialogs, int team) {
  game::Game().GameInProgress = false;
  store::Cursor().CurrentTeam = team;
  const fs::path pdf = folder / "club.pdf";
  platform::QtPrinter printer(platform::QtPrinter::Target::PdfFile, pdf);
  // The printer is a local object, so it must be uninstalled before this function returns. That is
  // why InstallPrinter(nullptr) comes ahead of the first ASSERT, which could return early.
  platform::InstallPrinter(&printer);
  int players = 0;
  bool opened = false;
  // A modal window blocks its opener, so each handler is armed before its window opens: the outer
  // one for the roster, the inner one just before the menu action. OpenBBROSTER comes back once
  // the roster is closed, so the captured locals are still alive.
  platform::ActOnNextModal([&](QWidget* roster) {
    platform::ActOnNextModal([&](QWidget* window) {
      opened = window->objectName() == "BBPrintPlayerCards";
      Find<QRadioButton>(window, "CardOption(1)")->click();
      Find<QPushButton>(window, "SelectAllCommand")->click();
      players = Find<QListWidget>(window, "PlayerList")->count();
      EXPECT_EQ(players, static_cast<int>(teams::RosterScreen().ListSlotMap.size()));
      // Cleared so that only the question and the closing message of this print job are counted
      // below.
      dialogs.shown.clear();
      dialogs.yesNoAnswers = {true};
      Find<QPushButton>(window, "PrintCommand")->click();
      // A print window still open would keep its modal loop running, and the roster could not be
      // closed.
      if (window->isVisible()) window->hide();
    });
    Find<QAction>(roster, "PrintPlayerCards")->trigger();
    roster->close();
  });
  teams::OpenBBROSTER();
  platform::InstallPrinter(nullptr);
  ASSERT_TRUE(opened);
  ASSERT_GE(players, 10);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].text, "Print " + std::to_string(players) + " large cards?");
  EXPECT_EQ(dialogs.shown[1].text, "Printing Complete!");
  // Rounds up: 24 players need 6 pages, 25 need 7. The loop runs one page further to prove that no
  // extra file was written.
  const int pages = (players + kCardsPerPage - 1) / kCardsPerPage;
  for (int page = 1; page <= pages + 1; ++page) {
    const fs::path file = page == 1 ? pdf : folder / ("club-" + std::to_string(page) + ".pdf");
    if (page > pages) {
      EXPECT_FALSE(fs::exists(file)) << file;
      break;
    }
    ASSERT_TRUE(fs::exists(file)) << file;
    const std::string bytes = test::ReadRaw(file);
    EXPECT_TRUE(bytes.starts_with("%PDF")) << file;
    std::size_t count = 0;
    // The page tree's "/Type /Pages" also begins with the searched text, so its 12 characters are
    // compared and it is left out of the count.
    for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
      count += bytes.compare(at, 12, "/Type /Pages") != 0;
    EXPECT_EQ(count, 1u) << file;
  }
}

TEST_F(ReplayedSeasonTest, AReplayedSeasonFillsTheEncyclopediaDatabaseCardsAndArchive) {
  // An ASSERT inside a helper leaves only that helper; this wrapper ends the whole test as well.
  ASSERT_NO_FATAL_FAILURE(PlaySeasonAndPlayoffs());
  const int played = PlayedCount();
  // Checked once here, because the loops below dereference these boxes without asking again.
  for (int n = 1; n <= played; ++n) ASSERT_NE(postgame::PlayedGameBox(n), nullptr) << "box of game " << n;

  // Every player line of every box, with its game, side and entry.
  struct BoxLineAt {
    int Game, Side, K;
  };
  std::vector<BoxLineAt> lines;
  for (int n = 1; n <= played; ++n) {
    const postgame::BoxScoreRecord& box = *postgame::PlayedGameBox(n);
    for (int side = 1; side <= 2; ++side)
      for (int e = 1; e <= postgame::kBoxEntriesPerSide; ++e) {
        const int k = postgame::BoxEntry(side, e);
        // An entry without a player number is empty and yields no line.
        if (box.Game.PlayerNumbers[k] > 0) lines.push_back({n, side, k});
      }
  }
  ASSERT_GT(lines.size(), static_cast<std::size_t>(played) * 20);

  // The box search with HR 1 and RBI 3, regular season and playoffs.
  for (const bool one : {false, true}) {
    BoxSearchCriteria c;
    c.HRText = "1";
    c.RBIText = "3";
    c.MeetOne = one;
    c.GameLogRegularCheck = c.GameLogPlayoffCheck = true;
    std::vector<std::pair<int, std::string>> expected;
    for (const BoxLineAt& at : lines) {
      const postgame::BoxScoreRecord& box = *postgame::PlayedGameBox(at.Game);
      const Line l = BoxLine(box, at.K);
      const bool hr = l[8] >= 1;
      const bool rbi = l[3] >= 3;
      // A line with 1 HR and 2 RBI counts when one condition is enough, but not when both are
      // required.
      if (one ? (hr || rbi) : (hr && rbi))
        expected.emplace_back(at.Game, Player(box.Game.PlayerNumbers[at.K]).ShortName.Str());
    }
    ASSERT_FALSE(expected.empty()) << (one ? "ONE" : "ALL");
    const BoxSearchResult result = RunBoxSearch(c);
    EXPECT_TRUE(result.Refusal.empty()) << result.Refusal;
    EXPECT_EQ(result.Matches, static_cast<int>(expected.size())) << (one ? "ONE" : "ALL");
    std::vector<std::pair<int, std::string>> listed;
    for (int r = 1; r < result.Grid.Rows(); ++r) {
      if (result.Grid.Cell(r, 0).empty()) continue;  // the Total row
      listed.emplace_back(std::stoi(result.Grid.Cell(r, 0)), result.Grid.Cell(r, 2));
    }
    // Matches is compared in full above, but the rows only when they all fit the list limit. Both
    // sides are sorted because the order is not under test, and repeated pairs still count.
    if (expected.size() <= static_cast<std::size_t>(kBoxSearchListLimit)) {
      std::ranges::sort(expected);
      std::ranges::sort(listed);
      EXPECT_EQ(listed, expected) << (one ? "ONE" : "ALL");
    }
  }

  // A player's game logs against his box lines and his replay line, for
  // every player whose box lines are all for his own club.
  std::map<int, Line> regular, all;
  std::map<int, std::set<int>> clubs;
  for (const BoxLineAt& at : lines) {
    const postgame::BoxScoreRecord& box = *postgame::PlayedGameBox(at.Game);
    const int number = box.Game.PlayerNumbers[at.K];
    const Line l = BoxLine(box, at.K);
    // A player's first use of the map creates a line of zeros, so the sums need no setup.
    Add(all[number], l);
    if (!IsPlayoff(at.Game)) Add(regular[number], l);
    clubs[number].insert(TeamOfSide(at.Game, at.Side));
  }
  int checked = 0;
  for (const auto& [number, teamsSeen] : clubs) {
    const store::PlayerRecord& p = Player(number);
    // The log is requested for p.Team alone, so games for another club would be missing from it
    // and the totals could not match.
    if (teamsSeen != std::set<int>{p.Team}) continue;
    // Stays 0 for a player who is not on the roster now.
    int slot = 0;
    for (int s = 1; s <= store::kRosterSlots; ++s)
      if (store::Teams(p.Team).Roster[s] == number) slot = s;
    for (const bool playoffs : {false, true}) {
      GameLogRequest request;
      request.Team = p.Team;
      request.PlayerNumber = number;
      request.Slot = slot;
      request.Playoffs = playoffs;
      // LogTotals takes the last row as the final total, which holds only with the newest game at
      // the bottom.
      request.OldestFirst = true;
      const PlayerGameLogs logs = BuildPlayerGameLogs(request);
      const std::string who = p.LastName.Str() + (playoffs ? " with playoffs" : "");
      // Looked up with find, since the index operator would add an empty line. A player seen only
      // in the playoffs must have an empty regular log.
      if (!playoffs && regular.find(number) == regular.end()) {
        EXPECT_TRUE(logs.BattingGames.empty()) << who;
        continue;
      }
      ASSERT_FALSE(logs.BattingGames.empty()) << who;
      EXPECT_EQ(LogTotals(logs), playoffs ? all[number] : regular[number]) << who;
      if (!playoffs) {
        // The replay line holds regular season games only, so it is not compared with the log that
        // includes playoffs.
        EXPECT_EQ(LogTotals(logs), ReplayLine(p)) << who;
      }
    }
    ++checked;
  }
  // Keeps the comparison from passing merely because the club filter skipped nearly everyone.
  EXPECT_GE(checked, 300);

  // Each club once, and the four playoff clubs once more.
  ASSERT_NO_FATAL_FAILURE(CheckEncyclopedia(DataRoot(), clubs_ + 4));
  const int champion = SeriesWinner(CurrentPlayoffs(), 15);
  ASSERT_NO_FATAL_FAILURE(CheckDatabase(champion));
  ASSERT_NO_FATAL_FAILURE(CheckPrintedCards(folder_.Path(), dialogs_, champion));
}

}  // namespace
}  // namespace zephra::season
