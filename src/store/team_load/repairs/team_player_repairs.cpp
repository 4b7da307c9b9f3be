/*
 * Brings a loaded player record back into range and derives the ratings and flags that follow from
 * his statistics. RepairTeamPlayer edits the record in a fixed order and calls DerivedPitcherType,
 * which compares the hits he allowed with those of his league and season. The other functions work
 * on the record alone and are called separately. A marker field set to 99 records that a
 * derivation or reset has been done, so it is not repeated on the next load.
 */
#include <algorithm>

#include "store/eras_parks/era_tables.h"
#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"
#include "store/eras_parks/park_tables.h"
#include "store/team_load/repairs/player_fix_ups.h"
#include "store/team_load/repairs/player_record_repairs.h"
#include "store/state/state.h"
#include "store/formulas/usage/usage_values.h"

namespace zephra::store {

namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;

void FloorAt100(std::uint8_t& rating) {
  if (rating < 100) rating = 100;
}

// Era league and season of a player, falling back to the 2000 league 1 row.
const EraRecord& EraRowOf(const PlayerRecord& p) {
  int year = p.Season;
  int league = p.League;
  // One value out of range replaces both: a 1950 player with league 3 is read as league 1 of 2000.
  if (year <= 1880 || year > 2050 || league <= 0 || league > 2) {
    year = 2000;
    league = 1;
  }
  return EraRowClamped(league, year);
}

}  // namespace

void RepairTeamPlayer(PlayerRecord& p, const PlayerRepairContext& context) {
  FixNameByBirthYear(p);
  if (p.Bats.Str() == "B") p.Bats = "S";
  for (std::uint8_t* role : {&p.CloserRank[kLeft], &p.CloserRank[kRight], &p.SetupRank[kLeft],
                             &p.SetupRank[kRight], &p.MopUp, &p.LongRelief}) {
    if (*role > 7) *role = 0;
  }
  if (p.BullpenSpot > 14) p.BullpenSpot = 0;
  for (std::uint8_t* rating : {&p.BatterGB, &p.PitcherType, &p.BuntSac, &p.BuntHit, &p.SBJump}) {
    FloorAt100(*rating);
  }
  // The calculation takes no player, so it runs only when the context says that this record is the
  // one at the cursor.
  if (p.SBJump == 100 && context.AtCursorSlot) CalcStealJumpRating();
  // A type above 108, the top of the derived scale, takes the marker away so that the next block
  // derives it anew. A stored 120 thus ends between 100 and 108; the two steps must keep this
  // order.
  if (p.PitcherType > 108) p.PitcherTypeDerived = 0;
  if (p.PitcherTypeDerived != 99) {
    p.PitcherTypeDerived = 99;
    p.PitcherType = DerivedPitcherType(p);
  }
  for (std::uint8_t& rank : p.DepthRank) {
    if (rank > 7) rank = 0;
  }
  if (p.Season < 1876) p.Season = ClampToInt16(context.TeamSeason);
  if (p.League < 1) p.League = ClampToInt16(context.TeamLeague);
  if (p.HomePark < 1) p.HomePark = 1;
  if (p.HomePark > 1000) p.HomePark = 0;
  // The number is tested before Parks is indexed with it.
  if (IsParkNumber(p.HomePark) && Parks(p.HomePark).ParkName.Str() == "No Name") {
    p.HomePark = ClampToInt16(context.TeamHomePark);
  }
  DefaultAvailabilityDates(p, context.Rules);
}

