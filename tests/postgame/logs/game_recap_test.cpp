/*
 * Builds a finished box score by hand, has WriteGameRecap turn it into text and compares whole
 * lines. The recap draws on three sources: inning tables and notes in the box score, game lines at
 * index 3 of the player records, and the pitching decisions in the box header. It comes out as
 * half innings with their scoring notes, then hitters, then the pitchers' paragraphs. SetUp puts
 * the shared game and box into the state a recap requires, and each test fills in just what its
 * sentence needs.
 */
#include "postgame/logs/game_recap.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/state.h"
#include "postgame/state.h"
#include "support/fixtures/box_game_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::postgame {
namespace {

class GameRecapTest : public test::BoxGameTest {
 protected:
  void SetUp() override {
    BoxGameTest::SetUp();
    game::GameState& g = game::Game();
    g.GameInProgress = false;
    // A finished game and the marker 55 below are both required; without either one the recap is
    // empty.
    g.GameOver = true;
    g.Counts.TeamErrors = {};
    // Drops the fixture's player lines, which could otherwise add hitters to the recap.
    ClearGameLines();
    BoxScoreState& box = Box();
    box.CurrentBoxScore = {};
    box.CurrentBoxScoreText = {};
    box.CurrentBoxScoreText.InningTablesMarker = 55;
    box.CurrentBoxScore.Game.Inning = 9;
  }

  static std::vector<std::string> Recap() {
    ReportText out;
    WriteGameRecap(out);
    std::vector<std::string> lines;
    std::istringstream in(out.Text());
    std::string line;
    while (std::getline(in, line)) {
      // getline removes just the newline; this drops the character before it. Calling pop_back on
      // an empty string is undefined, so even a blank report line has to carry that character.
      line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines) {
      if (l == line) return true;
    }
    return false;
  }

  static void Name(int side, int slot, const char* first, const char* last) {
    Player(side, slot).FirstName = first;
    Player(side, slot).LastName = last;
  }

  // The winner is on side 1 and the loser on side 2. Slot 0 means no such pitcher, and his
  // paragraph is then left out.
  static void Decisions(int winnerSlot, int wins, int losses, int loserSlot) {
    BoxScoreState& box = Box();
    box.CurrentBoxScore.Header.WinningSide = 1;
    box.CurrentBoxScore.Header.WinningPitcherSlot = static_cast<std::uint8_t>(winnerSlot);
    box.CurrentBoxScore.Header.LosingPitcherSide = 2;
    box.CurrentBoxScore.Header.LosingPitcherSlot = static_cast<std::uint8_t>(loserSlot);
    box.CurrentBoxScoreText.WinnerWins = static_cast<std::uint8_t>(wins);
    box.CurrentBoxScoreText.WinnerLosses = static_cast<std::uint8_t>(losses);
  }
};

TEST_F(GameRecapTest, ANotableHalfInningIsToldInOneSentence) {
  struct Case {
    int batters, runs, hits, walks, errors;
    const char* line;  // nullptr: the half inning is not told
  };
  // The size of the inning is told at 7 and 8 batters but not at 3 to 5. A lone walk reads "one
  // walk", while a single hit or error takes an article. A run makes even a three-batter inning
  // worth telling; a hit and a walk without a run do not.
  const Case cases[] = {
      {8, 4, 3, 2, 1, "RIV  3rd: Sent 8 batters to the plate scoring 4 runs on 3 hits, 2 walks and an error."},
      {4, 0, 1, 2, 0, "RIV  3rd: Failed to score on a hit and 2 walks."},
      {4, 1, 0, 2, 1, "RIV  3rd: Scored 1 run on 2 walks and an error."},
      {3, 1, 0, 1, 0, "RIV  3rd: Scored 1 run on one walk."},
      {7, 0, 2, 0, 1, "RIV  3rd: Sent 7 batters to the plate Failed to score on 2 hits and an error."},
      {5, 0, 0, 0, 2, "RIV  3rd: Failed to score on 2 errors."},
      {3, 0, 1, 1, 0, nullptr},
  };
  for (const Case& c : cases) {
    BoxScoreState& box = Box();
    box.CurrentBoxScoreText.InningBatters(3, 1) = static_cast<std::uint8_t>(c.batters);
    box.CurrentBoxScore.Header.InningRuns(3, 1) = static_cast<std::uint8_t>(c.runs);
    box.CurrentBoxScoreText.InningHits(3, 1) = static_cast<std::uint8_t>(c.hits);
    box.CurrentBoxScoreText.InningWalks(3, 1) = static_cast<std::uint8_t>(c.walks);
    // Errors are filed under the side in the field, so those that help side 1 at bat stand under
    // side 2.
    box.CurrentBoxScore.InningErrors(3, 2) = static_cast<std::uint8_t>(c.errors);
    const std::vector<std::string> lines = Recap();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Recap");
    EXPECT_EQ(lines[3], c.line == nullptr ? std::string() : std::string(c.line)) << c.batters << c.runs << c.hits;
  }
}

TEST_F(GameRecapTest, AScoringNoteFollowsItsInningWithTheScore) {
  BoxScoreText& t = Box().CurrentBoxScoreText;
  t.InningBatters(5, 2) = 4;
  Box().CurrentBoxScore.Header.InningRuns(5, 2) = 1;
  t.InningHits(5, 2) = 1;
  // The note stands alone at number 7, so it has to be found by its inning and side and not by its
  // place in the list.
  t.GameNoteInnings[7] = 5;
  t.GameNoteSides[7] = 2;
  t.GameNoteSlots[7] = 3;
  t.GameNoteTexts[7] = "stole home";
  t.GameNoteKinds[7] = 1;
  t.GameNoteSideValues(7, 1) = 3;
  // Kind 1 with the sides level at 3 gives "to tie the score"; the final figures in the line are
  // these two values.
  t.GameNoteSideValues(7, 2) = 3;
  Name(2, 3, "First", "Last");
  const std::vector<std::string> lines = Recap();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[3], "LAK  5th: Scored 1 run on a hit.");
  EXPECT_EQ(lines[4], "LAK      First Last stole home to tie the score.  RIV  3 LAK 3.");
}

