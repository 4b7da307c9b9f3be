/*
 * Checks how the entries of one side's box score are added to the stored records of its players. A
 * test fills a box, its text part and the game's settings, calls CreditSidePlayers, then compares
 * the side store and the returned SideCredits, which tell the slot found for an entry and which
 * entries were refused, implausible or left for the traded-player step. Most tests are tables of
 * arrange and check pairs that Run puts through the same post after a fresh Base. Regular games go
 * to the running totals and the game lines, playoff games to a separate playoff record.
 */
#include "exchange/files/posting/player_credits.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"

namespace zephra::exchange::files {
namespace {

constexpr int kTeam = 5;
constexpr int kOpponent = 41;
constexpr int kSlot = 3;
constexpr int kNumber = 40;
constexpr int kEntry = 2;
constexpr int kK = kEntry;  // side 1: the box entry of the tables is the side's entry

// The members are public because the case lambdas reach them through a reference to this base
// class. Protected access from the derived test classes would not allow that.
class PlayerCreditsTest : public test::StoreTest {
 public:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    Base();
  }

  // A fresh game: the player of slot 3 in entry 2 of the visitors' box.
  void Base() {
    // Runs before every table case, so the inputs and the stored records are both emptied. Totals
    // left by one case would otherwise be added to the next.
    box_ = {};
    text_ = {};
    game_ = {};
    game_.League = folder_.Path();
    P() = {};
    P2() = {};
    P3() = {};
    Playoff() = {};
    store::Sides().SideTeam[1] = kTeam;
    // An entry finds its player through the roster: number 40 in the box matches the roster cell
    // of slot 3.
    store::Teams(kTeam).Roster[kSlot] = kNumber;
    P().Team = kTeam;
    box_.Header.SideTeam[1] = kTeam;
    box_.Header.SideTeam[2] = kOpponent;
    box_.Game.PlayerNumbers[kK] = kNumber;
    box_.Game.BattingExtra[kK].G = 1;
    game_.WinningSide = 1;
    game_.LosingSide = 2;
    // Monthly cells follow this index, so the at-bats of this game are expected in
    // MonthlyAtBats[2].
    game_.SeasonMonthIndex = 2;
  }

  static store::PlayerRecord& P() { return store::Sides().SidePlayers(1, kSlot); }
  static store::PlayerRecord2& P2() { return store::Sides().SidePlayers2(1, kSlot); }
  static store::PlayerRecord3& P3() { return store::Sides().SidePlayers3(1, kSlot); }
  static store::PlayoffStatsRecord& Playoff() { return store::Sides().SidePlayoffStats(1, kSlot); }
  postgame::BoxStatLine& Bat(int hand) { return box_.Game.Batting(kK, hand); }
  postgame::BoxStatLine& Against(int hand) { return box_.Game.Against(kK, hand); }

  // The entry as the side's only pitcher, a complete game of 27 outs.
  void OnlyPitcher() {
    box_.Game.PitchersUsedCount[1] = 1;
    box_.Game.PitchersUsed(1, 1) = kSlot;
    box_.Game.Pitching[kK].G = 1;
    box_.Game.Pitching[kK].Outs = 27;
    // With no hit, walk or error, 27 outs take 27 at-bats. A case that wants a lesser game adds
    // only the hit or walk.
    Against(2).AB = 27;
  }

  SideCredits Post() { return CreditSidePlayers(1, box_, text_, game_); }

  postgame::BoxScoreRecord box_;
  postgame::BoxScoreText text_;
  CreditGame game_;
};

// The arrange step starts from the state Base leaves, so it sets only what differs. The check step
// gets the returned credits and reads the stored records through the static accessors.
struct Case {
  const char* name;
  std::function<void(PlayerCreditsTest&)> arrange;
  std::function<void(PlayerCreditsTest&, const SideCredits&)> check;
};

class PlayerCreditsCases : public PlayerCreditsTest {
 protected:
  void Run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      // Attaches the case's name to failures raised inside its lambdas.
      SCOPED_TRACE(c.name);
      Base();
      c.arrange(*this);
      const SideCredits result = Post();
      c.check(*this, result);
    }
  }
};

