/*
 * Puts a fielder at risk through the injury candidate fields of the current play, scripts the
 * random draws and calls CheckInGameInjury. An injury that goes ahead changes the player's record,
 * the lineup, the play lines, the game notes and a buffer of history lines; a refused one leaves
 * him in the field. The history travels in two steps: WriteInjuryHistory adds a line to the
 * buffer, and WritePendingInjuryHistory puts the buffer into the league's file. Draws must be
 * scripted in the order the check asks for them.
 */
#include "engine/injuries/in_game_injury.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/parts/lines/play_lines.h"
#include "postgame/injuries/injury_history.h"
#include "store/state/cursors.h"
#include "store/league/injury_history.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/injury_test.h"
#include "support/recording/recording_dialogs.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class InGameInjuryTest : public test::InjuryTest {
 protected:
  // Serves both as player slot and as fielding position, so Fielders(2, 6) holds 6 as long as he
  // is in the field.
  static constexpr int kShortstop = 6;

  // The home shortstop hurt fielding.
  void ShortstopAtRisk() {
    game::CurrentPlay& play = game::Game().Play;
    play.InjuryCandidateSide = 2;
    play.InjuryCandidateSlot = kShortstop;
    play.InjuryPosition = kShortstop;
    play.InjuryKind = "Fielding";
  }

  // The draws of an injury that goes ahead, up to the today-only test: the
  // players left, the phrase and the two wordings (" is injured").
  static void ScriptInjuryGoesAhead(test::ScriptedDraws& draws) { draws.Int(8, 1).Phrase(1).Int(3, 1).Int(3, 2); }

  // A first draw of an ordinary injury code, the ankle (1).
  static void ScriptAnkle(test::ScriptedDraws& draws) { draws.Int(21, 1).Int(10, 2).Int(20, 1); }

  std::vector<std::string> HistoryFileLines() {
    // A file that does not exist yet gives no lines, which is how a test sees that nothing has
    // been written.
    std::ifstream in(store::Folders().LeagueFolder / store::kInjuryHistoryFile, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      // Binary mode keeps a carriage return before the line feed; it is cut here so that
      // comparisons to the end of a line hold.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  store::PlayerRecord& Shortstop() { return store::Sides().SidePlayers(2, kShortstop); }
};

TEST_F(InGameInjuryTest, AHurtFielderLeavesWithHisReturnDateNotesAndHistoryLine) {
  game::GameState& g = game::Game();
  // Day 30 is the last of June, so the return date has to cross into July, month 7.
  g.CurrentDay = 30;
  store::InjuryTables().InjuryLengthDays(2, kShortstop) = 4.2;
  ShortstopAtRisk();
  {
    test::ScriptedDraws draws;
    ScriptInjuryGoesAhead(draws);
    draws.Int(100, 50);
    ScriptAnkle(draws);
    EXPECT_TRUE(CheckInGameInjury());
  }
  EXPECT_EQ(Shortstop().ReturnMonth, 7);
  EXPECT_EQ(Shortstop().ReturnDay, 4);  // 4.5 stored as 4
  EXPECT_EQ(store::Sides().SidePlayers2(2, kShortstop).InjuryType, 1);
  EXPECT_EQ(store::Sides().UsedInGame(2, kShortstop), 1);
  EXPECT_EQ(game::PlayLineText(g.Play.PlayLineCount), "Last6 is injured");
  EXPECT_EQ(g.Play.Cues.PlayInjuryMarks[g.Play.PlayLineCount], kShortstop);
  EXPECT_EQ(g.Play.InjuryBoxNote, std::string_view("S6(LAK) injured"));
  EXPECT_EQ(g.Lists.GameInjuryNotes, std::string_view("    S6 (Jul 4)"));
  EXPECT_EQ(g.Notes.GameNoteTexts[g.Notes.GameNoteCount], std::string_view("left with an injury"));
  // Zero marks an empty place: he is gone from the field and from both batting order tables, and a
  // substitute has yet to be put in.
  EXPECT_EQ(g.Counts.Fielders(2, kShortstop), 0);
  EXPECT_EQ(g.Counts.BattingOrder(2, kShortstop), 0);
  EXPECT_EQ(g.Counts.BattingOrderPosition(2, kShortstop), 0);
  ASSERT_EQ(g.Lists.GameInjuryCount, 1);

  // The line reaches the league's file when the game is posted.
  EXPECT_TRUE(HistoryFileLines().empty());
  postgame::WritePendingInjuryHistory();
  const std::vector<std::string> lines = HistoryFileLines();
  ASSERT_EQ(lines.size(), 1u);
  const std::string& line = lines[0];
  // The line has fixed columns: date at 0, team at 8 (15 wide), name and position at 24 (25 wide),
  // cause and injury at 50 (25 wide), length and return from 75. A single space stands at 23 and
  // 49, so a change in one width shifts what follows.
  EXPECT_EQ(line.substr(0, 8), "Jun 30  ");
  EXPECT_EQ(line.substr(8, 15), "Lakeview       ");
  EXPECT_EQ(line.substr(23, 1), " ");
  EXPECT_EQ(line.substr(24, 25), "First6 Last6 SS          ");
  EXPECT_EQ(line.substr(49, 1), " ");
  EXPECT_EQ(line.substr(50, 25), "Fielding-ankle           ");
  EXPECT_EQ(line.substr(75), "   5 Days  Jul 4");
  EXPECT_EQ(g.Lists.GameInjuryTexts[1], std::string_view(line));
}

// Out for the rest of the game: back today. The history line tells whether
// he had already left the game when it was written.
TEST_F(InGameInjuryTest, ATodayOnlyInjuryReturnsToday) {
  for (auto [multiGame, ending] : {std::pair{"Y", "     Temporary"}, std::pair{"N", "     Game"}}) {
    // Starts the game state afresh for the second rule setting; the notes and history line are
    // read at index 1, so the first pass must not leave its own there.
    SetUp();
    store::League().LeagueRules.MultiGameInjuries = multiGame;
    store::InjuryTables().PlayerDurability(2, kShortstop) = 10;
    store::InjuryTables().InjuryLengthDays(2, kShortstop) = 5;
    ShortstopAtRisk();
    {
      test::ScriptedDraws draws;
      ScriptInjuryGoesAhead(draws);
      draws.Int(100, 10).Int(5, 5).Int(10, 2);  // 6 days < 5 + 2
      ScriptAnkle(draws);
      EXPECT_TRUE(CheckInGameInjury());
    }
    EXPECT_EQ(game::Game().Injuries.InjuryDays, 0);
    EXPECT_EQ(Shortstop().ReturnMonth, 6) << multiGame;
    EXPECT_EQ(Shortstop().ReturnDay, 15) << multiGame;
    EXPECT_EQ(game::Game().Lists.GameInjuryNotes, std::string_view(" S6 (today only)"));
    EXPECT_EQ(game::Game().Notes.GameNoteTexts[1], std::string_view("left with a minor injury"));
    const std::string_view line = game::Game().Lists.GameInjuryTexts[1].View();
    EXPECT_EQ(line.substr(75), ending) << multiGame;
  }
}

TEST_F(InGameInjuryTest, NobodyIsHurtInAnExhibition) {
  game::GameState& g = game::Game();
  g.GameType = game::GameKind::Exhibition;
  // Set beforehand to show that the check clears it even when it answers that nobody is hurt.
  g.Records.ForcedPitchingChange = 1;
  ShortstopAtRisk();
  // The script stays empty because an exhibition is to be turned away before a draw is needed.
  test::ScriptedDraws none;
  EXPECT_FALSE(CheckInGameInjury());
  EXPECT_EQ(g.Records.ForcedPitchingChange, 0);
  EXPECT_EQ(g.Counts.Fielders(2, kShortstop), kShortstop);
  EXPECT_EQ(g.Play.PlayLineCount, 0);
}

TEST_F(InGameInjuryTest, ASideThatCouldNotReplaceHimKeepsHim) {
  struct Case {
    const char* what;
    int position;
    void (*setUp)(test::ScriptedDraws&);
  };
  for (const Case& c : {
           Case{"too few players left", kShortstop, [](test::ScriptedDraws&) { manager::Roster().AvailablePlayerCount = 16; }},
           Case{"no reliever left", 1,
                [](test::ScriptedDraws&) {
                  // With no pitches left in the whole range of reliever slots, there is nobody to
                  // take over from a hurt pitcher, position 1.
                  for (int slot = kFirstReliever; slot <= kLastReliever; ++slot) {
                    store::FatigueTables().EstimatedPitchCount(2, slot) = 0;
                  }
                }},
           // A catcher of the real team whose only other catcher is on the
           // bench; the bench counts him with two draws.
           Case{"the last two catchers", 2,
                [](test::ScriptedDraws& draws) {
                  store::Teams(kHome).HomePark = 1;
                  // Five games at position 2 make this player count as a catcher.
                  store::Sides().SidePlayers(2, kFirstReliever).Fielding(2, 1).G = 5;
                  draws.Int(4, 1).Int(3, 3);
                }},
       }) {
    SetUp();
    game::GameState& g = game::Game();
    g.Records.ForcedPitchingChange = 1;
    ShortstopAtRisk();
    g.Play.InjuryCandidateSlot = g.Play.InjuryPosition = c.position;
    test::ScriptedDraws draws;
    // The case queues its draws before the Int(8, 8) below, since the count of catchers on the
    // bench uses its two draws first.
    c.setUp(draws);
    draws.Int(8, 8);
    EXPECT_FALSE(CheckInGameInjury()) << c.what;
    EXPECT_EQ(g.Records.ForcedPitchingChange, 0) << c.what;
    EXPECT_EQ(g.Counts.Fielders(2, c.position), c.position) << c.what;
  }
}

// A full buffer of history lines is written out at once; none is lost.
TEST_F(InGameInjuryTest, HistoryLinesNeverOverflowTheirBuffer) {
  store::Cursor().CurrentSide = 2;
  store::Cursor().PlayerSlot = kShortstop;
  game::Game().Play.InjuryKind = "Fielding";
  game::Game().Play.CurrentInjuryType = 1;
  // Runs one time more than the buffer holds. The last call finds it full, so the full load goes
  // to the file and the new line stays pending until the flush below brings the file to capacity +
  // 1. The game's own list stops at its separate capacity instead.
  for (int k = 0; k <= game::kPendingHistoryCapacity; ++k) postgame::WriteInjuryHistory();
  EXPECT_EQ(HistoryFileLines().size(), static_cast<std::size_t>(game::kPendingHistoryCapacity));
  EXPECT_EQ(game::Game().Lists.GameInjuryCount, game::kGameInjuryLineCapacity);
  postgame::WritePendingInjuryHistory();
  EXPECT_EQ(HistoryFileLines().size(), static_cast<std::size_t>(game::kPendingHistoryCapacity + 1));
}

// A history that cannot be written is told, not lost in silence.
TEST_F(InGameInjuryTest, AnUnwritableHistoryIsTold) {
  test::RecordingDialogs dialogs;
  store::Folders().LeagueFolder = folder_.Path() / "missing";
  store::Cursor().CurrentSide = 2;
  store::Cursor().PlayerSlot = kShortstop;
  game::Game().Play.InjuryKind = "Fielding";
  game::Game().Play.CurrentInjuryType = 1;
  postgame::WriteInjuryHistory();
  // The folder does not exist, so this write fails and brings up the one dialog. The buffer is
  // emptied all the same, so the lines are not kept for another try.
  postgame::WritePendingInjuryHistory();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "Injury History");
  EXPECT_EQ(game::Game().Injuries.PendingHistoryCount, 0);
}

}  // namespace
}  // namespace zephra::engine
