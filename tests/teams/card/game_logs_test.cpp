/*
 * Checks the card's batting and pitching logs against games that the tests add to the league's
 * schedule, each with its own box file in a temporary folder. Drawing the logs joins the two: the
 * schedule gives date and score, the box gives the player's line, and running totals are built
 * from those lines. The tests vary the filters, the sorting and the decisions and read whole grid
 * columns back. The short notes beside each game are tested apart, from plain facts.
 */
#include "teams/card/game_logs/game_logs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "postgame/box_file/box_file_io.h"
#include "postgame/box_file/box_score_state.h"
#include "store/state/cursors.h"
#include "store/stats/game_log_filter.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "teams/card/card_display.h"
#include "teams/card/card_state.h"
#include "teams/card/game_logs/game_log_notes.h"

namespace zephra::teams {
namespace {

constexpr int kTeam = 1;
constexpr int kOpponent = 2;
constexpr int kSlot = 5;
constexpr int kNumber = 105;
constexpr int kEntry = 3;  // his place among his side's box entries

// His club's games, each with a box written in the league folder; the card
// shows the player at side 1, slot 5.
class GameLogsTest : public test::DataTreeTest {
 protected:
  using Lines = std::function<void(postgame::BoxScoreRecord&, int entry)>;

  // Both folders point to the temporary one, because the box files are written there. The roster
  // entry ties slot 5 to number 105, by which he is found in the boxes and credited with
  // decisions. The filters start with regular games on, playoffs and missed games off, newest
  // first.
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetPlayerCard();
    store::Folders().LeagueFolder = folder_.Path();
    store::Folders().DataRoot = folder_.Path();
    for (int team : {kTeam, kOpponent}) {
      store::Teams(team).InLeague = 1;
      store::Teams(team).Season = 2019;
    }
    store::Teams(kTeam).Abbreviation = "RIV";
    store::Teams(kOpponent).Abbreviation = "LAK";
    store::Teams(kTeam).Roster[kSlot] = kNumber;
    store::Sides().SideTeam[1] = kTeam;
    store::PlayerRecord& p = store::Sides().SidePlayers(1, kSlot);
    p.PlayerId = kNumber;
    p.Team = kTeam;
    p.Pitching[2].G = 1;
    store::Cursor().CurrentSide = 1;
    store::Cursor().PlayerSlot = kSlot;
    store::SetupRecord& setup = store::Setup();
    setup.PlayerCardRegularSeason = 1;
    setup.PlayerCardPlayoffs = 0;
    setup.PlayerCardDnpGames = 0;
    setup.GameLogSortChoice = 0;
  }
  void TearDown() override {
    ResetPlayerCard();
    DataTreeTest::TearDown();
  }

  // A played game of his club at home against the opponent; `lines` fills
  // his box entry (none when it is empty: he did not play).
  int AddGame(int month, int day, int gameOfDay, char kind, int ownRuns, int theirRuns, const Lines& lines) {
    // His club is at home, so it is side 2 in the runs and in the box, and the opponent is side 1.
    store::GameScoreRecord score;
    store::ScheduleRecord& g = score.Game;
    g.VisitorTeam = kOpponent;
    g.HomeTeam = kTeam;
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.GameOfDay = static_cast<std::uint8_t>(gameOfDay);
    g.Year = 2004;
    g.Runs[1] = static_cast<std::uint8_t>(theirRuns);
    g.Runs[2] = static_cast<std::uint8_t>(ownRuns);
    g.PlayoffMark = std::string(1, kind);
    std::vector<store::GameScoreRecord>& scores = store::League().GameScores;
    scores.push_back(score);
    // Taken after the game was added, so numbering starts at 1 and follows the order of the calls;
    // the logs show this number in their last column.
    const int number = static_cast<int>(scores.size());
    g.BoxFile = "BOX" + std::to_string(number);
    // The league holds a copy of the score, so the box name has to be set there as well; `g` still
    // refers to the local one.
    scores.back().Game.BoxFile = g.BoxFile;

    auto box = std::make_unique<postgame::BoxScoreState>();
    postgame::BoxScoreRecord& r = box->CurrentBoxScore;
    r.Header.SideTeam[1] = kOpponent;
    r.Header.SideTeam[2] = kTeam;
    r.Header.TeamRuns[1] = static_cast<std::uint8_t>(theirRuns);
    r.Header.TeamRuns[2] = static_cast<std::uint8_t>(ownRuns);
    r.Game.PitchersUsedCount[2] = 2;
    const int entry = postgame::BoxEntry(2, kEntry);
    // Without lines his number is not entered in the box, and that is what makes it a game he
    // missed.
    if (lines) {
      r.Game.PlayerNumbers[entry] = kNumber;
      lines(r, entry);
    }
    postgame::WriteBoxFile(folder_.Path() / ("BOX" + std::to_string(number) + ".BOX"), *box);
    return number;
  }

