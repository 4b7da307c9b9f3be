/*
 * Checks the injury that may be drawn once a game has ended. Scripted draws steer
 * DrawPostGameInjury through its steps: whether the game allows an injury, which slot and side are
 * looked at, whether that player is hurt, and the kind of injury. The outcome is read from the
 * player's return date, his injury type, the game's injury notes and the history file. The
 * position named in the history and the arithmetic of the return date are also tested directly,
 * with tables of cases.
 */
#include "postgame/posting/post_game_injury.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/state.h"
#include "narration/state.h"
#include "narration/vocabulary/word_lists.h"
#include "postgame/injuries/injury_days.h"
#include "postgame/injuries/injury_history.h"
#include "store/formulas/side_injury_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/files/raw_file.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/store_test.h"

namespace zephra::postgame {
namespace {

// June 12: visitors team 7, home team 45 ("Lakeview"), whose slot 12
// (Al Green, a shortstop) batted in the game and may be hurt.
class PostGameInjuryTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    narration::NameTables& names = narration::Names();
    // The word list starts at 0 while months count from 1; positions below use the same index in
    // both tables.
    for (int m = 1; m <= 12; ++m) names.MonthAbbreviations[m] = narration::kMonthAbbreviations[m - 1];
    for (int p = 0; p <= 12; ++p) names.PositionAbbreviations[p] = narration::kPositionAbbreviations[p];
    store::League().LeagueRules.PostGameInjuries = 1;
    store::Sides().SideTeam[1] = 7;
    store::Sides().SideTeam[2] = 45;
    store::Teams(45).City = "Lakeview";
    game::Game().CurrentMonth = 6;
    game::Game().CurrentDay = 12;
    store::PlayerRecord& p = Green();
    p.Team = 45;
    p.FirstName = "Al";
    p.LastName = "Green";
    p.ShortName = "Green";
    p.Batting(3, 2).AB = 4;
    p.BattingExtra[1].G = 40;
    p.Fielding(6, 1).G = 30;
    store::InjuryTables().InjuryEligible(2, 12) = 1;
    // 13 days after June 12.
    store::InjuryTables().InjuryLengthDays(2, 12) = 13 / 1.2;
  }
  static store::PlayerRecord& Green() { return store::Sides().SidePlayers(2, 12); }
  std::filesystem::path History() const { return folder_.Path() / "BBInjuryHistory.txt"; }
};

TEST_F(PostGameInjuryTest, AHurtPlayerIsOutUntilHisReturnAndGoesIntoTheHistory) {
  test::ScriptedDraws draws;
  // The first number is the range asked for and the second the value handed back. The script
  // follows the order in which the code draws, so a draw added or moved in the code means changing
  // these lines too.
  draws.Int(3, 1).Int(30, 1);              // the game allows an injury
  draws.Int(100, 5).Int(2, 1);             // an empty slot
  draws.Int(100, 12).Int(2, 2).Int(3, 1);  // Green, hurt
  draws.Int(21, 5).Int(10, 2).Int(20, 1);  // his kind of injury
  DrawPostGameInjury();
  // Draws left over would mean that the search or the choice of injury stopped early.
  draws.ExpectAllUsed();
  EXPECT_EQ(Green().ReturnMonth, 6);
  EXPECT_EQ(Green().ReturnDay, 25);
  EXPECT_EQ(game::Game().Lists.GameInjuryNotes, std::string_view("Green(Jun 25)"));
  EXPECT_EQ(store::Sides().SidePlayers2(2, 12).InjuryType, 5);
  // SS comes from the 30 games at position 6, and the line ends with a carriage return and a line
  // feed.
  EXPECT_EQ(test::ReadRaw(History()), "Jun 12  Lakeview        Al Green SS (Jun 25)\r\n");
}

// The first candidate ends the search whether or not he is hurt; a game
// the rules keep free of injuries draws no candidate at all.
TEST_F(PostGameInjuryTest, TheSearchStopsAtTheFirstCandidateOrNeverStarts) {
  {
    test::ScriptedDraws draws;
    draws.Int(3, 1).Int(30, 1).Int(100, 12).Int(2, 2).Int(3, 2);
    DrawPostGameInjury();
  }
  store::League().LeagueRules.PostGameInjuries = 0;
  {
    test::ScriptedDraws draws;
    draws.Int(3, 1).Int(30, 30);
    DrawPostGameInjury();
  }
  EXPECT_EQ(Green().ReturnMonth, 0);
  EXPECT_EQ(store::Sides().SidePlayers2(2, 12).InjuryType, 0);
  EXPECT_FALSE(std::filesystem::exists(History()));
}

