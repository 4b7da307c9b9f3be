/*
 * Tests a pool player's record against the league's draft limits and then against fixed bounds
 * that hold whatever the league has set.
 */
#include "teams/draft/draft_eligibility.h"

#include "manager/general_manager/roster_trim.h"
#include "store/league/league_tables.h"

namespace zephra::teams {

namespace {

// The limits in the rules' order, each a minimum then a maximum.
enum Limit { kPaMin = 1, kPaMax, kIpMin, kIpMax, kAgeMin, kAgeMax, kYearMin, kYearMax };

}  // namespace

bool CheckEligibleToDraft(const store::PlayerRecord& p) {
  const auto& limit = store::League().LeagueRules.DraftEligibilityLimits;
  if (manager::DraftPosition(p) != 1) {
    const store::BattingStatLine& b = p.SeasonBatting;
    const int plateAppearances = b.AB + b.BB + b.HBP + b.SH + b.SF;
    // Limits are inclusive: a player exactly on a minimum or maximum passes.
    if (plateAppearances < limit[kPaMin] || plateAppearances > limit[kPaMax]) return false;
  } else {
    // Outs become fractional innings, so 100 outs are 33.33 and miss a minimum of 34.
    const double innings = p.Pitching[1].Outs / 3.0;
    if (innings < limit[kIpMin] || innings > limit[kIpMax]) return false;
  }
  if (p.Age < limit[kAgeMin] || p.Age > limit[kAgeMax]) return false;
  if (p.Season < limit[kYearMin] || p.Season > limit[kYearMax]) return false;
  if (p.League > 20 || p.League < 0 || p.Season > 2050 || p.Season < 1850) return false;
  // A negative at-bat count in either split, batting or against, rejects the record.
  for (int split = 1; split <= 2; ++split) {
    if (p.Batting(1, split).AB < 0 || p.Against(1, split).AB < 0) return false;
  }
  return true;
}

}  // namespace zephra::teams
