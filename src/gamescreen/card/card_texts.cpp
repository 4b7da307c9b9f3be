/*
 * Composes the wording of a player card: badges, banner, rating box and tables. BuildCardTexts
 * first settles whether the player counts as batter, fielder or pitcher and at which position,
 * because the later choices follow from that, and then calls the matching rating function and
 * table builder. The rating functions read the current game and player records directly. Those
 * that need the real slash line move the shared cursors and replace the shared batting results.
 */
#include "gamescreen/card/card_texts.h"

#include "gamescreen/card/card_ratings.h"

#include "game/state.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/statbox/stat_box_texts.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/stat_line_results.h"

namespace zephra::gamescreen {

namespace {

constexpr const char* kBreak = "\r";

std::string N(int value) { return std::to_string(value); }

int Range(int side, int slot, int position) {
  return store::FieldingTables().FieldingValues(side, slot)[position];
}

bool BasesOccupied() {
  const game::GameCounts& c = game::Game().Counts;
  return c.RunnerOnBase[1] != 0 || c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0;
}

std::string RealSlash(int side, int slot) {
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  // The result is always the real season's line for both hands together, whatever set the cursors
  // held; they stay on this player afterwards.
  cursor.StatSet = 1;
  store::CalcBattingLine();
  const store::StatLineResults& out = store::StatLines();
  return std::string(platform::Trimmed(out.AverageTexts[3] + " /" + out.OnBaseTexts[3] + " /" + out.SluggingTexts[3]));
}

}  // namespace

// Compares slots only, so the caller has to know that the player's side is at bat. Slot 0 stands
// for an empty base and would match one.
std::string BaseHeld(int slot) {
  const game::GameCounts& c = game::Game().Counts;
  std::string base;
  if (c.RunnerOnBase[1] == slot) base = "1st";
  if (c.RunnerOnBase[2] == slot) base = "2nd";
  if (c.RunnerOnBase[3] == slot) base = "3rd";
  return base;
}

bool DueUp(int side, int slot) {
  const game::GameCounts& c = game::Game().Counts;
  const int spot = c.BattingSpot[side];
  // The range is tested first, so the batting order is not read with a spot outside 1 to 10.
  return spot >= 1 && spot <= 10 && c.BattingOrder(side, spot) == slot;
}

std::string FielderRating(int side, int slot, int position) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
  // The range and percentage tables are read only for positions 1 to 9; elsewhere the name stands
  // alone and the percentage is written from 0.
  const bool field = position >= 1 && position <= 9;
  std::string text = ScreenServiceTable().PositionName(position);
  if (field) text += "-" + N(Range(side, slot, position));
  const double pct = field ? store::FieldingTables().FieldingPctByPosition(side, slot)[position] : 0;
  text += kBreak + store::FormatNumber(pct, "#.000");
  if (position == 2) text += "  Arm-" + N(p.CatcherArm) + "  PB-" + Signed(p.PBRate);
  if (position >= 7 && position <= 9) text += "  Arm-" + N(p.OutfieldArm);
  if (position == 4 || position == 6) text += "  DP-" + N(p.DPPivot);
  int errors = 0, great = 0, poor = 0;
  // Misplays are summed over all nine positions, so those made before a change of position today
  // still show.
  for (int pos = 1; pos <= 9; ++pos) {
    errors += p.Fielding(pos, 3).E;
    great += p.Fielding(pos, 3).Great;
    poor += p2.PoorPlays(pos, 3);
  }
  std::string today;
  if (errors >= 1) today += "E:" + N(errors) + "  ";
  if (great >= 1) today += "Great:" + N(great) + "  ";
  if (poor >= 1) today += "Poor:" + N(poor) + "  ";
  // The last line has one use or the other: one error and two great plays give "E:1  Great:2", and
  // a day without misplays shows the real slash line.
  return text + kBreak + (today.empty() ? RealSlash(side, slot) : std::string(platform::Trimmed(today)));
}

std::string PitcherRating(int side, int slot, std::string_view lastFive) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const game::GameState& g = game::Game();
  std::string text = "Pitches " + N(g.PitchesThrown(side, slot));
  if (store::League().LeagueRules.ShowEstimatedPitchCounts != 0) {
    text += "(" + N(store::FatigueTables().EstimatedPitchCount(side, slot)) + ")";
  }
  text += std::string(kBreak) + "Fastball  " + N(p.FastballSpeed);
  if (BasesOccupied()) text += "  Hold " + N(p.HoldRunners);
  double sum = 0;
  int count = 0;
  for (int i = 1; i <= 5; ++i) {
    const int speed = g.Commentary.RecentFastballSpeeds(side, i);
    // Entries of 0 are left out of sum and count alike, so 94, 96 and three zeros average 95.0.
    // With no speed at all the line is dropped, which also avoids dividing by zero.
    if (speed > 0) {
      sum += speed;
      ++count;
    }
  }
  if (count > 0) text += std::string(kBreak) + std::string(lastFive) + store::FormatNumber(sum / count, "##0.0");
  return text;
}

