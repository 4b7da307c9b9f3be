/*
 * Holds the short way of getting a batter's displayed rates against the long way, which builds the
 * full batting line as text and reads the numbers back. Both work on the same shared records and
 * cursor and may repair what they find there, so the comparison covers the state left behind as
 * well as the six rates. One test feeds hand-made edge cases, another 1500 seeded random lines,
 * and the last checks the rounding of the run rate by itself.
 */
#include "manager/shown_real_rates.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "store/formulas/run_rate_formula.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/stats/batting_line.h"
#include "store/stats/stat_line_modes.h"
#include "support/fixtures/store_test.h"

namespace zephra::manager {
namespace {

constexpr int kSide = 1;
constexpr int kSlot = 7;

class ShownRealRatesTest : public test::StoreTest {
 protected:
  store::PlayerRecord& Player() { return store::Sides().SidePlayers(kSide, kSlot); }
  store::PlayerRecord2& Extended() { return store::Sides().SidePlayers2(kSide, kSlot); }

  // The numbers the full batting line's texts read back as.
  static ShownRealRates FromTexts(int hand) {
    // CalcBattingLine takes no arguments: it finds the player through the shared cursor, so side,
    // slot and stat set must be in place before the call.
    store::Cursors& cursor = store::Cursor();
    cursor.CurrentSide = kSide;
    cursor.PlayerSlot = kSlot;
    cursor.StatSet = 1;
    store::CalcBattingLine();
    const store::StatLineResults& lines = store::StatLines();
    // Entry 3 holds the overall figure and entry `hand` the split. The values are matched to the
    // fields of ShownRealRates by position, so their order here must follow the order there.
    return {store::Val(lines.AverageTexts[3]), store::Val(lines.AverageTexts[hand]),
            store::Val(lines.OnBaseTexts[3]),  store::Val(lines.OnBaseTexts[hand]),
            store::Val(lines.RunRateTexts[3]), store::Val(lines.RunRateTexts[hand])};
  }

  // Both routes from the same records; each leaves the records as it found
  // or repaired them, and the two must agree on that too.
  void ExpectSameAsTexts(int hand) {
    // The state is copied before the first route runs and put back before the second. Otherwise
    // the full line would start from records the short way had already repaired, and a missing
    // repair could go unnoticed.
    const store::PlayerRecord2 extended = Extended();
    const bool mode = store::StatModes().PlayoffLineMode;
    // Zero is put in so that the 3 expected below must come from this call and not from an earlier
    // one.
    store::Cursor().HandIndex = 0;
    const ShownRealRates fast = RealRatesShown(kSide, kSlot, hand);
    EXPECT_EQ(store::Cursor().HandIndex, 3);
    const store::PlayerRecord2 fastExtended = Extended();
    const bool fastMode = store::StatModes().PlayoffLineMode;
    Extended() = extended;
    store::StatModes().PlayoffLineMode = mode;
    const ShownRealRates full = FromTexts(hand);
    // Exact equality is intended, with no tolerance: both routes must arrive at the same rounded
    // number.
    EXPECT_EQ(fast.average, full.average);
    EXPECT_EQ(fast.averageVsHand, full.averageVsHand);
    EXPECT_EQ(fast.onBase, full.onBase);
    EXPECT_EQ(fast.onBaseVsHand, full.onBaseVsHand);
    EXPECT_EQ(fast.runRate, full.runRate);
    EXPECT_EQ(fast.runRateVsHand, full.runRateVsHand);
    for (int half = 1; half <= 2; ++half) {
      EXPECT_TRUE(fastExtended.DayNightBatting[half] == Extended().DayNightBatting[half]);
      EXPECT_TRUE(fastExtended.DayNightAgainst[half] == Extended().DayNightAgainst[half]);
    }
    EXPECT_EQ(fastMode, store::StatModes().PlayoffLineMode);
  }

