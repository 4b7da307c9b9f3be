/*
 * Runs the bullpen's warm-ups and judges how tired the pitcher on the mound is. ToggleWarmUp and
 * SitAll change a reliever's status, but warming itself moves on in MoundTripWarmUpStep, which
 * counts each man up, makes him ready and wears down his pitch limit if he is kept going.
 * MakeMoundTrip checks the trip rules, runs that step unless this is an internet client, and then
 * tells MoundTripReport's verdict. The texts are drawn from the random generator, so adding,
 * dropping or moving a draw shifts whatever is drawn after it.
 */
#include "manager/dialogs/warm_ups.h"

#include <array>

#include "game/state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/substitutions/bullpen_tools.h"
#include "gamescreen/substitutions/substitution_guards.h"
#include "gamescreen/substitutions/substitution_services.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "manager/dialogs/dialog_facts.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::manager::dialogs {

namespace {

// Warm-up counts at which MoundTripWarmUpStep takes five pitches off a man's limit and estimate; a
// limit of 30 is used up by the sixth.
constexpr std::array<int, 6> kTiringCounts = {9, 14, 19, 24, 29, 34};
constexpr int kSpentCount = 40;

bool WarmUpRule() { return store::League().LeagueRules.BullpenWarmUp != 0; }

int R(int n) { return store::RandomInt(n); }

// The game window's pitcher status, when it shows one, speaks instead.
bool PitcherStatusShown(std::string& caption) {
  // On false the caption is left untouched, whether the label is absent or hidden.
  gamescreen::ScreenTable& screen = gamescreen::GameScreen();
  if (!screen.Has("PitcherStatusLabel")) return false;
  const gamescreen::ControlEntry& label = screen.Get("PitcherStatusLabel");
  if (!label.Visible) return false;
  caption = label.Caption;
  return true;
}

int WarmingOrReady(int side) {
  int count = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    // Ready men count as well as warming ones, so two ready relievers already fill the limit of
    // two in StartWarmUp.
    count += game::Game().Players.BullpenStatus(side, slot) != 0 ? 1 : 0;
  }
  return count;
}

// With the count back at 0 he has to warm up from the start next time; pitches already taken off
// his limit are not given back.
void Rest(int side, int slot) {
  game::SideGameTables& t = game::Game().Players;
  t.BullpenStatus(side, slot) = 0;
  t.WarmUpCount(side, slot) = 0;
}

void AfterWarmUpChange(int side) {
  if (game::Game().LocalInternetSide > 0) {
    store::Cursor().CurrentSide = side;
    gamescreen::SubstitutionServiceTable().SendLineup();
  }
}

bool StartWarmUp(int side, int slot) {
  if (WarmingOrReady(side) >= 2) {
    Tell("You may only warm-up a maximum of two pitchers!", "You may only warm-up a maximum of two pitchers!");
    return false;
  }
  const std::string last = LastName(side, slot);
  if (!Ask("Start warming up " + FirstAndLast(side, slot) + "?")) return false;
  if (gamescreen::WarmUpNeed(side, slot) > 2 &&
      !Ask(last + " is typically a starter and will require more warm-up time. Continue?")) {
    return false;
  }
  if (game::Game().Players.WarmUpSessions(side, slot) > 1 &&
      !Ask(last + " has already been warmed at least twice and his estimated pitch count will be reduced. Continue?")) {
    return false;
  }
  // Written only after the last question, so declining any of them leaves his status alone.
  game::Game().Players.BullpenStatus(side, slot) = kWarming;
  return true;
}

// Any runner on second counts here, the automatic one of extra innings included, unlike in the
// pitching change's own test.
bool HalfInningBegun() {
  const game::GameCounts& c = game::Game().Counts;
  const bool scored = c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) > 0;
  return scored || c.Balls != 0 || c.Strikes != 0 || c.Outs != 0 || c.RunnerOnBase[1] != 0 ||
         c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0;
}

