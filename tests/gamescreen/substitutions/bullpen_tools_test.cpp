/*
 * Plays mound trips, warm-up steps, fatigue wording and the sit-down and open-bullpen clicks
 * against the shared game, then checks the statuses, counts, pitch limits and recorded dialogs.
 * The defence box goes up in setup, so calls without a side argument come from side 2. In the
 * bullpen, status 0 is sitting, 1 is warming and 2 is ready. The warm-up count and the pitch limit
 * are kept per side and slot, so a step can change one pitcher and leave his neighbour alone.
 */
#include "gamescreen/substitutions/bullpen_tools.h"

#include <gtest/gtest.h>

#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "support/draws/pinned_draws.h"
#include "substitutions_test.h"

namespace zephra::gamescreen::test {
namespace {

constexpr int kWarming = 15;

// The home side fields and calls.
class BullpenToolsTest : public SubstitutionsTest {
 protected:
  void SetUp() override {
    SubstitutionsTest::SetUp();
    ShowDefenceBox();
  }
};

TEST_F(BullpenToolsTest, MoundTripsWarmAStarterUpMoreSlowly) {
  struct Case {
    int starts;
    int games;
    int need;
  };
  for (const Case& k : {Case{1, 1, 2}, Case{9, 9, 3}, Case{20, 20, 4}}) {
    // Runs the overridden SetUp again, so each case also gets its defence box back.
    Fresh();
    game::GameState& g = game::Game();
    store::PitchingStatLine& season = store::Sides().SidePlayers(1, kWarming).Pitching[1];
    season.GS = static_cast<std::uint8_t>(k.starts);
    season.G = static_cast<std::uint8_t>(k.games);
    // Side 2 makes the trip, yet the warming pitcher belongs to side 1: a trip advances the other
    // bullpen too.
    g.Players.BullpenStatus(1, kWarming) = 1;
    EXPECT_EQ(WarmUpNeed(1, kWarming), k.need);
    int trips = 0;
    // The cap of ten ends the loop if he never gets ready, so that shows as a wrong trip count and
    // not as a hang.
    while (g.Players.BullpenStatus(1, kWarming) != 2 && trips < 10) {
      // A second trip to the same pitcher is refused with a warning, so the count is cleared
      // before each one.
      g.Rules.MoundTripCount = 0;
      MoundTripClick();
      ++trips;
    }
    EXPECT_EQ(trips, k.need) << k.starts << "/" << k.games;
    EXPECT_EQ(g.Players.WarmUpCount(1, kWarming), k.need);
  }
}

TEST_F(BullpenToolsTest, AMoundTripTellsHowThePitcherLooksOncePerPitcher) {
  game::GameState& g = game::Game();
  MoundTripClick();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "Mound Trip");
  // Finding the name at position 0 makes this a prefix test; the words between name and period are
  // left open.
  EXPECT_EQ(dialogs_.shown[0].text.rfind("Last2x9 ", 0), 0u) << dialogs_.shown[0].text;
  EXPECT_EQ(dialogs_.shown[0].text.back(), '.');
  EXPECT_EQ(g.Play.PitcherNameText.View(), "Short9");
  EXPECT_EQ(g.Rules.MoundTripCount, 1);

  MoundTripClick();
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].text, "You may not make a trip to the mound unless you replace the pitcher!");
  EXPECT_EQ(dialogs_.shown[1].title, "Warning!");
  EXPECT_EQ(g.Rules.MoundTripCount, 1);
}

TEST_F(BullpenToolsTest, UnderTheLimitASideWithoutTripsLeftMakesNone) {
  game::GameState& g = game::Game();
  store::League().LeagueRules.MoundTrips = 5;
  g.Rules.MoundTripsLeft[2] = 1;
  MoundTripClick();
  EXPECT_EQ(g.Rules.MoundTripsLeft[2], 0);
  EXPECT_EQ(g.Rules.MoundTripCount, 1);

  // Clears the one-trip-per-pitcher rule, so the refusal below can only come from having no trips
  // left.
  g.Rules.MoundTripCount = 0;
  // Someone is warming so that the refused trip can be seen to warm nobody.
  g.Players.BullpenStatus(2, kWarming) = 1;
  MoundTripClick();
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].text, "You have no mound trips left!");
  EXPECT_EQ(g.Rules.MoundTripCount, 0);
  EXPECT_EQ(g.Players.WarmUpCount(2, kWarming), 0);
}

