/*
 * Plays small made-up seasons for one player and checks the batting and pitching logs, and the
 * printed report, that are built from them. A test describes each game as a Played; Play turns it
 * into an entry in the league's played games plus a box file on disk, and BuildPlayerGameLogs then
 * makes the grids whose cells are compared. A game's number is its place in the played games list,
 * counted from 1, and also names its box file. The list and the remembered boxes are state shared
 * by the tests, so a test that replays game 1 has to clear both before it calls Play again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "narration/state.h"
#include "narration/vocabulary/word_lists.h"
#include "postgame/box_file/box_file_io.h"
#include "postgame/box_file/box_score_state.h"
#include "postgame/box_file/played_boxes.h"
#include "platform/text_helpers.h"
#include "season/archive/game_log_builder.h"
#include "store/basics/line_writer.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/store_test.h"

namespace zephra::season {
namespace {

using postgame::BoxEntry;

constexpr int kOwn = 1;
constexpr int kOther = 41;
constexpr int kNumber = 101;
// His place on the club's roster in the store. Play writes 9 as the slot in a decision, so the two
// differ on purpose and a match by slot would not find him.
constexpr int kSlot = 3;

// One played game of the fixture: the player's line in it, as the box
// writer keeps it.
struct Played {
  // The tests fill these fields by designated initialisers, which must follow the order of
  // declaration; moving a field breaks their compilation.
  int Month, Day;
  bool Home;  // his club at home
  int OwnRuns, OtherRuns;
  // Hits of the whole opposing side, kept apart from HitsAllowed. The pitching notes follow this
  // figure: a case with OtherHits 3 and HitsAllowed 0 still expects "H3". The default of 5 keeps a
  // game from passing for a no-hitter.
  int OtherHits = 5;
  char Kind = 'L';
  int GameOfDay = 1;
  bool Listed = true;  // his number is in the box
  // batting: AB, H, 2B, 3B, HR, R, RBI, BB
  std::array<int, 8> Bat{};
  // Without it Play ignores the outs, hits, walks, strikeouts, earned runs, decision and pitches
  // below; PitchersUsed is written either way.
  bool Pitched = false;
  int Outs = 0, HitsAllowed = 0, Walks = 0, K = 0, ER = 0;
  // Pitchers his side used, himself included. A value above 1 makes him one of several, as in the
  // shared no-hitter of the notes table.
  int PitchersUsed = 1;
  char Decision = ' ';  // W, L or S
  int Pitches = 0;
};

class GameLogBuilderTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    // The store counts months from 1, the narration's own list from 0, hence m - 1.
    for (int m = 1; m <= 12; ++m) narration::Names().MonthAbbreviations[m] = std::string(narration::kMonthAbbreviations[m - 1]);
    store::Teams(kOwn).Abbreviation = "RIV";
    store::Teams(kOther).Abbreviation = "LAK";
    // Same year as the one Play gives its games.
    store::Teams(kOwn).Season = 2025;
    store::Teams(kOwn).Roster[kSlot] = kNumber;
    // Game numbers start again at 1 in every test, so a box remembered from an earlier test must
    // not answer for the new BOX1.BOX.
    postgame::ForgetPlayedGameBoxes();
  }
  void TearDown() override {
    postgame::ForgetPlayedGameBoxes();
    StoreTest::TearDown();
  }

  // Appends the game to the played games and writes its box file.
  void Play(const Played& p) {
    store::GameScoreRecord score;
    store::ScheduleRecord& g = score.Game;
    // Side 1 is the visitors and side 2 the home club, so 3 - side is the opponent: 3 - 2 = 1 when
    // he plays at home.
    const int side = p.Home ? 2 : 1;
    g.VisitorTeam = p.Home ? kOther : kOwn;
    g.HomeTeam = p.Home ? kOwn : kOther;
    g.Month = static_cast<std::uint8_t>(p.Month);
    g.Day = static_cast<std::uint8_t>(p.Day);
    g.GameOfDay = static_cast<std::uint8_t>(p.GameOfDay);
    g.Year = 2025;
    g.ResultFormatYear = 2004;
    g.PlayoffMark = std::string(1, p.Kind);
    g.Runs[side] = static_cast<std::uint8_t>(p.OwnRuns);
    g.Runs[3 - side] = static_cast<std::uint8_t>(p.OtherRuns);
    store::League().GameScores.push_back(score);
    // Taken after the game is appended, so the first game is number 1 and its box becomes
    // BOX1.BOX.
    const int game = static_cast<int>(store::League().GameScores.size());

    auto box = std::make_unique<postgame::BoxScoreState>();
    postgame::BoxScoreRecord& r = box->CurrentBoxScore;
    r.Header.SideTeam[1] = static_cast<std::uint8_t>(g.VisitorTeam);
    r.Header.SideTeam[2] = static_cast<std::uint8_t>(g.HomeTeam);
    r.Header.TeamRuns[side] = static_cast<std::uint8_t>(p.OwnRuns);
    r.Header.TeamRuns[3 - side] = static_cast<std::uint8_t>(p.OtherRuns);
    r.Header.TeamHits[3 - side] = static_cast<std::uint8_t>(p.OtherHits);
    r.Header.Month = static_cast<std::uint8_t>(p.Month);
    r.Header.Day = static_cast<std::uint8_t>(p.Day);
    // Someone else of his club fills entry 1; he stands in entry 2.
    const int k = BoxEntry(side, 2);
    r.Game.PlayerNumbers[BoxEntry(side, 1)] = 102;
    r.Game.PlayerNumbers[BoxEntry(3 - side, 1)] = 4101;
    // When he is not listed, his figures still go into entry 2 but no number ties them to him, so
    // the log has to leave the game out.
    if (p.Listed) r.Game.PlayerNumbers[k] = kNumber;
    postgame::BoxStatLine& vsLeft = r.Game.Batting(k, 1);
    postgame::BoxStatLine& vsRight = r.Game.Batting(k, 2);
    // The line is split over the two halves, as the writer keeps it.
    vsLeft.AB = 1;
    vsRight.AB = static_cast<std::uint8_t>(p.Bat[0] - 1);
    // The first hit goes to the left half and the rest to the right: 4 hits become 1 and 3. A log
    // that read one half alone would miss some.
    vsLeft.H = static_cast<std::uint8_t>(p.Bat[1] > 0 ? 1 : 0);
    vsRight.H = static_cast<std::uint8_t>(p.Bat[1] - vsLeft.H);
    vsRight.Doubles = static_cast<std::uint8_t>(p.Bat[2]);
    vsRight.Triples = static_cast<std::uint8_t>(p.Bat[3]);
    vsRight.HR = static_cast<std::uint8_t>(p.Bat[4]);
    // Runs scored are kept once per entry, not by half.
    r.Game.BattingExtra[k].R = static_cast<std::uint8_t>(p.Bat[5]);
    vsRight.RBI = static_cast<std::uint8_t>(p.Bat[6]);
    vsRight.BB = static_cast<std::uint8_t>(p.Bat[7]);
    r.Game.PitchersUsedCount[side] = static_cast<std::uint8_t>(p.PitchersUsed);
    if (p.Pitched) {
      r.Game.Pitching[k].G = 1;
      r.Game.Pitching[k].Outs = static_cast<std::uint8_t>(p.Outs);
      r.Game.Pitching[k].ER = static_cast<std::uint8_t>(p.ER);
      // All runs against him count as earned in this fixture.
      r.Game.Pitching[k].R = static_cast<std::uint8_t>(p.ER);
      // Hits go in one half, walks and strikeouts in the other, so the log must look at both to
      // get his full line.
      r.Game.Against(k, 1).H = static_cast<std::uint8_t>(p.HitsAllowed);
      r.Game.Against(k, 2).BB = static_cast<std::uint8_t>(p.Walks);
      r.Game.Against(k, 2).K = static_cast<std::uint8_t>(p.K);
      r.Game.EntryPitches[k] = static_cast<std::int16_t>(p.Pitches);
      // Decisions name him by number; the slot the box keeps is another
      // player's now.
      if (p.Decision == 'W' || p.Decision == 'S') r.Header.WinningSide = static_cast<std::uint8_t>(side);
      // Slot 9 is not his roster slot 3, so the decision columns come out right only if he is
      // recognised by number.
      if (p.Decision == 'W') r.WinningPitcherNumber = kNumber, r.Header.WinningPitcherSlot = 9;
      if (p.Decision == 'S') r.SavePitcherNumber = kNumber, r.Header.SavePitcherSlot = 9;
      if (p.Decision == 'L') {
        r.LosingPitcherNumber = kNumber;
        r.Header.LosingPitcherSide = static_cast<std::uint8_t>(side);
        r.Header.LosingPitcherSlot = 9;
      }
    }
    postgame::WriteBoxFile(store::Folders().LeagueFolder / ("BOX" + std::to_string(game) + ".BOX"), *box);
  }

  // The fixture season: a cycle, a one-walk no-hitter, a tie with two
  // homers, a lone shutout in the playoffs, a game hidden by a minimum, a
  // game without him and one of two other clubs.
  void PlaySeason() {
    // Four hits less a double, a triple and a homer leave one single, which completes the cycle.
    Play({.Month = 6, .Day = 1, .Home = false, .OwnRuns = 5, .OtherRuns = 3, .Bat = {5, 4, 1, 1, 1, 2, 3, 0}});
    Play({.Month = 6, .Day = 2, .Home = true, .OwnRuns = 2, .OtherRuns = 0, .OtherHits = 0, .Bat = {3, 0, 0, 0, 0, 0, 0, 1},
          .Pitched = true, .Outs = 27, .Walks = 1, .K = 11, .Decision = 'W', .Pitches = 121});
    // Also four hits, but a double, a triple and two homers leave no single, so no cycle is noted.
    Play({.Month = 6, .Day = 3, .Home = false, .OwnRuns = 3, .OtherRuns = 3, .Bat = {4, 4, 1, 1, 2, 3, 4, 0}});
    // One at-bat and one out: few enough for a minimum of 2 at-bats or of 1 inning to hide the
    // game.
    Play({.Month = 6, .Day = 4, .Home = false, .OwnRuns = 1, .OtherRuns = 6, .Bat = {1, 0, 0, 0, 0, 0, 0, 0},
          .Pitched = true, .Outs = 1, .HitsAllowed = 4, .ER = 4, .PitchersUsed = 3, .Decision = 'L', .Pitches = 30});
    Play({.Month = 6, .Day = 5, .Home = false, .OwnRuns = 1, .OtherRuns = 2, .Listed = false});
    Play({.Month = 10, .Day = 3, .Home = true, .OwnRuns = 4, .OtherRuns = 0, .OtherHits = 3, .Kind = 'P',
          .Bat = {3, 1, 0, 0, 0, 1, 0, 0}, .Pitched = true, .Outs = 27, .HitsAllowed = 3, .K = 4, .Decision = 'W',
          .Pitches = 99});
    // Game 7, between clubs 2 and 42. It gets no box file, and its number must not turn up in his
    // logs.
    store::GameScoreRecord others;
    others.Game.VisitorTeam = 2;
    others.Game.HomeTeam = 42;
    others.Game.Month = 6;
    others.Game.Day = 1;
    store::League().GameScores.push_back(others);
  }

  // Regular keeps its default, which the tests count on to include the regular season; Playoffs is
  // ticked here so that game 6 appears too.
  static GameLogRequest Request(bool oldestFirst = false) {
    GameLogRequest r;
    r.Team = kOwn;
    r.PlayerNumber = kNumber;
    r.Slot = kSlot;
    r.Playoffs = true;
    r.OldestFirst = oldestFirst;
    return r;
  }

  // Starts below the headings in row 0 and includes hidden rows.
  static std::vector<std::string> Column(const store::GridTable& grid, int col) {
    std::vector<std::string> cells;
    for (int row = 1; row < grid.Rows(); ++row) cells.push_back(grid.Cell(row, col));
    return cells;
  }
};

// Newest first: the playoff game on top, the running columns of the top
// row are the season's sums, notes as the feats ask.
TEST_F(GameLogBuilderTest, BattingLogNewestFirst) {
  PlaySeason();
  const PlayerGameLogs logs = BuildPlayerGameLogs(Request());
  // Game 5 lacks his number and game 7 belongs to other clubs, so neither is listed.
  EXPECT_EQ(logs.BattingGames, (std::vector<int>{6, 4, 3, 2, 1}));
  EXPECT_EQ(logs.PitchingGames, (std::vector<int>{6, 4, 2}));
  const store::GridTable& bat = logs.BatGrid;
  ASSERT_EQ(bat.Rows(), 6);
  ASSERT_EQ(bat.Cols(), 27);
  EXPECT_EQ(bat.RowHeight(0), 0);
  EXPECT_EQ(bat.Cell(0, 26), "  Avg");
  EXPECT_EQ(Column(bat, 0), (std::vector<std::string>{"6", "4", "3", "2", "1"}));
  EXPECT_EQ(Column(bat, 1), (std::vector<std::string>{"P-Oct 3", "Jun 4", "Jun 3", "Jun 2", "Jun 1"}));
  EXPECT_EQ(Column(bat, 2), (std::vector<std::string>{"LAK", "LAK", "LAK", "LAK", "LAK"}));
  EXPECT_EQ(Column(bat, 3), (std::vector<std::string>{"W 4-0", " L 1-6", "W 3-3", "W 2-0", "W 5-3"}));
  // A cycle replaces the hit and homer counts, so game 1 shows no "H4"; a game without a feat
  // holds a single blank.
  EXPECT_EQ(Column(bat, 15), (std::vector<std::string>{" ", " ", " HR2 H4", " ", " Cycle"}));
  EXPECT_EQ(Column(bat, 8), (std::vector<std::string>{"", "", "", "1", ""})) << "walks blank when 0";
  // Season sums on the top row: 16 at-bats, 9 hits, 6 runs, 7 runs batted in.
  EXPECT_EQ(bat.Cell(1, 16), "16");
  EXPECT_EQ(bat.Cell(1, 17), "6");
  EXPECT_EQ(bat.Cell(1, 18), "9");
  EXPECT_EQ(bat.Cell(1, 19), "7");
  EXPECT_EQ(bat.Cell(1, 24), "3");
  // 9 hits in 16 at-bats are .5625, rounded up. Totals run from the oldest game to the newest even
  // when the newest is listed first.
  EXPECT_EQ(bat.Cell(1, 26), ".563");
  EXPECT_EQ(bat.Cell(5, 26), ".800") << "the oldest game's totals are its own";
}

TEST_F(GameLogBuilderTest, PitchingLogNotesDecisionsAndInnings) {
  PlaySeason();
  const PlayerGameLogs logs = BuildPlayerGameLogs(Request(true));
  const store::GridTable& pitch = logs.PitchGrid;
  ASSERT_EQ(pitch.Rows(), 4);
  EXPECT_EQ(Column(pitch, 1), (std::vector<std::string>{"Jun 2", "Jun 4", "Oct 3"})) << "no playoff mark";
  EXPECT_EQ(Column(pitch, 4), (std::vector<std::string>{" 9.0", " 0.1", " 9.0"}));
  EXPECT_EQ(Column(pitch, 5), (std::vector<std::string>{"121", "30", "99"})) << "his own pitch count";
  // The no-hitter stands despite the walk. Eleven strikeouts are noted, the four of the playoff
  // shutout are not.
  EXPECT_EQ(Column(pitch, 11), (std::vector<std::string>{" No-Hitter K11", " L", " Shutout H3"}));
  EXPECT_EQ(Column(pitch, 9), (std::vector<std::string>{"1", "0", "0"})) << "every count written";
  // The sums are kept in outs: 27, 28 and 55 outs give 9.0, 9.1 and 18.1.
  EXPECT_EQ(Column(pitch, 12), (std::vector<std::string>{"9.0", "9.1", "18.1"}));
  // Earned runs times 27 over outs: 4 x 27 / 28 = 3.86, then 4 x 27 / 55 = 1.96.
  EXPECT_EQ(Column(pitch, 18), (std::vector<std::string>{"0.00", "3.86", "1.96"}));
  EXPECT_EQ(Column(pitch, 19), (std::vector<std::string>{"1", "1", "2"}));
  EXPECT_EQ(Column(pitch, 20), (std::vector<std::string>{"0", "1", "1"}));
}

// A minimum hides its game: nothing of it in the running totals, but a
// pitching game's decision still counts.
TEST_F(GameLogBuilderTest, HiddenGamesAddToNoTotalButTheirDecisionsCount) {
  PlaySeason();
  GameLogRequest r = Request();
  // Game 4 falls under both minimums. Its row stays in each grid with height 0, so the row numbers
  // below do not shift.
  r.Limits.ABText = "2";
  r.Limits.IPText = "1";
  const PlayerGameLogs logs = BuildPlayerGameLogs(r);
  const store::GridTable& bat = logs.BatGrid;
  EXPECT_EQ(bat.RowHeight(2), 0) << "one at-bat";
  EXPECT_EQ(bat.RowHeight(1), store::kGridRowHeight);
  // 16 at-bats of the season less the hidden one.
  EXPECT_EQ(bat.Cell(1, 16), "15");
  EXPECT_EQ(bat.Cell(2, 16), "12") << "a hidden row shows the totals so far";
  const store::GridTable& pitch = logs.PitchGrid;
  EXPECT_EQ(pitch.RowHeight(2), 0);
  // Two games of 27 outs make 54, or 18 innings; the hidden out is missing.
  EXPECT_EQ(pitch.Cell(1, 12), "18.0");
  EXPECT_EQ(pitch.Cell(1, 15), "0") << "his four earned runs were hidden";
  EXPECT_EQ(pitch.Cell(1, 20), "1") << "the hidden loss counts";
}

TEST_F(GameLogBuilderTest, FiltersPickTheGames) {
  PlaySeason();
  struct Case {
    const char* label;
    bool regular, playoffs;
    // Months and days count from 0: month 5, day 2 is June 3, which picks game 3, and 0, 0 to 11,
    // 30 spans the whole year.
    int firstMonth, firstDay, lastMonth, lastDay;
    std::vector<int> shown;  // batting rows of height above 0, oldest first
  };
  for (const Case& c : {Case{"all", true, true, 0, 0, 11, 30, {1, 2, 3, 4, 6}},
                        Case{"regular", true, false, 0, 0, 11, 30, {1, 2, 3, 4}},
                        Case{"playoffs", false, true, 0, 0, 11, 30, {6}},
                        Case{"one day", true, true, 5, 2, 5, 2, {3}}}) {
    GameLogRequest r = Request(true);
    r.Regular = c.regular;
    r.Playoffs = c.playoffs;
    r.FirstMonth = c.firstMonth, r.FirstDay = c.firstDay, r.LastMonth = c.lastMonth, r.LastDay = c.lastDay;
    const PlayerGameLogs logs = BuildPlayerGameLogs(r);
    std::vector<int> shown;
    for (int row = 1; row < logs.BatGrid.Rows(); ++row) {
      // A game left out of the log and one kept as a hidden row count alike here.
      if (!logs.BatGrid.RowHidden(row)) shown.push_back(std::stoi(logs.BatGrid.Cell(row, 0)));
    }
    EXPECT_EQ(shown, c.shown) << c.label;
  }
  GameLogRequest none = Request();
  none.Regular = false;
  none.Playoffs = false;
  EXPECT_TRUE(BuildPlayerGameLogs(none).BattingGames.empty());
  // The name arrives padded with blanks, which are cut before the message is put together.
  EXPECT_EQ(NoGamesMessage("Smith          "), "Smith Has Not Played Any Games");
}

TEST_F(GameLogBuilderTest, NotesTable) {
  struct Case {
    Played game;
    int col;  // 15 batting notes, 11 pitching notes
    std::string note;
  };
  // Neighbouring cases differ in what decides the note: one walk turns a perfect game into a
  // no-hitter, three pitchers still share a no-hitter, and 7 hits drop the count that 3 hits show
  // after "Shutout".
  const std::vector<Case> cases{
      {{.Month = 6, .Day = 1, .Home = false, .OwnRuns = 1, .OtherRuns = 0, .Bat = {4, 4, 1, 1, 2, 0, 0, 0}}, 15, " HR2 H4"},
      {{.Month = 6, .Day = 1, .Home = false, .OwnRuns = 1, .OtherRuns = 0, .Bat = {5, 4, 1, 1, 1, 0, 8, 0}}, 15, " Cycle RBI8"},
      {{.Month = 6, .Day = 1, .Home = false, .OwnRuns = 1, .OtherRuns = 0, .OtherHits = 0, .Pitched = true, .Outs = 27},
       11, " Perfect Game"},
      {{.Month = 6, .Day = 1, .Home = false, .OwnRuns = 1, .OtherRuns = 0, .OtherHits = 0, .Pitched = true, .Outs = 27,
        .Walks = 1},
       11, " No-Hitter"},
      {{.Month = 6, .Day = 1, .Home = false, .OwnRuns = 1, .OtherRuns = 0, .OtherHits = 0, .Pitched = true, .Outs = 3,
        .PitchersUsed = 3},
       11, " No-Hitter"},
      {{.Month = 6, .Day = 1, .Home = false, .OwnRuns = 1, .OtherRuns = 0, .OtherHits = 3, .Pitched = true, .Outs = 27,
        .Decision = 'W'},
       11, " Shutout H3"},
      {{.Month = 6, .Day = 1, .Home = false, .OwnRuns = 1, .OtherRuns = 0, .OtherHits = 7, .Pitched = true, .Outs = 27,
        .Decision = 'W'},
       11, " Shutout"},
      {{.Month = 6, .Day = 1, .Home = false, .OwnRuns = 3, .OtherRuns = 2, .Pitched = true, .Outs = 3, .K = 10,
        .PitchersUsed = 2, .Decision = 'S'},
       11, " Sv K10"},
      {{.Month = 6, .Day = 1, .Home = false, .OwnRuns = 3, .OtherRuns = 2, .Pitched = true, .Outs = 2, .PitchersUsed = 2},
       11, " "},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Every case is game 1 again and rewrites BOX1.BOX, so the list is emptied and the remembered
    // box dropped before Play.
    store::League().GameScores.clear();
    postgame::ForgetPlayedGameBoxes();
    Play(cases[i].game);
    const PlayerGameLogs logs = BuildPlayerGameLogs(Request());
    const store::GridTable& grid = cases[i].col == 15 ? logs.BatGrid : logs.PitchGrid;
    ASSERT_EQ(grid.Rows(), 2) << i;
    EXPECT_EQ(grid.Cell(1, cases[i].col), cases[i].note) << i;
  }
}

TEST(LogInnings, OutsAsInnings) {
  // Whole innings are outs / 3 and the digit after the point is the remainder: 137 = 45 x 3 + 2
  // gives "45.2".
  for (const auto& [outs, text] : std::vector<std::pair<int, std::string>>{{0, "0.0"}, {1, "0.1"}, {2, "0.2"}, {7, "2.1"}, {137, "45.2"}}) {
    EXPECT_EQ(LogInnings(outs), text) << outs;
  }
}

// The report: title, empty line, headings, shown rows; each cell in the
// width its heading gives.
TEST_F(GameLogBuilderTest, ReportLinesAndWidths) {
  PlaySeason();
  GameLogRequest r = Request();
  // Hides game 4, leaving four of the five batting rows to print.
  r.Limits.ABText = "2";
  const PlayerGameLogs logs = BuildPlayerGameLogs(r);
  const std::vector<std::string> bat = GameLogReport("Rivertown - Al Smith", logs.BatGrid);
  ASSERT_EQ(bat.size(), 3u + 4u) << "the hidden row is left out";
  EXPECT_EQ(bat[0], "        Game Logs: Rivertown - Al Smith");
  EXPECT_EQ(bat[1], "");
  for (std::size_t n = 2; n < bat.size(); ++n) EXPECT_EQ(bat[n].size(), 129u) << n;
  // The first three columns take 15, 4 and 7 characters, 26 together, the left margin being part
  // of the date's 15.
  EXPECT_EQ(bat[3].substr(0, 26), "        P-Oct 3 LAK  W 4-0");

  const std::vector<std::string> pitch = GameLogReport("x", logs.PitchGrid);
  // Widths of columns 1 to 21, hence the c - 1 below; column 0, the game number, is not printed.
  const std::vector<int> widths{15, 4, 7, 6, 4, 4, 4, 4, 4, 4, 13, 6, 4, 4, 4, 4, 4, 8, 3, 3, 3};
  std::size_t at = 0;
  for (int c = 1; c <= 21; ++c) {
    const std::string heading(platform::Trimmed(logs.PitchGrid.Cell(0, c)));
    const int width = widths[static_cast<std::size_t>(c - 1)];
    EXPECT_EQ(pitch[2].substr(at, static_cast<std::size_t>(width)), store::RightJustified(heading, width)) << c;
    at += static_cast<std::size_t>(width);
  }
  // The widths add up to 112, so nothing may follow the last column.
  EXPECT_EQ(pitch[2].size(), at);
}

}  // namespace
}  // namespace zephra::season