// The remark by how far he is past today's limit; draws in the order made,
// a later hit overriding the text before it.
std::string RemarkFor(int excess, const std::string& verb) {
  std::string r;
  if (excess >= 15) {
    r = "is very tired";
    // Each draw is made even if a later one replaces its text, so a band uses the same number of
    // draws every time.
    if (R(2) == 1) r = verb + "very tired";
    if (R(20) == 1) r = "has a sore arm";
    return r;
  }
  if (excess >= 5) {
    r = "is  tired";
    if (R(2) == 1) r = verb + "tired";
    if (R(5) == 1) r = "is out of gas";
  } else if (excess >= -4) {
    r = "may be tired";
    if (R(2) == 1) r = "might be tired";
    if (R(5) == 1) r = "may be out of gas";
  } else if (excess >= -10) {
    r = "is tiring";
    if (R(2) == 1) r = verb + "to be tiring";
    if (R(5) == 1) r = "has a bit left";
    if (R(10) == 1) r = "has some left";
  } else if (excess >= -20) {
    // -12 and -11 join the "okay" band: a pitcher a dozen pitches short of
    // his limit is not "strong".
    r = "is okay";
    if (R(2) == 1) r = "is fine";
    if (R(2) == 1) r = verb + "okay";
    if (R(2) == 1) r = verb + "fine";
  } else {
    r = "is strong";
    if (R(2) == 1) r = verb + "strong";
  }
  return r;
}

// The trip's word by d, drawn as the table of the trip gives it.
std::string TripWord(double d, const std::string& fallback) {
  if (d >= 30) {
    std::string t = R(10) <= 3 ? " is completely out of gas." : " is completely exhausted.";
    if (R(3) == 1) t += " His manager should be fired!";
    return t;
  }
  if (d >= 10) {
    // Drawn once and kept, so that the comparisons share one number; calling R in each of them
    // would change the odds.
    const int r = R(10);
    return r <= 3 ? " is very tired." : r == 4 ? " is out of gas." : " is extremely tired.";
  }
  if (d >= -4) {
    const int r = R(10);
    return r <= 2 ? " appears tired." : r == 3 ? " appears to be tiring." : r == 4 ? " may be tired." : " looks tired.";
  }
  if (d >= -8) {
    // R(10) gives 1 to 10, so entry 0 is a filler and is not picked.
    static constexpr std::array<const char*, 11> kWords = {
        "", " appears tired.", " appears tired.", " looks tired.", " looks tired.", " may be tired.",
        " may be tired.", " appears to be tiring.", " appears to be fine.", " may be tiring.", " may be tiring."};
    return kWords[static_cast<std::size_t>(R(10))];
  }
  if (d >= -12) {
    const int r = R(10);
    return r == 1 ? " is fine." : r <= 3 ? " appears fine" : r <= 5 ? " appears okay." : " is okay.";
  }
  // Below -12 nothing is drawn here, as the caller has already drawn the fallback.
  return fallback;
}

}  // namespace

bool ToggleWarmUp(int side, int slot) {
  if (!WarmUpRule()) {
    Tell("Bullpen rule is not in use!", "Bullpen rule is not in use!");
    return false;
  }
  if (!ValidSlot(slot)) return false;
  // Any status but 0 leads to the question about sitting down, so a ready man is sat down the same
  // way as a warming one.
  if (game::Game().Players.BullpenStatus(side, slot) == 0) {
    if (!StartWarmUp(side, slot)) return false;
  } else {
    if (!Ask("Sit " + FirstAndLast(side, slot) + " down?")) return false;
    Rest(side, slot);
  }
  AfterWarmUpChange(side);
  return true;
}

bool SitAll(int side) {
  if (!Ask("Sit all pitchers currently warming?")) return false;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) Rest(side, slot);
  return true;
}

void MoundTripWarmUpStep() {
  game::SideGameTables& t = game::Game().Players;
  store::SideFatigueTables& f = store::FatigueTables();
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      int& count = t.WarmUpCount(side, slot);
      // Ready men go on counting, which is how one kept up too long reaches the tiring counts.
      if (t.BullpenStatus(side, slot) != 0) ++count;
      if (count >= gamescreen::WarmUpNeed(side, slot)) t.BullpenStatus(side, slot) = kReady;
      std::int32_t& limit = f.PitchLimitToday(side, slot);
      std::int32_t& estimate = f.EstimatedPitchCount(side, slot);
      if (std::ranges::find(kTiringCounts, count) != kTiringCounts.end()) {
        // The second test sees the lowered limit: 12 falls to 7 at the first tiring count, then to
        // 2 at the next, which is at once made 0 together with the estimate.
        if (limit > 4) {
          limit -= 5;
          estimate -= 5;
        }
        if (limit <= 4) limit = estimate = 0;
      }
      if (count >= kSpentCount) limit = estimate = 0;
    }
  }
}

