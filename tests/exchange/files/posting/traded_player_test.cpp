/*
 * Checks how a box entry is posted when no slot of the side holds its player. UpdateTradedPlayer
 * starts from the player number in the box, settles on a league record, adds the game to it and to
 * the team that played, and returns the number credited, or 0 for none. The fixture writes seven
 * small records to the league folder and fills one entry, and the tests vary the number, the
 * limits and the stored counters. Results are read back from the saved records, the team totals
 * and the box itself.
 */
#include "exchange/files/posting/traded_player.h"

#include <gtest/gtest.h>

#include <string>

#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/store_test.h"

namespace zephra::exchange::files {
namespace {

constexpr int kTeam = 5;
constexpr int kEntry = 2;

class TradedPlayerTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    Write(1, "Smith", "John", 28, 12);   // traded to team 12 after the game
    Write(2, "Jones", "Al", 30, 99);     // released
    Write(3, "Brown", "Bo", 25, 0);      // a deleted record
    Write(4, "Lee", "Ed", 27, kTeam);    // the box's number: still his old record
    Write(5, "Lee", "Ed", 27, 20);
    Write(6, "Lee", "Ed", 27, 21);
    // Same name but a year younger, so he is not a namesake to credit.
    Write(7, "Lee", "Ed", 26, 22);
    box_.Header.SideTeam[1] = kTeam;
    box_.Header.SideTeam[2] = 41;
    const int k = postgame::BoxEntry(1, kEntry);
    postgame::BoxGameLines& lines = box_.Game;
    lines.Batting(k, 2).AB = 4;
    lines.Batting(k, 2).H = 2;
    lines.Batting(k, 2).HR = 1;
    lines.BattingExtra[k].G = 1;
    lines.BattingExtra[k].R = 1;
    lines.Fielding(k, 9).G = 1;
    lines.Fielding(k, 9).TP = 2;  // the pitcher's double plays induced
    lines.EntryStolenVsCatcher[k] = 12;  // above its limit of 9
    lines.EntryPitches[k] = 80;
    lines.InjuryMonth[k] = 6;
    lines.InjuryDay[k] = 9;
  }

  static void Write(int number, const char* last, const char* first, int age, int team) {
    store::PlayerRecord p;
    p.LastName = last;
    p.FirstName = first;
    p.Age = static_cast<std::uint8_t>(age);
    p.Team = static_cast<std::int16_t>(team);
    // Starting at 100 tells a credited record, which reads 104, from an untouched one.
    p.Batting(2, 2).AB = 100;
    store::WritePlayer(number, p);
  }

  int Post(int number) {
    box_.Game.PlayerNumbers[postgame::BoxEntry(1, kEntry)] = static_cast<std::int16_t>(number);
    return UpdateTradedPlayer(store::Folders().LeagueFolder, 1, kEntry, box_, 2);
  }

  postgame::BoxScoreRecord box_;
};

TEST_F(TradedPlayerTest, TheNamesakeOfAnotherTeamIsCreditedAndTheGamesTeamAlways) {
  struct Case {
    const char* name;
    int number;
    int credited;
  };
  const Case cases[] = {
      {"traded from 5 to 12", 1, 1},
      {"released to team 99", 2, 2},
      {"a team-0 record", 3, 0},
      {"two namesakes: the lower record", 4, 5},
  };
  int teamAtBats = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(Post(c.number), c.credited) << c.name;
    // The team gets its 4 at-bats even when no player record takes them, so its total runs 4, 8,
    // 12, 16 over the cases.
    teamAtBats += 4;
    EXPECT_EQ(store::TeamBatting(store::Teams(kTeam), 2, 2).AB, teamAtBats) << c.name;
    if (c.credited == 0) continue;
    const store::PlayerRecord p = store::ReadPlayer(c.credited);
    EXPECT_EQ(p.Batting(2, 2).AB, 104) << c.name;
    EXPECT_EQ(p.Batting(2, 2).HR, 1);
    EXPECT_EQ(p.MonthlyAtBats[2], 4);
    EXPECT_EQ(p.BattingExtra[2].HitStreak, 1);
    EXPECT_EQ(p.ReturnMonth, 6);
    EXPECT_EQ(p.ReturnDay, 9);
    EXPECT_EQ(p.RecentPitchCounts[1], 80);
    EXPECT_EQ(p.Pitching[2].GIDPInduced, 2);
    EXPECT_EQ(p.Fielding(9, 2).TP, 0);
    // A steal cell above its limit counts 0, in the box too.
    EXPECT_EQ(p.StolenVsCatcher[2], 0);
    // The copy in memory has to match the record just saved.
    EXPECT_EQ(store::PlayerTables().LeaguePlayers(c.credited).Batting(2, 2).AB, 104);
  }
  EXPECT_EQ(box_.Game.EntryStolenVsCatcher[postgame::BoxEntry(1, kEntry)], 0);
  EXPECT_EQ(store::Teams(kTeam).StolenBasesAllowed[2], 0);
  EXPECT_EQ(store::ReadPlayer(6).Batting(2, 2).AB, 100);
  EXPECT_EQ(store::ReadPlayer(3).Batting(2, 2).AB, 100);
}