// In the players' lines index 2 is the running total and index 3 the latest game alone, so one is
// added to and the other overwritten. The second index of a batting line is the split.
TEST_F(PlayerCreditsCases, RegularGameCredits) {
  Run({
      {"two hits in two splits: replay and game lines, streak, two-hit game",
       [](PlayerCreditsTest& t) {
         // One hit in each split makes two for the game, which is what the two-hit count and the
         // streak go by. The single home run is not enough for a multi-homer game.
         t.Bat(1) = {.AB = 2, .HR = 1, .H = 1, .BB = 1};
         t.Bat(2) = {.AB = 2, .H = 1};
         P().Batting(2, 1).AB = 50;
         P().Batting(3, 1).IBB = 7;  // not rebuilt
         P().BattingExtra[2].HitStreak = 4;
         P().BattingExtra[2].LongHitStreak = 4;
       },
       [](PlayerCreditsTest&, const SideCredits& r) {
         EXPECT_EQ(r.EntrySlot[kEntry], kSlot);
         EXPECT_TRUE(r.Appeared[kSlot]);
         // The 50 stored before plus the 2 of this split; the game line below holds just the 2.
         EXPECT_EQ(P().Batting(2, 1).AB, 52);
         EXPECT_EQ(P().Batting(2, 1).H, 1);
         EXPECT_EQ(P().Batting(2, 1).HR, 1);
         EXPECT_EQ(P().Batting(2, 1).BB, 1);
         EXPECT_EQ(P().Batting(2, 2).AB, 2);
         EXPECT_EQ(P().Batting(2, 2).H, 1);
         EXPECT_EQ(P().Batting(3, 1).AB, 2);
         EXPECT_EQ(P().Batting(3, 1).HR, 1);
         EXPECT_EQ(P().Batting(3, 2).H, 1);
         EXPECT_EQ(P().Batting(3, 1).IBB, 7);
         EXPECT_EQ(P().BattingExtra[2].HitStreak, 5);
         EXPECT_EQ(P().BattingExtra[2].LongHitStreak, 5);
         EXPECT_EQ(P2().MultiHitGames[2], 1);
         EXPECT_EQ(P2().MultiHRGames[2], 0);
         // Both splits together: 2 and 2.
         EXPECT_EQ(P().MonthlyAtBats[2], 4);
       }},
      {"single, double, triple and home run: a cycle",
       [](PlayerCreditsTest& t) { t.Bat(1) = {.AB = 4, .HR = 1, .Triples = 1, .Doubles = 1, .H = 4}; },
       [](PlayerCreditsTest&, const SideCredits&) {
         // Singles are what remains of the hits: 4 less one home run, one triple and one double
         // leaves 1.
         EXPECT_EQ(P2().Cycles, 1);
         EXPECT_EQ(P2().MultiHitGames[4], 1);
       }},
      {"double, triple and two home runs: no cycle",
       [](PlayerCreditsTest& t) {
         // Over both splits the 4 hits are two home runs, a triple and a double, so 4 less 4
         // leaves no single.
         t.Bat(1) = {.AB = 2, .HR = 1, .Triples = 1, .H = 2};
         t.Bat(2) = {.AB = 2, .HR = 1, .Doubles = 1, .H = 2};
       },
       [](PlayerCreditsTest&, const SideCredits&) {
         EXPECT_EQ(P2().Cycles, 0);
         EXPECT_EQ(P2().MultiHRGames[2], 1);
       }},
      {"31 at-bats in a split: not credited, reported, still appeared",
       [](PlayerCreditsTest& t) {
         t.Bat(2) = {.AB = 31, .H = 3};
         P().BattingExtra[2].HitStreak = 4;
       },
       [](PlayerCreditsTest&, const SideCredits& r) {
         // One bad split drops the whole entry. The games count stays at 0 and the streak at 4,
         // although the line shows three hits.
         EXPECT_EQ(r.Implausible, std::vector<int>{kEntry});
         EXPECT_TRUE(r.Appeared[kSlot]);
         EXPECT_EQ(P().Batting(2, 2).AB, 0);
         EXPECT_EQ(P().BattingExtra[2].G, 0);
         EXPECT_EQ(P().BattingExtra[2].HitStreak, 4);
       }},
      {"only pitcher, no hit, walk or error: no-hitter and perfect game",
       [](PlayerCreditsTest& t) { t.OnlyPitcher(); },
       [](PlayerCreditsTest&, const SideCredits&) {
         EXPECT_EQ(P2().NoHitters, 1);
         EXPECT_EQ(P2().PerfectGames, 1);
         EXPECT_EQ(P2().SplitOuts[1], 27);  // road
         EXPECT_EQ(P2().SplitOuts[3], 27);  // first pitcher used
         EXPECT_EQ(P().Pitching[2].Outs, 27);
         EXPECT_EQ(P2().MonthGames[2], 1);
       }},
      {"the same with one walk: no-hitter only",
       [](PlayerCreditsTest& t) {
         t.OnlyPitcher();
         // A walk puts a batter on base without a hit, so it costs only the perfect game.
         t.Against(1).BB = 1;
       },
       [](PlayerCreditsTest&, const SideCredits&) {
         EXPECT_EQ(P2().NoHitters, 1);
         EXPECT_EQ(P2().PerfectGames, 0);
       }},
      {"one hit by the other side: a one-hitter",
       [](PlayerCreditsTest& t) {
         t.OnlyPitcher();
         // The choice between a no-hitter and a one-hitter rests on the header's hit total for the
         // other side. The pitcher's own line still shows no hit here.
         t.box_.Header.TeamHits[2] = 1;
       },
       [](PlayerCreditsTest&, const SideCredits&) {
         EXPECT_EQ(P2().NoHitters, 0);
         EXPECT_EQ(P2().OneHitters, 1);
       }},
      {"cell 5: triple plays at 1..8, the pitcher's double plays induced at 9",
       [](PlayerCreditsTest& t) {
         t.box_.Game.Fielding(kK, 6).TP = 1;
         t.box_.Game.Fielding(kK, 9).TP = 2;
       },
       [](PlayerCreditsTest&, const SideCredits&) {
         EXPECT_EQ(P().Fielding(6, 2).TP, 1);
         EXPECT_EQ(P().Fielding(9, 2).TP, 0);
         EXPECT_EQ(P().Pitching[2].GIDPInduced, 2);
       }},
      {"cells above their limits credit 0 and stay 0 in the box",
       [](PlayerCreditsTest& t) {
         // Each cell is tested by itself: the 4 inherited runners are dropped while the 2 who
         // scored are still credited.
         t.text_.InheritedRunners[kK] = 4;
         t.text_.InheritedRunnersScored[kK] = 2;
         t.box_.EntryLeftOnBase[kK] = 51;
         t.box_.Game.EntryStolenVsCatcher[kK] = 10;
         t.box_.Game.GameEventCounters(kK, 3) = 4;  // steals of home, limit 3
       },
       [](PlayerCreditsTest& t, const SideCredits&) {
         EXPECT_EQ(P2().InheritedRunners[2], 0);
         EXPECT_EQ(P2().InheritedRunnersScored[2], 2);
         // The value is cleared in the box and text too, so a later step reading the same game
         // cannot count it after all.
         EXPECT_EQ(t.text_.InheritedRunners[kK], 0);
         EXPECT_EQ(t.box_.EntryLeftOnBase[kK], 0);
         EXPECT_EQ(t.box_.Game.EntryStolenVsCatcher[kK], 0);
         EXPECT_EQ(P().StealsOfHome, 0);
       }},
      {"opponent 41: old and current per-opponent tables",
       [](PlayerCreditsTest& t) { t.Bat(1) = {.AB = 3, .H = 1}; },
       [](PlayerCreditsTest&, const SideCredits&) {
         EXPECT_EQ(P2().OpponentTablesOld.OppAB[kOpponent], 3);
         EXPECT_EQ(P3().OppAB[kOpponent], 3);
         EXPECT_EQ(P3().OppGames[kOpponent], 1);
       }},
      {"opponent 205: no old table, current entry 85",
       [](PlayerCreditsTest& t) {
         // The old table is checked over entries 1 to 80, which a number like 205 cannot index, so
         // only the current table takes the game.
         t.box_.Header.SideTeam[2] = 205;
         t.Bat(1) = {.AB = 3, .H = 1};
       },
       [](PlayerCreditsTest&, const SideCredits&) {
         for (int i = 1; i <= 80; ++i) EXPECT_EQ(P2().OpponentTablesOld.OppAB[i], 0);
         EXPECT_EQ(P3().OppAB[85], 3);
         EXPECT_EQ(P3().OppH[85], 1);
       }},
      {"starters, balls, MVP and pickoffs",
       [](PlayerCreditsTest& t) {
         t.text_.PositionSlotsMarker = 123;
         t.text_.PositionSlots(2, 1) = kSlot;
         // Position 2 gives a start in the field, while 10 is the designated hitter and goes to
         // DHStarts.
         t.text_.PositionSlots(10, 1) = kSlot;
         t.box_.Game.PitchersUsedCount[1] = 2;
         t.box_.Game.PitchersUsed(2, 1) = kSlot;
         // Balls thrown are stored by order of use, not by slot. The player is the second pitcher
         // used, so his 30 sit at place 2.
         t.box_.PitcherBallsThrown(2, 1) = 30;
         t.box_.GameMvpSlot = kSlot;
         t.box_.GameWinningRbiSlot = 101;  // not a slot: no credit
         t.text_.PickoffMarker = 1;
         t.text_.PitcherPickoffs(kSlot, 1) = 2;
         t.text_.CatcherPickoffs(kSlot, 1) = 10;
         // An old value in the game line shows that the line is rewritten even when the new cell
         // is over its limit: it ends at 0, neither 5 nor 10.
         P2().CatcherPickoffs[3] = 5;
       },
       [](PlayerCreditsTest&, const SideCredits&) {
         EXPECT_EQ(P().Fielding(2, 2).GS, 1);
         EXPECT_EQ(P2().DHStarts[2], 1);
         EXPECT_EQ(P2().Strikes, 30);
         EXPECT_EQ(P().GameMVPs, 1);
         EXPECT_EQ(P().Pitching[2].Pickoffs, 2);
         EXPECT_EQ(P2().CatcherPickoffs[3], 0);
         EXPECT_EQ(P2().CatcherPickoffs[2], 0);
       }},
  });
}

