/*
 * Puts one made-up player at the store's cursors, sets the few fields a rule reads, runs
 * ApplyPlayerDataCorrections and checks the fields it rewrote. That call takes no argument and
 * finds the record through the cursors, so the cursors set in SetUp and the record returned by
 * Player() must stay the same one. Several tests loop over a case table on a single record, where
 * a field that a case does not set keeps what the case before left in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ratings/corrections/general_rules.h"
#include "ratings/stat_corrections.h"
#include "store/records/players/player_record.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::ratings {
namespace {

using store::BattingStatLine;
using store::PlayerRecord;

class GeneralRulesTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Side 2 and slot 9 appear again in Player(). If only one place is changed, the corrections
    // run on one record and the checks read another.
    store::Cursor().CurrentSide = 2;
    store::Cursor().PlayerSlot = 9;
    store::Cursor().CurrentTeam = 0;
    Player().FirstName = "Ada";
    Player().LastName = "Quill";
    Player().ShortName = "Quill";
    Player().Season = 1990;
    Player().Durability = 5;
  }
  PlayerRecord& Player() { return store::Sides().SidePlayers(2, 9); }
};

// `share` is the part of the walks counted as intentional, and the product loses its fraction: 100
// walks * .2042 = 20.42 gives 20, divided 6 and 14, while 40 * .0187 = 0.75 gives 0. The 1955 row
// has the same batting and share as the first but expects no walks, so 1954 is the last season the
// rule touches.
struct OldWalksCase {
  int season, atBats, hits, walks, homeRuns, doubles;
  double share;
  int total, left, right;
};

TEST_F(GeneralRulesTest, AnOldBattersIntentionalWalksFollowHisBatting) {
  const std::vector<OldWalksCase> cases = {
      {1954, 500, 160, 100, 30, 40, .2042, 20, 6, 14},
      {1954, 400, 100, 40, 5, 15, .0187, 0, 0, 0},
      {1955, 500, 160, 100, 30, 40, .2042, 0, 0, 0},
  };
  for (const OldWalksCase& c : cases) {
    // A blank record keeps one case's intentional walks out of the next. It also wipes what SetUp
    // wrote, which is why season and durability are set again.
    Player() = PlayerRecord{};
    Player().Season = static_cast<std::int16_t>(c.season);
    Player().Durability = 5;
    // A reference into the record, so after the corrections `t` shows the rewritten totals.
    BattingStatLine& t = Player().SeasonBatting;
    t.AB = static_cast<std::int16_t>(c.atBats);
    t.H = static_cast<std::int16_t>(c.hits);
    t.BB = static_cast<std::int16_t>(c.walks);
    t.HR = static_cast<std::uint8_t>(c.homeRuns);
    t.Doubles = static_cast<std::uint8_t>(c.doubles);
    // The rows already add up to the totals: the rescaling leaves them.
    Player().Batting(1, 2) = t;
    // The expected shares are written to four decimals, hence a tolerance of half a unit in the
    // fourth.
    EXPECT_NEAR(OldBatterWalkShare(t), c.share, 5e-5) << c.season << " " << c.atBats;
    ApplyPlayerDataCorrections();
    EXPECT_EQ(t.IBB, c.total) << c.season << " " << c.atBats;
    EXPECT_EQ(Player().Batting(1, 1).IBB, c.left) << c.season << " " << c.atBats;
    EXPECT_EQ(Player().Batting(1, 2).IBB, c.right) << c.season << " " << c.atBats;
  }
}

TEST_F(GeneralRulesTest, AnOldPitcherGetsATenthOfHisWalksAsIntentional) {
  Player().Season = 1950;
  Player().SeasonAgainst.BB = 95;
  ApplyPlayerDataCorrections();
  // A tenth of 95 is 9.5 and the fraction is dropped. The first row gets 2 of the 9, the second
  // the other 7.
  EXPECT_EQ(Player().SeasonAgainst.IBB, 9);
  EXPECT_EQ(Player().Against(1, 1).IBB, 2);
  EXPECT_EQ(Player().Against(1, 2).IBB, 7);
}

struct RescaleCase {
  int total, left, right, leftAfter, rightAfter;
};

// Each row is multiplied by total / (left + right) and rounded by itself, with halves going to the
// even number. For 150 over 30 + 90 the factor is 1.25: 37.5 becomes 38 and 112.5 becomes 112. For
// 5 over 1 + 1 both rows are 2.5 and become 2, so the rows may still miss the total by one. Two
// zero rows stay zero, as there is nothing to scale.
TEST_F(GeneralRulesTest, BattingRowsAreScaledToTheSeasonTotal) {
  for (const RescaleCase& c : std::vector<RescaleCase>{{150, 30, 90, 38, 112}, {5, 1, 1, 2, 2}, {40, 0, 0, 0, 0}, {10, 4, 6, 4, 6}}) {
    Player().SeasonBatting.H = static_cast<std::int16_t>(c.total);
    Player().Batting(1, 1).H = static_cast<std::int16_t>(c.left);
    Player().Batting(1, 2).H = static_cast<std::int16_t>(c.right);
    ApplyPlayerDataCorrections();
    EXPECT_EQ(Player().Batting(1, 1).H, c.leftAfter) << c.total;
    EXPECT_EQ(Player().Batting(1, 2).H, c.rightAfter) << c.total;
    EXPECT_EQ(Player().SeasonBatting.H, c.total);
  }
}

TEST_F(GeneralRulesTest, IntentionalWalkRowsThatMissTheTotalAreDividedAgain) {
  // Columns are intentional walks, walks, and the two expected rows. With 40 walks the 10 divide 3
  // and 7. With 5 walks a second row of 7 would exceed its own walks, and the result is 5 and 5.
  for (const std::vector<int>& c : std::vector<std::vector<int>>{{10, 5, 5, 5}, {10, 40, 3, 7}, {10, 3, 7, 3}}) {
    Player().SeasonBatting.IBB = static_cast<std::uint8_t>(c[0]);
    Player().SeasonBatting.BB = static_cast<std::int16_t>(c[1]);
    Player().Batting(1, 2).BB = static_cast<std::int16_t>(c[1]);
    Player().Batting(1, 1).IBB = 0;
    Player().Batting(1, 2).IBB = 0;
    // The walk count 3 doubles as the mark of the prefilled case. Its 7 and 3 are the reverse of
    // the usual 3 and 7, so a needless new division would show.
    if (c[1] == 3) {
      // Rows that already add up stay.
      Player().Batting(1, 1).IBB = 7;
      Player().Batting(1, 2).IBB = 3;
    }
    ApplyPlayerDataCorrections();
    EXPECT_EQ(Player().Batting(1, 1).IBB, c[2]) << c[1];
    EXPECT_EQ(Player().Batting(1, 2).IBB, c[3]) << c[1];
  }
}

TEST_F(GeneralRulesTest, AnOutfieldersArmFollowsHisAssists) {
  struct Case {
    int games, assists, armBefore, arm;
  };
  // Only an arm of 0 is filled in: the last case keeps its 2 despite 15 assists. Without games the
  // arm stays 0.
  for (const Case& c : std::vector<Case>{{50, 0, 0, 1}, {50, 3, 0, 3}, {50, 7, 0, 4}, {50, 10, 0, 4},
                                          {50, 15, 0, 6}, {0, 15, 0, 0}, {50, 15, 2, 2}}) {
    Player().OutfieldArm = static_cast<std::uint8_t>(c.armBefore);
    // Games go to position 8 and assists to position 9, so the rule has to take the outfield
    // positions together to pass.
    Player().Fielding(8, 1).G = static_cast<std::uint8_t>(c.games);
    Player().Fielding(9, 1).A = static_cast<std::int16_t>(c.assists);
    ApplyPlayerDataCorrections();
    EXPECT_EQ(Player().OutfieldArm, c.arm) << c.games << " games, " << c.assists << " assists";
  }
}

TEST_F(GeneralRulesTest, ShortNamesOfCommonSurnamesTakeTheInitial) {
  struct Case {
    std::string first, last, shortName, after;
  };
  // The initial is added when short name and last name are both the listed surname, compared in
  // full and by case: "Smithers" and "smith" stay as they are. "Noname" gives way to the last
  // name.
  for (const Case& c : std::vector<Case>{{"Abe", "Smith", "Smith", "Smith,A"},
                                          {"Abe", "Smithers", "Smith", "Smith"},
                                          {"Abe", "Penn", "Penn", "Penn"},
                                          {"Abe", "Quill", "Noname", "Quill"},
                                          {"Abe", "Smith", "smith", "smith"}}) {
    Player().FirstName = c.first;
    Player().LastName = c.last;
    Player().ShortName = c.shortName;
    ApplyPlayerDataCorrections();
    EXPECT_EQ(Player().ShortName.Str(), c.after) << c.shortName;
  }
}

TEST_F(GeneralRulesTest, SmallRulesForEveryPlayer) {
  Player().Pitching[1].G = 0;
  Player().Pitching[1].Outs = 12;
  Player().Season = 2003;
  Player().HomePark = 156;
  ApplyPlayerDataCorrections();
  EXPECT_EQ(Player().Pitching[1].Outs, 0) << "no pitching games, no outs";
  EXPECT_EQ(Player().HomePark, 143);

  // The record still carries the first half's results, so the fielding line is cleared before the
  // 5 + 6 chances are set. The missing fielding games are then taken from the 30 pitching games.
  Player().Pitching[1].G = 30;
  Player().Fielding(1, 1) = {};
  Player().Fielding(1, 1).PO = 5;
  Player().Fielding(1, 1).A = 6;
  Player().HomePark = 150;
  ApplyPlayerDataCorrections();
  EXPECT_EQ(Player().Fielding(1, 1).G, 30) << "a pitcher with 11 chances";
  EXPECT_EQ(Player().HomePark, 150);
}

}  // namespace
}  // namespace zephra::ratings
