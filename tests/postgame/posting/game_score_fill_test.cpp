/*
 * Checks how a finished game becomes two results: a new played-game record returned by
 * BuildGameScore, and the schedule entry that PostScheduleResult changes in place. The fixture
 * fills the shared game, sides, teams, box and summary state that both read, so a test passes in
 * just an entry and a game number. Tests then change single fields of that state, such as the save
 * slot or the playoff flag, before they call. The helpers that write a side's record and a
 * pitcher's decision are also called directly for a playoff series.
 */
#include "postgame/posting/game_score_fill.h"

#include <gtest/gtest.h>

#include "game/state.h"
#include "postgame/state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "support/fixed_clock.h"
#include "support/fixtures/store_test.h"

namespace zephra::postgame {
namespace {

// Visitors (team 7) beat the home side (team 45); visitors' slot 3 won,
// slot 4 saved, the home side's slot 2 lost.
class GameScoreFillTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Sides().SideTeam[1] = 7;
    store::Sides().SideTeam[2] = 45;
    // One-digit wins with two-digit losses here, and the reverse for team 45, make the padding
    // visible on both sides of the dash.
    store::Teams(7).Wins = 5;
    store::Teams(7).Losses = 12;
    store::Teams(45).Wins = 40;
    store::Teams(45).Losses = 3;
    game::GameState& g = game::Game();
    g.CurrentMonth = 6;
    g.CurrentDay = 12;
    g.Records.CurrentYear = 2004;
    // 300 runs, inning 260 and the 256 home runs below do not fit a byte; cut to their low byte
    // they would read 44, 4 and 0, so a missing cap at 255 would show.
    g.Counts.TeamRuns[1] = 300;
    g.Counts.TeamRuns[2] = 4;
    g.Counts.TeamHits[1] = 12;
    g.Counts.Inning = 260;
    g.Record.WinningPitcherSide = 1;
    g.Record.WinningPitcherSlot = 3;
    g.Record.LosingPitcherSide = 2;
    g.Record.LosingPitcherSlot = 2;
    g.Counts.SavePitcherSlot = 4;
    Pitcher(1, 3, "Smith").W = 12;
    Pitcher(1, 3, "Smith").L = 5;
    Pitcher(2, 2, "Brown").L = 9;
    Pitcher(1, 4, "Jones").Sv = 23;
    Box().GameTitle = "Rivertown Pounds Lakeview 300-4 in 260";
    Summary().TeamHomeRuns[1] = 256;
    Summary().GameSummaryHitterLines(2, 3) = "Green 2-4";
    Summary().GameSummaryHitterScores(2, 3) = 7;
  }
  // Returns a reference into the side's player, so a caller can set one count at a time; a second
  // call for the same slot just writes the same name again.
  static store::PitchingStatLine& Pitcher(int side, int slot, const char* name) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    p.ShortName = name;
    return p.Pitching[2];
  }
  // Supplies the played date 03-09-2026, which is separate from the game's own June 12, 2004 held
  // in the game state.
  test::FixedClock clock_{2026, 3, 9};
};