std::string MoundTripReport(int side) {
  game::GameState& g = game::Game();
  const int pitcher = g.Counts.Fielders(side, 1);
  if (!ValidSlot(pitcher)) return {};
  const std::string name = ThirdName(side, pitcher);
  g.Play.PitcherNameText = name;
  // Drawn first and on every report, even when the fallback is not used.
  const int first = R(10);
  const std::string fallback = first == 1 ? " Is Very Strong" : first == 2 ? " Is Not Tired" : " Is Strong";
  const store::SideFatigueTables& f = store::FatigueTables();
  // Pitches over a blend of limit and estimate: 80 thrown with a limit of 90 and an estimate of
  // 100 gives 80 - (72 + 20) = -12.
  const double strain = g.PitchesThrown(side, pitcher) -
                        (0.8 * f.PitchLimitToday(side, pitcher) + 0.2 * f.EstimatedPitchCount(side, pitcher));
  // Kept in its own statement because C++ does not fix which side of a minus is evaluated first.
  // The two draws shift the strain by -6 to 6.
  const int up = R(7);
  const double d = strain + up - R(7);
  std::string text = name + TripWord(d, fallback);
  std::string status;
  // Asked after the draws, so the generator moves on equally whether or not the label speaks.
  // FatigueRemark asks before drawing.
  if (PitcherStatusShown(status)) text = status;
  return text;
}

bool MakeMoundTrip(int side) {
  game::GameState& g = game::Game();
  const bool computerSide = g.SideManagerType[side] == game::ManagerType::Computer;
  if ((gamescreen::TurnLightRed() && InternetGame()) || (computerSide && store::Setup().HumanSubsOnly != 1)) {
    Beep();
    return false;
  }
  if (g.Rules.MoundTripCount >= 1) {
    Tell("You may not make a trip to the mound unless you replace the pitcher!", "Warning!");
    return false;
  }
  if (store::League().LeagueRules.MoundTrips != 0) {
    int& left = g.Rules.MoundTripsLeft[side];
    if (left <= 0) {
      Beep();
      return false;
    }
    // The refusals all come earlier, so a trip that is turned down costs nothing.
    --left;
  }
  ++g.Rules.MoundTripCount;
  if (g.IsInternetClient) {
    gamescreen::Substitutions().RemoteMoundTripFlag = true;
  } else {
    MoundTripWarmUpStep();
  }
  const std::string report = MoundTripReport(side);
  if (!report.empty()) Tell(report, report);
  AfterWarmUpChange(side);
  return true;
}

std::string FatigueRemark(int side) {
  std::string status;
  if (PitcherStatusShown(status)) return status;
  const game::GameState& g = game::Game();
  const int pitcher = g.Counts.Fielders(side, 1);
  if (!ValidSlot(pitcher)) return "No Pitcher";
  const int verbDraw = R(10);
  const std::string verb = verbDraw <= 3 ? "appears " : verbDraw <= 6 ? "seems " : "looks ";
  int noise = 0;
  // One time in five the reading is off by up to 9 pitches either way; otherwise it is exact.
  if (R(5) == 1) {
    const int first = R(10);
    noise = first - R(10);
  }
  const int thrown = g.PitchesThrown(side, pitcher);
  const int limit = store::FatigueTables().PitchLimitToday(side, pitcher);
  std::string remark = RemarkFor(noise + thrown - limit, verb);
  // The draws stop at the first part that fails, so the order of the parts matters. With 130
  // thrown and a limit of 100, the last draw must be 9 or less.
  if (noise + thrown - limit >= 15 && R(3) == 1 && thrown > limit + 20 + R(20)) remark = "has a sore arm";
  return LastName(side, pitcher) + " " + remark;
}

bool FatigueRemarkShown(int side) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // The fielding side gets the remark only until its half inning begins; the batting side gets it
  // only under a human manager.
  if (side == c.FieldingSide) return !HalfInningBegun();
  return side == c.BattingSide && g.SideManagerType[side] == game::ManagerType::Human;
}

}  // namespace zephra::manager::dialogs