  // Returns a function that AddGame runs on the new box. The figures are captured by value, since
  // it runs after this call has ended.
  static Lines Batted(int ab, int h) {
    return [ab, h](postgame::BoxScoreRecord& r, int e) {
      r.Game.BattingExtra[e].G = 1;
      r.Game.Batting(e, 2).AB = static_cast<std::uint8_t>(ab);
      r.Game.Batting(e, 2).H = static_cast<std::uint8_t>(h);
    };
  }

  // The at-bats and hits are his own at the plate, not those he allowed; a pitcher gets a batting
  // line and a pitching line from the same game.
  static Lines Pitched(int ab, int h, int outs) {
    return [=](postgame::BoxScoreRecord& r, int e) {
      Batted(ab, h)(r, e);
      r.Game.Pitching[e].G = 1;
      r.Game.Pitching[e].Outs = static_cast<std::uint8_t>(outs);
    };
  }

  // Skips the heading in row 0, so a log without games gives an empty list.
  static std::vector<std::string> Column(const char* grid, int col) {
    std::vector<std::string> cells;
    const CardGrid& g = Grid(grid);
    for (int row = 1; row < g.Rows(); ++row) cells.push_back(g.Cell(row, col));
    return cells;
  }
};

// A doubleheader on June 10 (he pitched in game 1 and only batted in game
// 2), a game he missed on June 12 and a playoff game on October 3.
class SeasonLogsTest : public GameLogsTest {
 protected:
  // The order of the calls fixes the game numbers 1 to 4 that the tests expect. Twenty outs are
  // the 6.2 innings shown in the pitching log.
  void SetUp() override {
    GameLogsTest::SetUp();
    AddGame(6, 10, 1, 'L', 5, 3, Pitched(4, 2, 20));
    AddGame(6, 10, 2, 'L', 2, 2, Batted(3, 1));
    AddGame(6, 12, 1, 'L', 1, 4, {});
    AddGame(10, 3, 1, 'P', 7, 0, Batted(5, 3));
  }
};

// Totals run in playing order even though the newest game stands on top: 4 at-bats after game 1, 4
// + 3 = 7 after game 2. The averages follow as 2 / 4 = .500 and 3 / 7 = .429.
TEST_F(SeasonLogsTest, NewestFirstPutsTheSecondGameOfADoubleheaderOnTopWithTheSeasonTotals) {
  DisplayGameLogs();
  EXPECT_EQ(Column("BatLogGrid", 28), (std::vector<std::string>{"2", "1"}));
  EXPECT_EQ(Column("BatLogGrid", 0), (std::vector<std::string>{"Jun 10", "Jun 10"}));
  EXPECT_EQ(Column("BatLogGrid", 16), (std::vector<std::string>{"7", "4"})) << "at-bats so far";
  EXPECT_EQ(Column("BatLogGrid", 18), (std::vector<std::string>{"3", "2"})) << "hits so far";
  EXPECT_EQ(Column("BatLogGrid", 27), (std::vector<std::string>{".429", ".500"}));
  EXPECT_EQ(Column("BatLogGrid", 2), (std::vector<std::string>{"W 2-2", "W 5-3"})) << "a tie reads as a win";
  EXPECT_EQ(Column("BatLogGrid", 1), (std::vector<std::string>{"LAK", "LAK"}));
  EXPECT_EQ(Column("PitchLogGrid", 23), (std::vector<std::string>{"1"})) << "game 2 he only batted";
  EXPECT_EQ(Column("PitchLogGrid", 3), (std::vector<std::string>{" 6.2"}));
  EXPECT_EQ(Grid("BatLogGrid").Heights[0], 0) << "the headings live in the strip";
  EXPECT_EQ(Grid("BatLogHeaderGrid").Cell(0, 3), "Ab");
}

TEST_F(SeasonLogsTest, OldestFirstEndsOnTheSeasonTotals) {
  store::Setup().GameLogSortChoice = 1;
  DisplayGameLogs();
  EXPECT_EQ(Column("BatLogGrid", 28), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Column("BatLogGrid", 16), (std::vector<std::string>{"4", "7"}));
}

// Each click stores the choice and draws the logs again, so DisplayGameLogs is not called here.
// With regular games off, game 4 alone is left.
TEST_F(SeasonLogsTest, ThePlayoffGameOnlyWithPlayoffs) {
  GameLogPlayoffCheckClick(true);
  EXPECT_EQ(store::Setup().PlayerCardPlayoffs, 1);
  EXPECT_EQ(Column("BatLogGrid", 0), (std::vector<std::string>{"P-Oct 3", "Jun 10", "Jun 10"}));
  GameLogRegularCheckClick(false);
  EXPECT_EQ(Column("BatLogGrid", 28), (std::vector<std::string>{"4"}));
  EXPECT_EQ(Column("BatLogGrid", 2), (std::vector<std::string>{"W 7-0"}));
}

// Row 1 is now the missed game of June 12: it has its date and score but no figures, and the
// totals in row 2 still read 7. The playoff game stays out, since its own filter is off. Game 2
// also joins the pitching log, with no decision.
TEST_F(SeasonLogsTest, DnpGamesListsEveryTeamGameWithoutFiguresWhereHeDidNotPlay) {
  GameLogDNPCheckClick(true);
  EXPECT_EQ(Column("BatLogGrid", 28), (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(Column("PitchLogGrid", 23), (std::vector<std::string>{"3", "2", "1"}));
  const CardGrid& bat = Grid("BatLogGrid");
  EXPECT_EQ(bat.Cell(1, 2), " L 1-4");
  EXPECT_EQ(bat.Cell(1, 3), "") << "no figures for the game he missed";
  EXPECT_EQ(bat.Cell(1, 14), " ");
  EXPECT_EQ(bat.Cell(2, 16), "7") << "the totals skip it";
  EXPECT_EQ(Grid("PitchLogGrid").Cell(2, 11), " ");
}

TEST_F(SeasonLogsTest, TheOpponentListMarksDatesAndTheStripsSort) {
  // A click on list entry n picks the team at index n, so entry 1 is the opponent he met and entry
  // 2 is team 3.
  PlayerCard().OpponentListTeams = {0, kOpponent, 3};
  GameLogOpponentListClick(2);
  EXPECT_EQ(Grid("BatLogGrid").Rows(), 1) << "no games against team 3";
  GameLogOpponentListClick(1);
  EXPECT_EQ(Grid("BatLogGrid").Rows(), 3);
  // By at-bats game 1 with 4 comes before game 2 with 3, the reverse of the date order, so the
  // change of order is visible.
  BatLogHeaderGridClick(3);  // at-bats, descending
  EXPECT_EQ(Column("BatLogGrid", 3), (std::vector<std::string>{"4", "3"}));
  BatLogHeaderGridClick(0);  // the date restores date order
  EXPECT_EQ(Column("BatLogGrid", 28), (std::vector<std::string>{"2", "1"}));
}

TEST_F(GameLogsTest, AGameWithoutAReadableBoxShowsItsScoreAlone) {
  AddGame(6, 10, 1, 'L', 3, 1, Batted(4, 1));
  const int missing = AddGame(6, 11, 1, 'L', 0, 2, Batted(4, 1));
  // The file is deleted after the game was added, so the schedule still names a box that cannot be
  // read. The score comes from the schedule and stays; the at-bats are empty.
  std::filesystem::remove(folder_.Path() / ("BOX" + std::to_string(missing) + ".BOX"));
  DisplayGameLogs();
  EXPECT_EQ(Column("BatLogGrid", 2), (std::vector<std::string>{" L 0-2", "W 3-1"}));
  EXPECT_EQ(Column("BatLogGrid", 16), (std::vector<std::string>{"", "4"}));
}

// Winner and saver are stored as roster slots, so they must be matched through the number in his
// club's roster and not through the slot the card happens to show.
TEST_F(GameLogsTest, DecisionsAreHisWhereverHisClubsRosterHoldsHisNumber) {
  const auto decided = [](int winSlot, int saveSlot) {
    return [=](postgame::BoxScoreRecord& r, int e) {
      Pitched(0, 0, 9)(r, e);
      r.Header.WinningSide = 2;
      r.Header.WinningPitcherSlot = static_cast<std::uint8_t>(winSlot);
      r.Header.SavePitcherSlot = static_cast<std::uint8_t>(saveSlot);
    };
  };
  // He wins the first game and saves the second; in the third the win goes to slot 9, another
  // pitcher. Newest first, that reads blank, Sv, W.
  AddGame(6, 1, 1, 'L', 4, 1, decided(kSlot, 0));
  AddGame(6, 2, 1, 'L', 4, 1, decided(9, kSlot));
  AddGame(6, 3, 1, 'L', 4, 1, decided(9, 0));
  // The card shows a copy of him in another slot, as from a leader board.
  store::Sides().SidePlayers(1, 1) = store::Sides().SidePlayers(1, kSlot);
  // The card now points to slot 1, while the decisions above name slot 5; comparing the slots
  // directly would find neither.
  store::Cursor().PlayerSlot = 1;
  DisplayGameLogs();
  EXPECT_EQ(Column("PitchLogGrid", 11), (std::vector<std::string>{" ", " Sv", " W"}));
  // The top row is the latest game, so its running totals hold the one win and the one save.
  EXPECT_EQ(Grid("PitchLogGrid").Cell(1, 20), "1");
  EXPECT_EQ(Grid("PitchLogGrid").Cell(1, 22), "1");
}

// The minimum of 2 hits hides the game with one hit by giving its row a height of 0. The row still
// exists and counts, so the total in row 1 is 1 + 3 = 4 hits.
TEST_F(GameLogsTest, RowMinimumsHideRowsButKeepThemInTheTotals) {
  AddGame(6, 10, 1, 'L', 3, 1, Batted(4, 1));
  AddGame(6, 11, 1, 'L', 3, 1, Batted(4, 3));
  store::GameLogFilter().HText = "2";
  DisplayGameLogs();
  const CardGrid& bat = Grid("BatLogGrid");
  EXPECT_GT(bat.Heights[1], 0);
  EXPECT_EQ(bat.Heights[2], 0) << "one hit is below the minimum";
  EXPECT_EQ(bat.Cell(1, 18), "4");
  store::GameLogFilter().HText = "x";
  DisplayGameLogs();
  EXPECT_GT(Grid("BatLogGrid").Heights[2], 0) << "a box that is not a number hides nothing";
}

// Only the heading row is left in both logs, and drawing them does not move the cursor from his
// slot.
TEST_F(GameLogsTest, APlayerWhoseTeamPlayedNoGamesHasEmptyLogs) {
  DisplayGameLogs();
  EXPECT_EQ(Grid("BatLogGrid").Rows(), 1);
  EXPECT_EQ(Grid("PitchLogGrid").Rows(), 1);
  EXPECT_EQ(store::Cursor().PlayerSlot, kSlot);
}

struct BattingNoteCase {
  const char* name;
  BattingGameFacts facts;
  const char* note;
};

// Singles are the hits less all extra-base hits: 4 - 1 - 1 - 1 = 1 completes the cycle, while 4 -
// 2 - 1 - 1 = 0 does not and leaves the note for four hits. Several notes follow each other in a
// fixed order, each after a blank, and a game with nothing to tell gives a single blank, not an
// empty text.
TEST(GameLogNotesTest, BattingNotes) {
  const auto facts = [](int h, int d, int t, int hr) {
    BattingGameFacts f;
    f.H = h, f.Doubles = d, f.Triples = t, f.HR = hr;
    return f;
  };
  BattingGameFacts busy = facts(2, 0, 0, 2);
  busy.GrandSlams = 2, busy.RBI = 8, busy.InsideParkHR = 1, busy.SB = 3, busy.Injured = true;
  const BattingNoteCase cases[] = {
      {"a double, a triple, a homer and a single", facts(4, 1, 1, 1), " Cycle"},
      {"no single, four hits", facts(4, 2, 1, 1), " H4"},
      {"nothing notable", facts(1, 0, 0, 0), " "},
      {"a busy day", busy, " Injured GS2 HR2 RBI8 HR-In SB3"},
  };
  for (const BattingNoteCase& c : cases) EXPECT_EQ(BattingNote(c.facts), c.note) << c.name;
}

// A shutout or no-hitter is noted for a pitcher who worked alone. The strongest feat replaces the
// others: no hits and no walks make a perfect game, and one walk turns it into a no-hitter. A
// shutout adds the hits when there are 3, but not when there are 6. With two pitchers used, the
// decision and the strikeouts make up the note.
TEST(GameLogNotesTest, PitchingNotes) {
  const auto facts = [](int otherRuns, int otherHits, int used) {
    PitchingGameFacts f;
    f.OtherRuns = otherRuns, f.OtherHits = otherHits, f.PitchersUsed = used, f.OwnRuns = 4;
    return f;
  };
  PitchingGameFacts walked = facts(0, 0, 1);
  walked.BB = 1;
  PitchingGameFacts winner = facts(2, 7, 2);
  winner.Won = true, winner.K = 11;
  PitchingGameFacts loser = facts(6, 7, 2);
  loser.Lost = true;
  const struct {
    const char* name;
    PitchingGameFacts facts;
    const char* note;
  } cases[] = {
      {"a shutout allowing 3 hits", facts(0, 3, 1), " SHO H3"},
      {"a shutout allowing 6 hits", facts(0, 6, 1), " SHO"},
      {"no hits, no walks, alone", facts(0, 0, 1), " Perfect Game"},
      {"no hits but a walk", walked, " No-Hitter"},
      {"a win with 11 strikeouts", winner, " W K11"},
      {"a loss", loser, " L"},
  };
  for (const auto& c : cases) EXPECT_EQ(PitchingNote(c.facts), c.note) << c.name;
}

}  // namespace
}  // namespace zephra::teams