TEST_F(BullpenToolsTest, AWarmUpStepWarmsWhoReachedHisNeedAndTiresLongWarmers) {
  game::GameState& g = game::Game();
  store::SideFatigueTables& fatigue = store::FatigueTables();
  g.Players.WarmUpCount(2, 20) = 2;  // sitting, but warmed enough before
  g.Players.WarmUpCount(2, 21) = 7;  // sitting after a long warm-up
  fatigue.PitchLimitToday(2, 21) = 80;
  // Only this one is warming, so his count goes from 9 to 10 while slot 20 keeps his 2.
  g.Players.BullpenStatus(2, 22) = 1;
  g.Players.WarmUpCount(2, 22) = 9;
  fatigue.PitchLimitToday(2, 22) = 4;

  WarmUpStep();

  EXPECT_EQ(g.Players.BullpenStatus(2, 20), 2);
  EXPECT_EQ(g.Players.WarmUpCount(2, 20), 2);
  // The step takes five pitches off the limit, 80 to 75, although this pitcher is sitting.
  EXPECT_EQ(fatigue.PitchLimitToday(2, 21), 75);
  EXPECT_EQ(g.Players.WarmUpCount(2, 22), 10);
  EXPECT_EQ(fatigue.PitchLimitToday(2, 22), 4);  // under 5, kept
}

TEST_F(BullpenToolsTest, TheFatiguePhraseFollowsThePitchesOverTheLimit) {
  struct Case {
    int draw;  // every draw answers this: 2 no replacement hits and no noise, 1 every one hits
    int overLimit;
    const char* phrase;
  };
  // Neighbouring values pin the borders: 15 over is very tired and 14 is not, 4 is tired and 3
  // only may be, -20 is okay and -21 strong.
  for (const Case& k : {Case{2, 15, "is very tired"}, Case{2, 14, "is tired"}, Case{2, 4, "is tired"},
                        Case{2, 3, "may be tired"}, Case{2, -3, "may be tired"}, Case{2, -4, "is okay"},
                        Case{2, -20, "is okay"}, Case{2, -21, "is strong"}, Case{1, 15, "has a sore arm"},
                        Case{1, 4, "is out of gas"}, Case{1, 0, "has some left"}, Case{1, -4, "appears fine"},
                        Case{1, -21, "appears strong"}}) {
    // Kept in a named variable so that it is still in place when the phrase is made.
    const zephra::test::PinnedDraws draws({{2, k.draw}, {3, k.draw}, {5, k.draw}, {10, k.draw}, {20, k.draw}});
    EXPECT_EQ(FatiguePhrase(100 + k.overLimit, 100), k.phrase) << k.draw << " " << k.overLimit;
  }
}

TEST_F(BullpenToolsTest, SitAllSitsTheCallingSidesBullpenDownAfterAYes) {
  game::GameState& g = game::Game();
  for (int side = 1; side <= 2; ++side) {
    g.Players.BullpenStatus(side, kWarming) = 1;
    g.Players.WarmUpCount(side, kWarming) = 3;
  }
  // No answer is queued yet, which counts as a no: the question appears and side 2 keeps warming.
  SitAllCommandClick();
  EXPECT_EQ(g.Players.BullpenStatus(2, kWarming), 1);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Sit all pitchers currently warming?");

  dialogs_.yesNoAnswers = {true};
  SitAllCommandClick();
  EXPECT_EQ(g.Players.BullpenStatus(2, kWarming), 0);
  EXPECT_EQ(g.Players.WarmUpCount(2, kWarming), 0);
  EXPECT_EQ(g.Players.BullpenStatus(1, kWarming), 1);
}

TEST_F(BullpenToolsTest, TheBullpenOpensForThePersonsSideOnly) {
  BullpenMenuClick(2);
  EXPECT_EQ(SubCalls().bullpenWindows, 1);
  EXPECT_EQ(Substitutions().BullpenSide, 2);

  // A side run by the computer gets a beep, and the window count stays at 1.
  game::Game().SideManagerType[1] = game::ManagerType::Computer;
  BullpenMenuClick(1);
  EXPECT_EQ(SubCalls().bullpenWindows, 1);
  EXPECT_EQ(view_.beeps, 1);

  // The panel is closed while the offence calls.
  ShowOffenceBox();
  BullpenListClick(2);
  EXPECT_EQ(SubCalls().bullpenWindows, 1);
}

}  // namespace
}  // namespace zephra::gamescreen::test