  // The byte-wide fields hold at most 255 and a larger argument would wrap without warning, so
  // callers must keep extra-base hits, hit batsmen and the like below that.
  void SetLine(int hand, int ab, int h, int doubles, int triples, int hr, int bb, int ibb, int hbp, int sf) {
    store::BattingStatLine& line = Player().Batting(1, hand);
    line.AB = static_cast<std::int16_t>(ab);
    line.H = static_cast<std::int16_t>(h);
    line.Doubles = static_cast<std::uint8_t>(doubles);
    line.Triples = static_cast<std::uint8_t>(triples);
    line.HR = static_cast<std::uint8_t>(hr);
    line.BB = static_cast<std::int16_t>(bb);
    line.IBB = static_cast<std::uint8_t>(ibb);
    line.HBP = static_cast<std::uint8_t>(hbp);
    line.SF = static_cast<std::uint8_t>(sf);
  }
};

TEST_F(ShownRealRatesTest, RatesAreTheNumbersTheBattingLineTextsReadBackAs) {
  struct Case {
    const char* name;
    int ab, h, doubles, triples, hr, bb, ibb, hbp, sf;  // the line against the hand
    int seasonAtBats;
    int sb, cs, gidp;
    int dayAtBats;  // past 1000 the full line repairs the day line first
    bool playoffLineMode;
    bool usePlayoffLines = false;
  };
  const Case cases[] = {
      {"regular", 260, 74, 14, 2, 11, 30, 4, 3, 2, 480, 12, 5, 9, 200, false},
      {"no at-bats", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
      {"walks only", 0, 0, 0, 0, 0, 9, 0, 1, 0, 0, 3, 0, 0, 0, false},
      {"no outs: a rate past 100 cut to four characters", 40, 40, 0, 0, 40, 10, 0, 0, 0, 40, 0, 0, 0, 0, false},
      {"split at-bats past the season's", 300, 90, 20, 1, 15, 20, 0, 0, 0, 100, 30, 2, 4, 0, false},
      {"corrupt day line", 200, 50, 9, 1, 6, 22, 1, 2, 1, 400, 4, 2, 3, 1500, false},
      {"playoff line mode", 200, 50, 9, 1, 6, 22, 1, 2, 1, 400, 4, 2, 3, 0, true},
      {"perfect hitter", 5, 5, 1, 0, 1, 0, 0, 0, 0, 5, 0, 0, 0, 0, false},
      {"playoff lines in use", 200, 50, 9, 1, 6, 22, 1, 2, 1, 400, 4, 2, 3, 0, false, true},
  };
  for (const Case& k : cases) {
    for (int hand = 1; hand <= 2; ++hand) {
      SCOPED_TRACE(k.name);
      SCOPED_TRACE(hand);
      SetLine(hand, k.ab, k.h, k.doubles, k.triples, k.hr, k.bb, k.ibb, k.hbp, k.sf);
      // The other hand, 3 - hand, gets about half the line by integer division: the regular's 260
      // at-bats, 74 hits and 11 home runs become 130, 37 and 5.
      SetLine(3 - hand, k.ab / 2, k.h / 2, 0, 0, k.hr / 2, k.bb / 2, 0, 0, 0);
      // At-bats come from the table and need not cover the two hands: the row with 300 + 150 split
      // at-bats has only 100 for the season. Hits and walks below are true sums.
      Player().SeasonBatting.AB = static_cast<std::int16_t>(k.seasonAtBats);
      Player().SeasonBatting.H = static_cast<std::int16_t>(k.h + k.h / 2);
      Player().SeasonBatting.BB = static_cast<std::int16_t>(k.bb + k.bb / 2);
      Player().BattingExtra[1].SB = static_cast<std::uint8_t>(k.sb);
      Player().BattingExtra[1].CS = static_cast<std::uint8_t>(k.cs);
      Player().BattingExtra[1].GIDP = static_cast<std::uint8_t>(k.gidp);
      Extended().DayNightBatting[1].AB = static_cast<std::int16_t>(k.dayAtBats);
      // Both mode flags are set on every pass, so no row inherits them from the one before.
      store::StatModes().PlayoffLineMode = k.playoffLineMode;
      store::StatModes().UsePlayoffLines = k.usePlayoffLines;
      // 7 for 20 is .350, an average none of the rows has against this hand, so reading the wrong
      // line would show.
      store::Sides().SidePlayoffStats(kSide, kSlot).PlayoffBatting[hand].H = 7;
      store::Sides().SidePlayoffStats(kSide, kSlot).PlayoffBatting[hand].AB = 20;
      ExpectSameAsTexts(hand);
    }
  }
}

TEST_F(ShownRealRatesTest, ManyDrawnLinesAgreeWithTheTexts) {
  // The fixed seed makes the lines repeat from run to run, so the i in a failure message leads
  // back to the same line.
  store::SeedRandom(7);
  using store::RandomInt;
  for (int i = 0; i < 1500; ++i) {
    const int hand = RandomInt(2);
    // RandomInt(n) yields 1 to n, so taking off 1 gives 0 to 699 at-bats here.
    const int ab = RandomInt(700) - 1;
    const int h = ab == 0 ? 0 : RandomInt(ab + 1) - 1;
    const int hr = h == 0 ? 0 : RandomInt(std::min(h, 60) + 1) - 1;
    // Doubles are drawn from the hits left after the home runs, so the two together never exceed
    // the hits. With 10 hits and 4 home runs there are 0 to 6 doubles.
    const int doubles = h - hr == 0 ? 0 : RandomInt(std::min(h - hr, 60) + 1) - 1;
    SetLine(hand, ab, h, doubles, 0, hr, RandomInt(120) - 1, RandomInt(20) - 1, RandomInt(15) - 1, RandomInt(10) - 1);
    SetLine(3 - hand, ab / 3, h / 3, 0, 0, hr / 3, 5, 0, 0, 0);
    Player().SeasonBatting.AB = static_cast<std::int16_t>(ab + ab / 3);
    // 0 to 2 hits are added to the sum of both hands, and walks are drawn on their own, so the
    // season line often disagrees with the splits.
    Player().SeasonBatting.H = static_cast<std::int16_t>(h + h / 3 + RandomInt(3) - 1);
    Player().SeasonBatting.BB = static_cast<std::int16_t>(RandomInt(150) - 1);
    Player().BattingExtra[1].SB = static_cast<std::uint8_t>(RandomInt(80) - 1);
    Player().BattingExtra[1].CS = static_cast<std::uint8_t>(RandomInt(30) - 1);
    Player().BattingExtra[1].GIDP = static_cast<std::uint8_t>(RandomInt(30) - 1);
    SCOPED_TRACE(i);
    ExpectSameAsTexts(hand);
    // A failed EXPECT does not end the test. Without this return one mistake could be reported for
    // up to 1500 lines.
    if (HasFailure()) return;
  }
}

TEST(ShownRunRateTest, ReadsBackAsTheRunRateText) {
  // Many of these sit around a rounding step or a change in length, such as 0.049999 and 0.05,
  // 9.94 to 9.96, or 99.94 to 100. The others cover zero, a negative rate, very large ones and
  // fractions that never end.
  const double rates[] = {0, -1, 0.04, 0.05, 0.049999, 0.25, 3.45, 3.449, 3.55, 9.94, 9.95, 9.96, 12.34,
                          99.94, 99.95, 99.99, 100, 123.45, 1234.5, 12345.6, 1e16, 2.0 / 3, 7.0 / 9};
  for (const double rate : rates) {
    SCOPED_TRACE(rate);
    EXPECT_EQ(ShownRunRate(rate), store::Val(store::RunRateText(rate)));
  }
}

}  // namespace
}  // namespace zephra::manager