// Rates the share of home runs and doubles among the hits allowed against the league's share, with
// 100 as the neutral result. For 200 hits, 20 homers and 40 doubles the ratio is 60 / 201, about
// 0.299; against a league value of 0.25 that is 1.19 and gives 105. Counts out of range or a
// league row without hits leave 100.
std::uint8_t DerivedPitcherType(const PlayerRecord& p) {
  const BattingStatLine& a = p.SeasonAgainst;
  int v = 100;
  if (a.H >= 0 && a.H <= 400 && a.BB >= 0 && a.BB <= 400 && a.HR <= 110) {
    const EraRecord& era = EraRowOf(p);
    // The added 1 keeps the division defined for a pitcher who allowed no hits.
    const double ratio = (a.HR + a.Doubles) / (a.H + 1.0);
    const double leagueValue = era.HitsRate > 0 ? (era.HomeRunRate + era.DoublesRate) / era.HitsRate : 0;
    if (leagueValue > 0) {
      const double q = ratio / leagueValue;
      // Both chains run from the extreme inward, so the first test that holds is the right one:
      // 0.6 fails the 0.5 test and gives 102. From 0.95 to 1.05 the type stays 100.
      if (q > 1.5) v = 108;
      else if (q > 1.35) v = 107;
      else if (q > 1.2) v = 106;
      else if (q > 1.05) v = 105;
      else if (q < 0.5) v = 101;
      else if (q < 0.65) v = 102;
      else if (q < 0.8) v = 103;
      else if (q < 0.95) v = 104;
    }
  }
  // Small samples are toned down: the lowest type needs 150 at-bats, and under 30 at-bats every
  // result returns to 100.
  if (v == 101 && a.AB < 150) v = 102;
  if (a.AB < 30) v = 100;
  return ClampToByte(std::clamp(v, 100, 108));
}

void DeriveRegularAndFringe(PlayerRecord& p) {
  const PitchingStatLine& pitching = p.Pitching[1];
  const int battingGames = p.BattingExtra[1].G;
  const BattingStatLine& season = p.SeasonBatting;
  bool regular = battingGames > 119 || season.AB + season.BB > 399 || (pitching.G > 29 && pitching.Outs > 149) ||
                 pitching.G > 49 || pitching.Outs > 149;
  // Fielding is looked at only when playing time has not already made him a regular: a range above
  // 6 at a position counts with 20 games there or 80 batting games overall.
  for (int position = 2; position <= 9 && !regular; ++position) {
    if (p.Range[position] > 6 && (p.Fielding(position, 1).G > 19 || battingGames > 79)) regular = true;
  }
  p.Regular = regular ? 1 : 0;
  // A hitter with 12 games and 25 at-bats is fringe if he never pitched, but not if he pitched in
  // 3 games.
  const bool fringe = (battingGames < 10 && pitching.G < 5) || (season.AB < 20 && pitching.G < 5) ||
                      (season.AB < 30 && pitching.G == 0);
  p.Fringe = fringe ? 1 : 0;
}

bool StaysInForCloser(const PlayerRecord& p) {
  const PitchingStatLine& r = p.Pitching[1];
  // Returns before the divisions below, which need at least one game.
  if (r.G == 0) return false;
  const double completeShare = static_cast<double>(r.CG) / r.G;
  const int season = p.Season;
  // The share asked for falls as complete games rise: 8 in 12 games is 0.67, too low for the first
  // test but enough for the second. The saves needed fall with earlier seasons, and before 1920
  // one game pitched suffices.
  return (r.CG > 3 && completeShare > 0.7) || (r.CG > 7 && completeShare > 0.6) ||
         (r.CG > 11 && completeShare > 0.5) || (r.Sv > 4 && static_cast<double>(r.Sv) / r.G > 0.15) ||
         (r.Sv > 4 && season < 1976) || (r.Sv > 3 && season < 1966) || (r.Sv > 1 && season < 1956) ||
         (r.Sv > 0 && season < 1946) || season < 1920;
}

void MarkUniform(PlayerRecord& p, bool numberedFromTable) {
  // The number is reset to 101 once at most; after the marker is set, later calls leave it alone.
  if (p.UniformMarker != 99 && !numberedFromTable) p.Uniform = 101;
  p.UniformMarker = 99;
}

}  // namespace zephra::store