std::string BatterRating(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  // The sacrifice rating applies with a runner on and fewer than two out, otherwise the one for
  // bunting for a hit. Either is shown as its distance from 100, so 112 reads as 12.
  const bool sacrifice = BasesOccupied() && game::Game().Counts.Outs != 2;
  return RealSlash(side, slot) + kBreak + "Bunt-" + N((sacrifice ? p.BuntSac : p.BuntHit) - 100) + kBreak +
         "Hit/Run-" + N(p.HitAndRun);
}

std::string RunnerRating(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::BattingExtraLine& real = p.BattingExtra[1];
  const int attempts = real.SB + real.CS;
  const std::string pct = attempts > 0 ? store::FormatNumber(100.0 * real.SB / attempts, "##0.0") : "0.0";
  return "Run " + N(p.BaseRun) + kBreak + "SB Jump " + Signed(p.SBJump - 100) + kBreak + "SB% " + pct;
}

CardTexts BuildCardTexts(int side, int slot, int position) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  CardTexts t;
  const bool sideAtBat = side == c.BattingSide;
  t.Kind = sideAtBat ? "BATTER" : "FIELDER";
  // Tested after the side at bat, so the current pitcher stays a pitcher even while his own side
  // bats.
  if (c.Fielders(side, 1) == slot) t.Kind = "PITCHER";
  for (int spot = 1; spot <= 10; ++spot) {
    // The position held in the batting order replaces the one passed in, which stands only for a
    // player not in the order.
    if (c.BattingOrder(side, spot) == slot) position = c.BattingOrderPosition(side, spot);
  }
  t.Position = position;
  const std::string first = p.FirstName.Str();
  const std::string last = p.LastName.Str();
  const std::string abbreviation = ScreenServiceTable().PositionAbbreviation(position);
  const std::string base = BaseHeld(slot);
  const bool onBase = sideAtBat && !base.empty();
  if (t.Kind == "BATTER") {
    // A batter on base shows his base here; the due-up test matters only for the others.
    t.PositionBadge = DueUp(side, slot) ? "AB" : "OD";
    if (!base.empty()) t.PositionBadge = base;
    t.PositionBadgeShown = true;
    t.Banner = "   " + std::string(platform::Trimmed(abbreviation + "  " + first + " " + last));
  } else {
    t.PositionBadgeShown = position >= 1 && position <= 12;
    if (t.PositionBadgeShown) t.PositionBadge = abbreviation;
    // Positions 10 to 12 have a badge but no range value, so the number is added for 1 to 9 only.
    if (position >= 1 && position <= 9) t.PositionBadge += "-" + N(Range(side, slot, position));
    t.Banner = "   " + first + " " + last;
  }
  // Uniform values 0 and 101 are not printed.
  if (p.Uniform != 0 && p.Uniform != 101) t.Banner += "  " + N(p.Uniform);
  t.StatusBadge = "AB";
  // Fielders and pitchers get this badge too when they are due up.
  t.StatusBadgeShown = t.Kind == "BATTER" || DueUp(side, slot);
  t.Year = " " + N(p.Season) + " ";
  t.BatsLine = t.Kind == "PITCHER" ? "Throws: " + p.Throws.Str() : "Bats: " + p.Bats.Str();
  if (p.Age != 0) t.BatsLine += " Age:  " + N(p.Age);
  if (t.Kind == "FIELDER") {
    t.Rating = FielderRating(side, slot, position);
  } else if (t.Kind == "PITCHER") {
    t.Position = 1;
    t.Rating = PitcherRating(side, slot, " Last 5  ");
  } else {
    t.Rating = BatterRating(side, slot);
  }
  // A pitcher who reached base keeps his pitching box.
  if (onBase && t.Kind == "BATTER") {
    t.Rating = RunnerRating(side, slot);
    t.StatusBadge = base;
  }
  // A pitcher at bat or on base is inverted as well, though his rating box stays that of a
  // pitcher.
  t.Inverted = sideAtBat && (DueUp(side, slot) || onBase);
  // Uses t.Position and not the argument's first value, as the batting order may have changed it
  // above.
  t.Tables = t.Kind == "PITCHER" ? PitcherTables(side, slot)
                                 : HitterTables(side, slot, t.Kind == "BATTER", t.Position);
  return t;
}

}  // namespace zephra::gamescreen