TEST_F(TradedPlayerTest, AnEntryOverItsLimitsIsDroppedWhole) {
  // Too many pitches reject the entry before the player or the team is changed. A steal cell over
  // its limit is milder and loses only its own value.
  box_.Game.EntryPitches[postgame::BoxEntry(1, kEntry)] = 251;
  EXPECT_EQ(Post(1), 0);
  EXPECT_EQ(store::ReadPlayer(1).Batting(2, 2).AB, 100);
  EXPECT_EQ(store::TeamBatting(store::Teams(kTeam), 2, 2).AB, 0);

  box_.Game.EntryPitches[postgame::BoxEntry(1, kEntry)] = 80;
  store::PlayerRecord full = store::ReadPlayer(1);
  // The box is within its limits again, but now the stored month count is too high, and that also
  // drops the entry for player and team alike.
  full.MonthlyAtBats[2] = 251;
  store::WritePlayer(1, full);
  // Empties the tables in memory, so that an older copy of record 1 cannot stand in for the one
  // just written.
  store::PlayerTables() = {};
  EXPECT_EQ(Post(1), 0);
  EXPECT_EQ(store::ReadPlayer(1).ReturnMonth, 0);
  EXPECT_EQ(store::TeamBatting(store::Teams(kTeam), 2, 2).AB, 0);
}

TEST_F(TradedPlayerTest, ACounterTheGameWouldTakePastItsWidthKeepsItsValue) {
  store::PlayerRecord p = store::ReadPlayer(1);
  // One more home run would take 255 past the counter's width, so it stays, while the at-bats
  // beside it still go from 100 to 104.
  p.Batting(2, 2).HR = 255;
  p.BattingExtra[2].HitStreak = 255;
  p.BattingExtra[2].LongHitStreak = 255;
  // Held to 200 first, this becomes 209 with the game's 9 runners, where 250 and 9 would make 259.
  p.Field1188[2] = 250;
  store::WritePlayer(1, p);
  box_.EntryLeftOnBase[postgame::BoxEntry(1, kEntry)] = 9;
  ASSERT_EQ(Post(1), 1);
  const store::PlayerRecord after = store::ReadPlayer(1);
  EXPECT_EQ(after.Batting(2, 2).HR, 255);
  EXPECT_EQ(after.Batting(2, 2).AB, 104);
  EXPECT_EQ(after.BattingExtra[2].HitStreak, 255);
  // Left on base is held to 200 before the game's runners are added.
  EXPECT_EQ(after.Field1188[2], 209);
}

TEST_F(TradedPlayerTest, ABoxTeamOutsideTheLeagueCreditsNothing) {
  // The player's record could take the game, but the team is checked too, and its failure stops
  // the player's credit as well.
  box_.Header.SideTeam[1] = 90;
  EXPECT_EQ(Post(1), 0);
  EXPECT_EQ(store::ReadPlayer(1).Batting(2, 2).AB, 100);
}

}  // namespace
}  // namespace zephra::exchange::files