TEST_F(GameRecapTest, OnlyANotableHitterIsWritten) {
  Name(1, 2, "Plain", "Hitter");
  Player(1, 2).BattingExtra[3].G = 1;
  // No hits in 4 at-bats is not worth a line by itself; the next player has the same at-bats, but
  // his 4 strikeouts get him one.
  Player(1, 2).Batting(3, 2).AB = 4;
  Name(1, 3, "First", "Last");
  Player(1, 3).BattingExtra[3].G = 1;
  Player(1, 3).Batting(3, 2).AB = 4;
  Player(1, 3).Batting(3, 2).K = 4;
  Name(2, 4, "Big", "Day");
  store::PlayerRecord& big = Player(2, 4);
  big.BattingExtra[3].G = 1;
  // The two batting splits are added up: 2 + 2 at-bats and 1 + 2 hits make "3 for 4".
  big.Batting(3, 1).AB = 2;
  big.Batting(3, 1).H = 1;
  big.Batting(3, 2).AB = 2;
  big.Batting(3, 2).H = 2;
  big.Batting(3, 2).Doubles = 1;
  big.Batting(3, 2).HR = 1;
  big.Batting(3, 2).RBI = 4;
  const std::vector<std::string> lines = Recap();
  EXPECT_TRUE(Has(lines, "RIV  First Last: 4 K."));
  EXPECT_TRUE(Has(lines, "LAK  Big Day: 3 for 4, double, HR, 4 RBI."));
  // Searches for part of the name, so the player must be missing from the whole recap and not just
  // from one exact line.
  for (const std::string& line : lines) EXPECT_EQ(line.find("Plain"), std::string::npos);
}

TEST_F(GameRecapTest, TheWinnersLineNamesHisGameAndHisRecord) {
  struct Case {
    bool starter;
    int outs, hits, walks, strikeouts, wins, losses;
    const char* line;
  };
  // Innings are written as whole innings and left-over outs, so 5 outs read 1.2. The 3-out win
  // leaves out its zero counts, while the 5-out win spells them out. The record ends in an
  // exclamation mark at 5-0 and 13-4 but in a full stop at 12-4 and 2-1.
  const Case cases[] = {
      {true, 27, 0, 1, 9, 5, 0, "RIV  First Last threw a no-hitter: 1 BB, 9 K. He's 5-0 on the season!"},
      {true, 27, 0, 1, 9, 12, 4, "RIV  First Last threw a no-hitter: 1 BB, 9 K. He's 12-4 on the season."},
      {true, 27, 0, 1, 9, 13, 4, "RIV  First Last threw a no-hitter: 1 BB, 9 K. He's 13-4 on the season!"},
      {false, 3, 0, 0, 1, 2, 1, "RIV  First Last picked up the win: 1 IP, 1 K. He's 2-1 on the season."},
      {false, 5, 0, 0, 0, 2, 1,
       "RIV  First Last pitched 1.2 innings and picked up the win: 1.2 IP, 0 hits, 0 BB, 0 K. He's 2-1 on the season."},
  };
  Name(1, 1, "First", "Last");
  for (const Case& c : cases) {
    store::PlayerRecord& p = Player(1, 1);
    p.Pitching[3].GS = c.starter ? 1 : 0;
    p.Pitching[3].CG = c.starter ? 1 : 0;
    p.Pitching[3].Outs = static_cast<std::int16_t>(c.outs);
    p.Against(3, 2).H = static_cast<std::int16_t>(c.hits);
    p.Against(3, 2).BB = static_cast<std::int16_t>(c.walks);
    p.Against(3, 2).K = static_cast<std::int16_t>(c.strikeouts);
    // Loser slot 0 leaves out the losing pitcher, which makes the winner's paragraph the last line
    // of the recap.
    Decisions(1, c.wins, c.losses, 0);
    // The wording depends on random draws, so fixed ones pin the sentence; setting them up inside
    // the loop gives every case the same script.
    test::ScriptedDraws draws;
    draws.Int(10, 2).Int(10, 8);
    const std::vector<std::string> lines = Recap();
    EXPECT_EQ(lines.back(), c.line);
  }
}

// A game without decisions gets no pitcher's paragraph and draws nothing.
TEST_F(GameRecapTest, NoDecisionNoParagraph) {
  Decisions(0, 3, 3, 0);
  test::ScriptedDraws draws;
  const std::vector<std::string> lines = Recap();
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find(" win"), std::string::npos) << line;
    EXPECT_EQ(line.find(" loss"), std::string::npos) << line;
  }
}

TEST_F(GameRecapTest, ARecapNeedsTheInningTablesAndAFinishedGame) {
  Box().CurrentBoxScoreText.InningTablesMarker = 0;
  EXPECT_TRUE(Recap().empty());
  // Restores the marker so that the second empty recap can come only from the unfinished game.
  Box().CurrentBoxScoreText.InningTablesMarker = 55;
  game::Game().GameInProgress = true;
  game::Game().GameOver = false;
  EXPECT_TRUE(Recap().empty());
}

}  // namespace
}  // namespace zephra::postgame
