/*
 * Checks the chance of a throwing error, the test that decides one, and the charging of the error
 * to the fielder, the team and the score cell. Chances are counted in 10000 and compared with the
 * formula written out, so a changed factor or a changed order of steps shows up as a different
 * number. Thrower names the fielder under test, Chance scripts the single draw of the plain case,
 * and the charge functions then work on the cell that SetUp has begun.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/outs/throws/throw_errors.h"
#include "game/parts/box_score/scoresheet.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

class ThrowErrorTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    // The shortstop throws unless a test says otherwise, and the cell already holds his grounder,
    // so a charge has something to attach to.
    Thrower(6);
    *game::CurrentBatterCell() = std::string_view("G6 ");
  }

  // The fielder at `position` fields the grounder and throws.
  static void Thrower(int position) {
    game::CurrentPlay& play = game::Game().Play;
    play.FielderPosition = position;
    play.PlayFielderPosition = position;
    play.Throw.ErrorTestPosition = position;
    // The slot is looked up at this moment, so a test that changes Fielders must do so before it
    // calls Thrower.
    play.Throw.ErrorTestSlot = Counts().Fielders(2, position);
  }

  // Returns a reference, so a test can overwrite the percentage in place.
  static double& FieldingPct(int slot, int position) {
    return store::FieldingTables().FieldingPctByPosition(2, slot)[position];
  }

  // The chance with no extra point drawn and nobody on third.
  static double Chance() {
    test::ScriptedDraws draws;
    // One draw is all the plain case makes. A situation that draws more, such as a bunt, has to
    // script its own and call ThrowingErrorChance directly.
    draws.Int(5, 2);
    return ThrowingErrorChance();
  }

  // Both flags of the forced-result panel are needed here, and they count only while the game is
  // played on the screen.
  static void ForceWildThrow() {
    game::Game().ForcedResult.Visible = true;
    game::Game().ForcedResult.ForcedErrorChecked = true;
  }
};

TEST_F(ThrowErrorTest, EachPositionHasItsFactorThenAFurther13Tenths) {
  // A .980 fielder misplays 200 in 10000 before the factors.
  const double factor[10] = {0, 1.5, 25, 5, 4.2, 3.5, 3.5, 1, 1, 1};
  for (int position = 1; position <= 9; ++position) {
    Thrower(position);
    const double reduced = position == 2 ? 1 : 0.3;  // the catcher's is never reduced
    // For the shortstop: 200 * 3.5 * 1.3 + 1 = 911, times 0.3 = 273.3, times 0.95 = 259.635. The
    // catcher reaches 6501 without the reduction and is held at 1500, so his chance is 1425.
    const double expected = std::min((200 * factor[position] * 1.3 + 1) * reduced, 1500.0) * 0.95;
    EXPECT_NEAR(Chance(), expected, 1e-9) << position;
  }
}

TEST_F(ThrowErrorTest, TheChanceStopsAt1500BeforeTheSituationAnd1725After) {
  Thrower(4);
  // A .750 fielder misplays 2500 in 10000: 2500 * 4.2 * 1.3 + 1 = 13651, times 0.3 = 4095.3, well
  // over the first limit of 1500.
  FieldingPct(4, 4) = 0.75;
  EXPECT_DOUBLE_EQ(Chance(), 1500 * 0.95);
  Counts().Outs = 2;
  EXPECT_DOUBLE_EQ(Chance(), 1725);
  // Back to no outs, so that the runner on third is the only reason for the higher figure.
  Counts().Outs = 0;
  PutRunner(3, 6);
  EXPECT_DOUBLE_EQ(Chance(), 1725);
}

TEST_F(ThrowErrorTest, ALeftHandedMiddleInfielderWithoutAssistsThrowsWorse) {
  Player(2, 6).Throws = "L";
  Player(2, 6).Fielding(6, 1).A = 0;
  // The extra point goes in before the tripling: 201 * 3 * 3.5 * 1.3 + 1 = 2744.65, which ends at
  // about 782.2. A single assist in set 1 brings him back to 259.635.
  EXPECT_NEAR(Chance(), ((200 + 1) * 3 * 3.5 * 1.3 + 1) * 0.3 * 0.95, 1e-9);
  Player(2, 6).Fielding(6, 1).A = 1;
  EXPECT_NEAR(Chance(), (200 * 3.5 * 1.3 + 1) * 0.3 * 0.95, 1e-9);
}

TEST_F(ThrowErrorTest, NoThrowingErrorOffAnOutfieldersBallOrAHitAndRun) {
  ForceWildThrow();
  struct Case {
    int firstFielder;
    bool hitAndRun;
    bool runAndHit;
    bool error;
  };
  const Case cases[] = {{7, false, false, false}, {6, true, false, false}, {6, false, true, false},
                        {6, false, false, true}};
  for (const Case& k : cases) {
    // Cleared for each case, since an error marks the play finished and adds the lost out to
    // OutsAfterPlay.
    game::Game().Scoring = game::PlayScoring{};
    Counts().OutsAfterPlay = 0;
    game::Game().Play.PlayFielderPosition = k.firstFielder;
    game::Game().Play.Calls.HitAndRunOn = k.hitAndRun;
    game::Game().Play.Calls.RunAndHitOn = k.runAndHit;
    TestThrowingError();
    EXPECT_EQ(game::Game().Scoring.PlayFinished, k.error) << k.firstFielder << k.hitAndRun << k.runAndHit;
    EXPECT_EQ(Counts().OutsAfterPlay, k.error ? 1 : 0);
  }
  // The one case with an error comes last, so the slot read here is the one it recorded.
  EXPECT_EQ(game::Game().Play.ErrorFielderSlot, 6);
}

TEST_F(ThrowErrorTest, OffTheScreenThePanelCountsForNothing) {
  ForceWildThrow();
  game::Game().PlayWithoutScreen = true;
  EXPECT_NEAR(Chance(), (200 * 3.5 * 1.3 + 1) * 0.3 * 0.95, 1e-9);
}

TEST_F(ThrowErrorTest, AnEmptyEraRowNeverDividesByZero) {
  const double modern = Chance();
  // Both leagues' rows are emptied, so a division by either error rate would show.
  for (int league = 1; league <= 2; ++league) store::EraTable(league, kSeason) = store::EraRecord{};
  EXPECT_DOUBLE_EQ(Chance(), modern);
  // Each season takes up two era codes: for 2019 this is 2 + 2 * 143 = 288.
  game::Game().GameEra = 2 + 2 * (kSeason - 1876);  // everybody plays the 2019 season of league 1
  EXPECT_DOUBLE_EQ(Chance(), modern);
  game::Game().GameEra = 1;
  // No figure is fixed for this era; the result only has to be a finite number.
  EXPECT_TRUE(std::isfinite(Chance()));
}

TEST_F(ThrowErrorTest, TheEraSeasonIsComparedWithTheThrowersOwnLeague) {
  const double ownEra = Chance();
  // The fielding side is 2, the thrower plays in league 1: league 2's
  // errors must not count.
  store::EraTable(2, kSeason).ErrorRate *= 2;
  game::Game().GameEra = 2 + 2 * (kSeason - 1876);
  EXPECT_DOUBLE_EQ(Chance(), ownEra);
}

TEST_F(ThrowErrorTest, ABuntAddsTheRealErrorsOfTheFielderWhoPickedItUp) {
  // The third baseman in slot 7 fields the bunt; slot 5 has no errors.
  Counts().Fielders(2, 5) = 7;
  Thrower(5);
  Player(2, 7).Fielding(5, 1).E = 3;
  game::Game().Play.Calls.BuntOn = true;
  test::ScriptedDraws draws;
  draws.Int(5, 2).Int(3, 3);
  const double plain = (200 * 3.5 * 1.3 + 1) * 0.3;
  // Plain is 273.3, so the sum is 819.9 + 1 + 3 = 823.9, and 782.705 after the 0.95. The last 3 is
  // the errors of slot 7.
  EXPECT_NEAR(ThrowingErrorChance(), (3 * plain + 1 + 3) * 0.95, 1e-9);
}

TEST_F(ThrowErrorTest, TheReceiverDropsAtMost30In10000ByHisFirstBaseRecord) {
  game::Game().Play.RelayPosition = 3;
  FieldingPct(3, 3) = 0.5;
  EXPECT_DOUBLE_EQ(ReceiverErrorChance(), 30);
  // The pitcher covering is judged by his first-base percentage.
  game::Game().Play.RelayPosition = 1;
  // The two percentages are far apart on purpose. The .999 gives 10 misplays in 10000 and a chance
  // of 9.075, while the .500 would run into the limit of 30.
  FieldingPct(1, 1) = 0.5;
  FieldingPct(1, 3) = 0.999;
  EXPECT_NEAR(ReceiverErrorChance(), (10 + 1) * 0.15 * 5.5, 1e-9);
}

TEST_F(ThrowErrorTest, AThrowingErrorIsChargedOnceAndEndsTheCellWithoutABlank) {
  game::Game().Scoring.PlayFinished = true;
  ChargeThrowingError();
  // The blank after "G6" is dropped before the error is added.
  EXPECT_EQ(Cell(), "G6/e6");
  EXPECT_EQ(Counts().TeamErrors[2], 1);
  EXPECT_EQ(Counts().InningErrors(2, 1), 1);
  EXPECT_EQ(Player(2, 6).Fielding(6, 2).E, 1);
  EXPECT_EQ(Player(2, 6).Fielding(6, 3).E, 1);
  EXPECT_EQ(game::Game().Step.ErrorCodeText, std::string_view("E6"));
  EXPECT_EQ(game::Game().Scoring.ErrorNotationText, std::string_view("6"));
  // Stopped by the ThrowingErrorCharged mark that the first charge set.
  ChargeThrowingError();
  // A second charge after the once-per-play mark was cleared still finds
  // the cell ending in his error.
  game::Game().Scoring.ThrowingErrorCharged = false;
  ChargeThrowingError();
  EXPECT_EQ(Cell(), "G6/e6");
  EXPECT_EQ(Counts().TeamErrors[2], 1);
  EXPECT_EQ(Player(2, 6).Fielding(6, 2).E, 1);
}

TEST_F(ThrowErrorTest, AReceiversErrorEndsWithABlank) {
  game::Game().Play.RelayPosition = 3;
  ChargeReceiverError();
  EXPECT_EQ(Cell(), "G6/e3 ");
  EXPECT_TRUE(game::Game().Scoring.ReceiverErrorOnPlay);
  EXPECT_EQ(Player(2, 3).Fielding(3, 2).E, 1);
  EXPECT_EQ(Counts().TeamErrors[2], 1);
}

TEST_F(ThrowErrorTest, ABadDoublePlayThrowThatGainedNoBaseChargesNothing) {
  game::Game().Play.Throw.DoublePlayTried = true;
  ChargeThrowingError();
  EXPECT_EQ(Cell(), "G6 ");
  EXPECT_EQ(Counts().TeamErrors[2], 0);
  EXPECT_EQ(Counts().InningErrors(2, 1), 0);
  // The mark must stay off, or the charge below, made once a base has been gained, would be
  // refused.
  EXPECT_FALSE(game::Game().Scoring.ThrowingErrorCharged);
  game::Game().Play.Throw.ErrorGainedBase = 1;
  ChargeThrowingError();
  EXPECT_EQ(Cell(), "G6/e6");
}

}  // namespace
}  // namespace zephra::engine
