/*
 * Checks the announcer's opening before the first pitch: greeting, teams, starters, streaks,
 * playoff standing, career milestones and weather. The fixture fixes the cities, the park, the
 * weather and the phrases, so the expected text depends only on the records a test adds and on its
 * scripted draws. ColorGameStartComments writes all lines in one call, and tests compare either
 * the whole list or single positions. Positions shift with the kind of game, because the greeting
 * differs in length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/pre_pitch/inning_start.h"
#include "narration/vocabulary/report_names.h"
#include "pre_pitch_test.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/career_records.h"

namespace zephra::narration {
namespace {

using test::ScriptedDraws;

// The visitors of Rivertown (Vic Visitor on the mound) at Lakeport's Harbor
// Park, 72 degrees and calm; both starters' names and the phrases of their
// introductions are fixed.
class GameStartCommentsTest : public test::PrePitchTest {
 protected:
  void SetUp() override {
    PrePitchTest::SetUp();
    LoadReportNames();
    store::Setup().StartOfGameComments = 1;
    store::Teams(kVisitors).City = "Rivertown";
    store::Teams(kHome).City = "Lakeport";
    store::Ballparks().CurrentPark = 5;
    store::Parks(5).ParkName = "Harbor Park";
    Player(1, kPitcher).FirstName = "Vic";
    Player(1, kPitcher).LastName = "Visitor";
    SetPhrase(151, "takes the mound for");
    SetPhrase(152, "making his first start of the year");
    game::Game().Weather.Temperature = 72;
    game::Game().Weather.Precipitation = std::string_view("None");
  }
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int line = 1; line <= LineCount(); ++line) lines.push_back(Line(line));
    return lines;
  }
  static void Record(int team, int wins, int losses) {
    store::Teams(team).Wins = static_cast<std::int16_t>(wins);
    store::Teams(team).Losses = static_cast<std::int16_t>(losses);
  }
  // A starter of 10 starts, 5 and 3, 30 earned runs in 90 innings.
  static void StarterSeason(int side) {
    store::PitchingStatLine& season = Player(side, kPitcher).Pitching[2];
    season.GS = 10;
    season.W = 5;
    season.L = 3;
    season.ER = 30;
    // Innings are kept as outs: 270 / 3 = 90. The earned run average is then 30 * 9 / 90 = 3.00,
    // as the exhibition test expects.
    season.Outs = 270;
  }
  // The draws of a game without delays, the visitors' starter introduced by
  // his phrase and the home starter "opposed by".
  static void Opening(ScriptedDraws& draws) { draws.Int(5000, 2).Int(2000, 2).Phrase(1).Int(10, 5); }
};

TEST_F(GameStartCommentsTest, OpeningDayIntroducesTheStartersOnlyAndAnExhibitionGivesTheirLines) {
  StarterSeason(2);
  {
    ScriptedDraws draws;
    // A draw of 10 comes before the shared opening draws here; a playoff game does not make it.
    draws.Int(10, 4);
    Opening(draws);
    ColorGameStartComments();
  }
  // The home starter already has ten starts on record, but on opening day his figures are left
  // out.
  const std::vector<std::string> opening = {"Welcome to opening day!",
                                            "at Harbor Park",
                                            "for today's game between Rivertown and Lakeport",
                                            "Vic Visitor takes the mound for Rivertown",
                                            "opposed by Hank Hurler for Lakeport",
                                            "it's 72 degrees",
                                            "",
                                            "..."};
  EXPECT_EQ(Lines(), opening);

  game::Game().Play.PlayLineCount = 0;
  game::Game().GameType = game::GameKind::Exhibition;
  {
    ScriptedDraws draws;
    // Differs from Opening by the draw between the phrase and "opposed by". It goes with the extra
    // line about the visitors' starter, who has no starts on record. The home starter's figures
    // are told without draws of their own.
    draws.Int(10, 1).Int(5000, 2).Int(2000, 2).Phrase(1).Int(10, 1).Int(10, 5);
    ColorGameStartComments();
  }
  const std::vector<std::string> exhibition = {"Welcome to Harbor Park",
                                               "where Rivertown will take on Lakeport",
                                               "Vic Visitor takes the mound for Rivertown",
                                               "making his first start",
                                               "opposed by Hank Hurler for Lakeport",
                                               "he's made 10 starts on the year",
                                               "and is 5 and 3",
                                               "with an ERA of 3.00",
                                               "his 1st start against Rivertown",
                                               "it's 72 degrees",
                                               "",
                                               "..."};
  EXPECT_EQ(Lines(), exhibition);
}

TEST_F(GameStartCommentsTest, APlayoffGameTellsTheRoundAndTheSeriesStanding) {
  game::GameState& g = game::Game();
  g.PlayoffGame = true;
  g.PlayoffRound = 1;
  g.PlayoffSeriesIndex = 3;
  store::PlayoffsRecord& bracket = store::League().Playoffs[store::League().CurrentBracket];
  // Side A is the home team here, so winsA counts for Lakeport and winsB for Rivertown. Slot 3
  // must match PlayoffSeriesIndex above.
  bracket.SeriesTeamA[3] = kHome;
  bracket.SeriesTeamB[3] = kVisitors;
  struct Case {
    int winsA, winsB;
    const char* game;
    const char* standing;
  };
  // The game number is the sum of both sides' wins plus one: 1 + 3 + 1 = 5. The first game is
  // spelled out, later ones use digits. The standing names whichever side leads, with its wins
  // first.
  const Case cases[] = {{0, 0, "for game one of this first round series", nullptr},
                        {1, 0, "for game 2 of this first round series", "Lakeport leads 1 game to 0"},
                        {1, 3, "for game 5 of this first round series", "Rivertown leads 3 games to 1"}};
  for (const Case& k : cases) {
    g.Play.PlayLineCount = 0;
    bracket.SeriesWinsA[3] = static_cast<std::uint8_t>(k.winsA);
    bracket.SeriesWinsB[3] = static_cast<std::uint8_t>(k.winsB);
    {
      ScriptedDraws draws;
      Opening(draws);
      ColorGameStartComments();
    }
    EXPECT_EQ(Line(1), "Welcome to Harbor Park");
    EXPECT_EQ(Line(2), k.game);
    EXPECT_EQ(Line(3), "between Rivertown and Lakeport");
    EXPECT_EQ(Line(4), k.standing != nullptr ? k.standing : "Vic Visitor takes the mound for Rivertown");
  }
}

TEST_F(GameStartCommentsTest, AStreakOfFiveIsToldAndFourIsNot) {
  Record(kVisitors, 10, 10);
  Record(kHome, 10, 10);
  StarterSeason(1);
  StarterSeason(2);
  struct Case {
    int streak;
    const char* line;
  };
  // The sign carries the direction, positive for wins and negative for losses; the text shows the
  // size without it.
  const Case cases[] = {{5, "Rivertown has won 5 straight"},
                        {-5, "Rivertown has lost 5 straight"},
                        {4, "Vic Visitor takes the mound for Rivertown"}};
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    store::Teams(kVisitors).Streak = static_cast<std::int16_t>(k.streak);
    {
      ScriptedDraws draws;
      draws.Int(10, 4);
      Opening(draws);
      ColorGameStartComments();
    }
    EXPECT_EQ(Line(3), k.line);
  }
}

TEST_F(GameStartCommentsTest, ACareerWinAtAHundredOrFiftyIsWatchedWithAnEmptyLineAfter) {
  Record(kVisitors, 10, 10);
  Record(kHome, 10, 10);
  StarterSeason(1);
  StarterSeason(2);
  store::League().LeagueRules.DisplayCareerStats = 1;
  // Ties the home starter to entry 7 of the career table, which needs eight entries to hold it.
  Player(2, kPitcher).PlayerId = 7;
  store::CareerTotals().resize(8);
  struct Case {
    int careerWins;
    bool watched;
  };
  // Five wins this season: the next win is career win careerWins + 6.
  const Case cases[] = {{44, true}, {144, true}, {194, true}, {114, false}, {2, false}};
  // 44 leads to win 50, 144 to 150 and 194 to 200, which are watched; 114 leads to 120 and 2 to 8,
  // which are not.
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    store::CareerTotals()[7].Wins = k.careerWins;
    {
      ScriptedDraws draws;
      draws.Int(10, 4);
      Opening(draws);
      ColorGameStartComments();
    }
    const std::vector<std::string> lines = Lines();
    const std::string wanted = "looking for career win number " + std::to_string(k.careerWins + 6);
    // The line is searched for by its text, since its position depends on what was said before it.
    // The line after it is read only when the search succeeds, as there is nothing to look at past
    // the end.
    const auto found = std::find(lines.begin(), lines.end(), wanted);
    EXPECT_EQ(found != lines.end(), k.watched) << k.careerWins;
    if (found != lines.end()) {
      EXPECT_EQ(*(found + 1), "");
    }
  }
}

TEST_F(GameStartCommentsTest, TheOpeningStopsAtTheEndOfTheBufferAndLeavesEarlierLinesAlone) {
  // Leaves room for exactly three more lines. The opening is longer, so its first three lines fill
  // the buffer and the rest must be dropped without touching the line already there.
  game::OpenPlayLinesTo(game::kPlayLineCapacity - 3);
  game::WritePlayLine(game::kPlayLineCapacity - 3, {"the last line before"});
  {
    ScriptedDraws draws;
    // The script is the full one of an opening day, including the draws for starters whose lines
    // no longer fit.
    draws.Int(10, 4);
    Opening(draws);
    ColorGameStartComments();
  }
  EXPECT_EQ(LineCount(), game::kPlayLineCapacity);
  EXPECT_EQ(Line(game::kPlayLineCapacity - 3), "the last line before");
  EXPECT_EQ(Line(game::kPlayLineCapacity - 2), "Welcome to opening day!");
  EXPECT_EQ(Line(game::kPlayLineCapacity), "for today's game between Rivertown and Lakeport");
}

TEST_F(GameStartCommentsTest, NothingIsSaidWithTheOpeningTurnedOff) {
  // The fixture turns the opening on, so this test has to switch it off. Even the greeting and the
  // weather are then left out.
  store::Setup().StartOfGameComments = 0;
  ColorGameStartComments();
  EXPECT_EQ(LineCount(), 0);
}

}  // namespace
}  // namespace zephra::narration