TEST_F(PlayerCreditsCases, PlayoffGameCredits) {
  Run({
      {"a playoff game changes no replay line",
       [](PlayerCreditsTest& t) {
         // This flag alone redirects the posting. The line is otherwise a full no-hitter with
         // batting, yet the totals, the game line, the no-hitter count and the opponent table all
         // stay as they were.
         t.game_.Playoff = true;
         t.Bat(1) = {.AB = 4, .HR = 1, .H = 2};
         t.OnlyPitcher();
         P().Batting(2, 1).AB = 50;
       },
       [](PlayerCreditsTest&, const SideCredits&) {
         EXPECT_EQ(P().Batting(2, 1).AB, 50);
         EXPECT_EQ(P().Batting(3, 1).AB, 0);
         EXPECT_EQ(P2().NoHitters, 0);
         EXPECT_EQ(P3().OppAB[kOpponent], 0);
         EXPECT_EQ(Playoff().PlayoffBatting[1].AB, 4);
         EXPECT_EQ(Playoff().PlayoffBatting[1].HR, 1);
         EXPECT_EQ(Playoff().PlayoffPitching.Outs, 27);
         EXPECT_EQ(Playoff().PlayoffBattingExtra.HitStreak, 1);
       }},
      {"cell 5 of position 9 is the pitcher's double plays induced in the playoffs too",
       [](PlayerCreditsTest& t) {
         t.game_.Playoff = true;
         t.box_.Game.Fielding(kK, 9).TP = 2;
         t.box_.Game.Fielding(kK, 4).TP = 1;
       },
       [](PlayerCreditsTest&, const SideCredits&) {
         EXPECT_EQ(Playoff().PlayoffFielding[9].TP, 0);
         EXPECT_EQ(Playoff().PlayoffPitching.GIDPInduced, 2);
         EXPECT_EQ(Playoff().PlayoffFielding[4].TP, 1);
       }},
      {"no plausibility test in the playoffs",
       [](PlayerCreditsTest& t) {
         t.game_.Playoff = true;
         // The same 31 at-bats make a regular-season entry implausible.
         t.Bat(1) = {.AB = 31};
       },
       [](PlayerCreditsTest&, const SideCredits& r) {
         EXPECT_TRUE(r.Implausible.empty());
         EXPECT_EQ(Playoff().PlayoffBatting[1].AB, 31);
       }},
  });
}