// A one-day injury sets his kind of injury but keeps him in the lineup.
TEST_F(PostGameInjuryTest, AOneDayInjuryLeavesNoReturnDate) {
  store::InjuryTables().InjuryLengthDays(2, 12) = 1;
  test::ScriptedDraws draws;
  draws.Int(3, 1).Int(30, 1).Int(100, 12).Int(2, 2).Int(3, 1);
  // The first draw of ten gives 1 here, where the earlier test had 2, and a second draw of ten
  // follows; the type is then 53, not the 4 drawn from 21.
  draws.Int(21, 4).Int(10, 1).Int(10, 3).Int(20, 1);
  DrawPostGameInjury();
  // Month 0 means no return date, so the injury type alone shows that he was hurt.
  EXPECT_EQ(Green().ReturnMonth, 0);
  EXPECT_EQ(store::Sides().SidePlayers2(2, 12).InjuryType, 53);
  EXPECT_FALSE(std::filesystem::exists(History()));
}

TEST_F(PostGameInjuryTest, TheHistoryNamesAPitcherOrHisMostPlayedPosition) {
  struct Case {
    int pitched, batted, atCatcher, atShort;
    const char* position;
  };
  // Pitching in as many games as he batted makes him a pitcher. On the 20-20 tie the catcher,
  // position 2, goes before the shortstop, position 6, and a batter with no games in the field is
  // a DH.
  const Case cases[] = {{30, 30, 0, 0, "P"}, {0, 40, 10, 30, "SS"}, {0, 40, 20, 20, "C"}, {0, 40, 0, 0, "DH"}};
  for (const Case& c : cases) {
    store::PlayerRecord p;
    p.Pitching[1].G = static_cast<std::uint8_t>(c.pitched);
    p.BattingExtra[1].G = static_cast<std::int16_t>(c.batted);
    p.Fielding(2, 1).G = static_cast<std::uint8_t>(c.atCatcher);
    p.Fielding(6, 1).G = static_cast<std::uint8_t>(c.atShort);
    EXPECT_EQ(postgame::InjuryHistoryPosition(p), c.position) << c.position;
  }
}

TEST_F(PostGameInjuryTest, TheReturnIsCountedInMonthsOfThirtyAndAHalfDays) {
  struct Case {
    int month, day, days, maximum;
    int returnMonth, returnDay, length;
  };
  // June 30 plus 5 is day 35, and 35 - 30.5 = 4.5 falls in July. December 20 plus 60 is day 80,
  // and two months taken off leave 19 while the month stays at 12. A maximum of 0 sets no limit,
  // as the first case keeps its 5 days.
  const Case cases[] = {
      {6, 30, 5, 0, 7, 4, 5},     // day 4.5 is kept as 4
      {6, 15, 0, 0, 6, 16, 0},    // never today
      {6, 31, 0, 0, 7, 1, 0},     // the 31st goes on to the 1st
      {6, 1, 20, 10, 6, 11, 10},  // the league's maximum
      {12, 20, 60, 0, 12, 19, 60},  // never past December
  };
  for (const Case& c : cases) {
    game::Game().CurrentMonth = c.month;
    game::Game().CurrentDay = c.day;
    store::League().LeagueRules.MaximumInjury = static_cast<std::uint8_t>(c.maximum);
    // Undoes the factor of 1.2, so the table can give plain days.
    store::InjuryTables().InjuryLengthDays(2, 12) = c.days / 1.2;
    // Set again for each case to show that working out the length clears a suspension, even when
    // the length is 0.
    store::Sides().SidePlayers2(2, 12).Suspended = 1;
    const postgame::InjuryLength length = postgame::CalcInjuryDays(2, 12);
    EXPECT_EQ(length.Days, c.length) << c.month << "/" << c.day;
    EXPECT_EQ(length.ReturnMonth, c.returnMonth) << c.month << "/" << c.day;
    EXPECT_EQ(length.ReturnDay, c.returnDay) << c.month << "/" << c.day;
    EXPECT_EQ(store::Sides().SidePlayers2(2, 12).Suspended, 0);
  }
}

}  // namespace
}  // namespace zephra::postgame