TEST_F(GameScoreFillTest, ThePlayedGameKeepsItsEntryAndHoldsItsResult) {
  store::ScheduleRecord entry;
  entry.ManagerType[1] = "H";
  entry.ManagerType[2] = "C";
  entry.Park = 17;
  entry.GameOfDay = 2;
  entry.RainShortened = "Y";
  entry.DayNightLetter = "N";
  entry.SavePitcherText = "Old 1";
  const store::GameScoreRecord score = BuildGameScore(entry, 58);
  const store::ScheduleRecord& r = score.Game;
  EXPECT_EQ(r.ManagerType[1].Str() + r.ManagerType[2].Str(), "HC");
  EXPECT_EQ(r.Park, 17);
  EXPECT_EQ(r.RainShortened.Str(), "Y");
  EXPECT_EQ(r.DayNightLetter.Str(), "N");
  EXPECT_EQ(r.VisitorTeam, 7);
  EXPECT_EQ(r.HomeTeam, 45);
  EXPECT_EQ(r.Month, 6);
  EXPECT_EQ(r.Day, 12);
  EXPECT_EQ(r.ResultFormatYear, 2004);
  // Counts past a byte hold 255.
  EXPECT_EQ(r.Runs[1], 255);
  EXPECT_EQ(r.Runs[2], 4);
  EXPECT_EQ(r.InningsPlayed, 255);
  EXPECT_EQ(r.HomeRuns[1], 255);
  EXPECT_EQ(r.WinningPitcherText.Str(), "Smith 12-5");
  EXPECT_EQ(r.LosingPitcherText.Str(), "Brown 0-9");
  EXPECT_EQ(r.SavePitcherText.Str(), "Jones 23");
  // Wins are right-aligned in three places and losses left-aligned in three, so the blanks belong
  // to the result and Raw is compared.
  EXPECT_EQ(std::string(r.TeamRecords[1].Raw()), "  5-12 ");
  EXPECT_EQ(std::string(r.TeamRecords[2].Raw()), " 40-3  ");
  EXPECT_EQ(r.BoxFile.Str(), "BOX58");
  EXPECT_EQ(r.PlayedDate.Str(), "03-09-2026");
  EXPECT_EQ(r.Title.Str(), "Rivertown Pounds Lakeview 300-4 in 260");
  EXPECT_EQ(r.PlayoffMark.Str(), "L");
  // Outside the scheduled-games screen a game is the day's first.
  EXPECT_EQ(r.GameOfDay, 1);
  EXPECT_EQ(score.ClearedMarker, 99);
  // The record's index takes the line before the side, the reverse of the summary's (2, 3).
  EXPECT_EQ(score.LineTexts[store::LineIndex(3, 2)].Str(), "Green 2-4");
  EXPECT_EQ(score.LineValues[store::LineIndex(3, 2)], 7);

  // Without a save the played game's save text is blank.
  game::Game().Counts.SavePitcherSlot = 0;
  EXPECT_EQ(BuildGameScore(entry, 58).Game.SavePitcherText.Str(), "");
}

TEST_F(GameScoreFillTest, TheScheduleEntryIsMarkedPlayedWithItsResult) {
  store::ScheduleRecord entry;
  store::SetStatus(entry, 'U');
  entry.SavePitcherText = "Old 1";
  game::Game().Counts.SavePitcherSlot = 0;
  game::Game().Records.GameRainedOut = true;
  game::Game().Lists.GameInjuryNotes = std::string_view("Green(Jun 25)    Black(Jul 4)");
  PostScheduleResult(entry, 9);
  EXPECT_TRUE(store::HasStatus(entry, 'P'));
  EXPECT_EQ(entry.TeamRecords[1].Str(), "5-12");
  EXPECT_EQ(entry.RainShortened.Str(), "Y");
  EXPECT_EQ(entry.WinningPitcherText.Str(), "Smith 12-5");
  // BuildGameScore blanks this text when there is no save; marking the schedule entry leaves the
  // earlier text standing.
  EXPECT_EQ(entry.SavePitcherText.Str(), "Old 1");
  // The field holds 16 characters: the 13 of the first note and three of the four blanks after it,
  // so the second note is cut off.
  EXPECT_EQ(std::string(entry.InjuryNote.Raw()), "Green(Jun 25)   ");
  EXPECT_EQ(entry.BoxFile.Str(), "BOX9");
}

// In a playoff game the record is the series after this game.
TEST_F(GameScoreFillTest, APlayoffGameShowsTheSeries) {
  game::GameState& g = game::Game();
  g.PlayoffGame = true;
  g.PlayoffSeriesIndex = 3;
  store::PlayoffsRecord& b = store::League().Playoffs[store::League().CurrentBracket];
  b.SeriesTeamA[3] = 45;
  b.SeriesTeamB[3] = 7;
  b.SeriesWinsA[3] = 2;
  b.SeriesWinsB[3] = 1;
  store::Sides().SidePlayoffStats(1, 3).PlayoffPitching.W = 2;
  // The visitors are the series' team B: their stored 1 win plus this game makes 2, against 2 for
  // team A. The second call still gives 2-2, so the first did not store its sum.
  EXPECT_EQ(SideRecordText(1, true), "  2-2  ");
  EXPECT_EQ(SideRecordText(2, false), "2-2");
  // The playoff line's 2 wins are shown in place of the 12-5 set up for the regular season.
  EXPECT_EQ(DecisionText(1, 3, false), "Smith 2-0");
  EXPECT_EQ(BuildGameScore(store::ScheduleRecord{}, 1).Game.PlayoffMark.Str(), "P");
}

}  // namespace
}  // namespace zephra::postgame