TEST_F(PlayerCreditsCases, EntriesAndBoxesThatCannotBePosted) {
  Run({
      {"a negative player number is refused",
       [](PlayerCreditsTest& t) { t.box_.Game.PlayerNumbers[kK] = -3; },
       [](PlayerCreditsTest&, const SideCredits& r) {
         // A refused entry does not even mark its player as having appeared.
         EXPECT_EQ(r.Refused, std::vector<int>{kEntry});
         EXPECT_FALSE(r.Appeared[kSlot]);
       }},
      {"a player no slot holds goes to the traded-player step",
       [](PlayerCreditsTest& t) { t.box_.Game.PlayerNumbers[kK] = 77; },
       [](PlayerCreditsTest&, const SideCredits& r) {
         EXPECT_EQ(r.Traded, std::vector<int>{kEntry});
         // Slot 0 means that no slot was found, which leaves the entry to be handled by player
         // number.
         EXPECT_EQ(r.EntrySlot[kEntry], 0);
       }},
      {"a former-team record (team + 100) is still matched",
       [](PlayerCreditsTest& t) {
         // The roster number still matches and 105 is accepted as team 5 plus 100. The usage step
         // differs here, as it gives such a record no slot cells.
         P().Team = kTeam + 100;
         t.Bat(1) = {.AB = 1};
       },
       [](PlayerCreditsTest&, const SideCredits& r) {
         EXPECT_EQ(r.EntrySlot[kEntry], kSlot);
         EXPECT_EQ(P().Batting(2, 1).AB, 1);
       }},
      {"an opponent team number that indexes no table: the side posts nothing",
       [](PlayerCreditsTest& t) {
         t.box_.Header.SideTeam[2] = 99;
         t.Bat(1) = {.AB = 1};
         // The award does not depend on the opponent's tables, so its staying at 0 shows that the
         // side is refused before any credit is given.
         t.box_.GameMvpSlot = kSlot;
       },
       [](PlayerCreditsTest&, const SideCredits& r) {
         EXPECT_TRUE(r.SideRefused);
         EXPECT_EQ(P().Batting(2, 1).AB, 0);
         EXPECT_EQ(P().GameMVPs, 0);
       }},
      {"more than 20 pitchers used reads only the 20 kept",
       [](PlayerCreditsTest& t) {
         // The count may exceed the places in the list, so reading has to stop at 20. The player
         // sits in that last place, past the 15 for which balls are kept.
         t.box_.Game.PitchersUsedCount[1] = 250;
         t.box_.Game.PitchersUsed(20, 1) = kSlot;
       },
       [](PlayerCreditsTest&, const SideCredits& r) {
         EXPECT_EQ(r.EntrySlot[kEntry], kSlot);
         EXPECT_EQ(P2().Strikes, 0);  // balls are kept for the first 15 only
       }},
  });
}

// Sides are numbered 1 and 2, so 0 and 3 are the nearest values outside the range.
TEST_F(PlayerCreditsTest, AnInvalidSideIsRefused) {
  EXPECT_TRUE(CreditSidePlayers(3, box_, text_, game_).SideRefused);
  EXPECT_TRUE(CreditSidePlayers(0, box_, text_, game_).SideRefused);
}

}  // namespace
}  // namespace zephra::exchange::files
