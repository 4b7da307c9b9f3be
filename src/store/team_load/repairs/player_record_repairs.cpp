/*
 * Mends a player record in two passes that share the record and its roster entry. The first
 * settles team, roster membership, batting and throwing hands, id and season; the second checks
 * statistics and ratings against each other and ends by deciding availability and specialist
 * flags. The first must come before the second, which takes an id below 1 as damage and removes
 * the player, while the first may still give him one. In the statistics, set 1 holds the real
 * lines and set 2 the replay, and hands 1 and 2 are left and right.
 */
#include "store/team_load/repairs/player_record_repairs.h"

#include "store/league/teams/team_numbers.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "store/formulas/power_values.h"
#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/state/sides.h"
#include "store/team_load/repairs/player_fix_ups.h"
#include "store/team_load/repairs/team_fix_ups.h"

namespace zephra::store {

namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;

bool BattedInReplay(const PlayerRecord& p) { return p.BattingExtra[2].G > 0; }
bool PitchedInReplay(const PlayerRecord& p) { return p.Pitching[2].G > 0; }

bool PlayedAtAny(const PlayerRecord& p, int fromPosition, int toPosition) {
  for (int position = fromPosition; position <= toPosition; ++position) {
    if (p.Fielding(position, 1).G > 0) return true;
  }
  return false;
}

// Negative walks or strikeouts, or more hits than at-bats, count as damage in any league. A
// projection league also fails when the two hands' averages lie more than .101 apart, each on over
// 10 at-bats: 30 for 100 against 19 for 100 differs by .110 and fails.
bool SplitsDamaged(const PlayerRecord& p, bool projectionLeague) {
  for (int hand = kLeft; hand <= kRight; ++hand) {
    for (const BattingStatLine* line : {&p.Batting(1, hand), &p.Against(1, hand)}) {
      if (line->BB < 0 || line->K < 0 || line->AB < line->H) return true;
    }
  }
  if (!projectionLeague) return false;
  const auto averagesApart = [](const BattingStatLine& l, const BattingStatLine& r) {
    return l.AB > 10 && r.AB > 10 &&
           std::abs(static_cast<double>(l.H) / l.AB - static_cast<double>(r.H) / r.AB) > 0.101;
  };
  return averagesApart(p.Against(1, kLeft), p.Against(1, kRight)) ||
         averagesApart(p.Batting(1, kLeft), p.Batting(1, kRight));
}

void ClearSituationalBlock(PlayerRecord& p) {
  p.RispAtBats = 0;
  p.RispHits = 0;
  p.RispHomeRuns = 0;
  p.Risp2OutAtBats = 0;
  p.Risp2OutHits = 0;
  p.Risp2OutHomeRuns = 0;
  p.LoadedAtBats = 0;
  p.LoadedHits = 0;
  p.LoadedHomeRuns = 0;
}

bool SituationalBlockInconsistent(const PlayerRecord& p) {
  const int replayHits = p.Batting(2, kLeft).H + p.Batting(2, kRight).H;
  const int replayAtBats = p.Batting(2, kLeft).AB + p.Batting(2, kRight).AB;
  // Situational hits are part of the replay hits, so 41 of them against 40 replay hits over both
  // hands cannot be right.
  for (int hits : {int{p.RispHits}, int{p.Risp2OutHits}, int{p.LoadedHits}}) {
    if (hits > 150 || hits > replayHits) return true;
  }
  return p.RispAtBats < p.RispHits || p.Risp2OutAtBats < p.Risp2OutHits || p.LoadedAtBats < p.LoadedHits ||
         p.Field1188[2] > 250 || (replayAtBats == 0 && p.Field1188[2] > 20);
}

void ClearBattingCounts(BattingStatLine& line) {
  line.AB = 0;
  line.HR = 0;
  line.Triples = 0;
  line.Doubles = 0;
  line.H = 0;
  line.BB = 0;
  line.K = 0;
  line.RBI = 0;
}

template <class Member>
void FillSeasonTotal(BattingStatLine& season, const BattingStatLine& left, const BattingStatLine& right,
                     Member member) {
  // A season total that is already set is kept; a zero is replaced by the sum of both hands, held
  // within a byte.
  if (season.*member == 0) season.*member = ClampToByte(int{left.*member} + int{right.*member});
}

double ShareByBats(const std::string& bats) {
  if (bats == "L") return 0.24;
  if (bats == "R") return 0.31;
  if (bats == "B" || bats == "S") return 0.29;
  // An unknown hand gives share 0, which would put the whole total on the right-hand line; callers
  // therefore set a default hand first.
  return 0.0;
}

double ShareByThrows(const std::string& throws) {
  if (throws == "L") return 0.24;
  if (throws == "R") return 0.31;
  return 0.0;
}

void SplitShares(const BattingStatLine& season, BattingStatLine& left, BattingStatLine& right, double share) {
  SplitSeasonTotal(season.SF, share, left.SF, right.SF);
  SplitSeasonTotal(season.SH, share, left.SH, right.SH);
  SplitSeasonTotal(season.HBP, share, left.HBP, right.HBP);
}

void MarkPlatoonSpecialist(PlayerRecord& p) {
  // The value 11 marks a record already decided, so the flags are worked out again only when the
  // mark is absent or a flag is above 1.
  if (p.Field1198 == 11 && p.VsRightSpecialist <= 1 && p.VsLeftSpecialist <= 1) return;
  p.Field1198 = 11;
  p.VsRightSpecialist = 0;
  p.VsLeftSpecialist = 0;
  const PitchingStatLine& pitching = p.Pitching[1];
  // Both flags are already 0 here, so leaving early means no specialist. To go on he needs at
  // least 10 games, no starts and under 1.1 innings a game: 180 outs in 60 games is 1.0 and
  // passes.
  if (pitching.G <= 9 || pitching.GS > 0 || pitching.Outs / 3.0 / pitching.G >= 1.1) return;
  const BattingStatLine& vsLeft = p.Against(1, kLeft);
  const BattingStatLine& vsRight = p.Against(1, kRight);
  // The 1 added below keeps the division defined when he faced nobody. With 25 at-bats and walks
  // against left-handers and 74 against right-handers the ratio is 0.25, which marks a
  // right-hander as a specialist against right-handers.
  const double ratio = static_cast<double>(vsLeft.AB + vsLeft.BB) /
                       (vsLeft.AB + vsLeft.BB + vsRight.AB + vsRight.BB + 1);
  const std::string throws = p.Throws.Str();
  if (ratio < 0.3 && throws == "R") p.VsRightSpecialist = 1;
  if (ratio > 0.4 && throws == "L") p.VsLeftSpecialist = 1;
}

}  // namespace

void SplitSeasonTotal(int total, double leftShare, std::uint8_t& left, std::uint8_t& right) {
  // A zero total leaves the lines untouched, and lines that already add up are kept, so a repeated
  // call changes nothing.
  if (total == 0 || total == left + right) return;
  // Adding 0.5 rounds to the nearest whole: a total of 10 at share 0.24 gives 2 to the left, and
  // the right takes the remaining 8.
  const std::int64_t leftPart = Int(leftShare * total + 0.5);
  left = ClampToByte(leftPart);
  right = ClampToByte(total - leftPart);
}

bool MigrateTeamNumber(PlayerRecord& p) {
  const bool changed = p.TeamMigrated != 251;
  if (changed) {
    p.TeamMigrated = 251;
    p.Team = p.OldTeamNumber;
  }
  return changed;
}

void RepairPlayerAtRead(PlayerRecord& p, std::int16_t& rosterEntry, const PlayerRepairContext& context) {
  // Kept because the entry may be cleared below, while the roster slot row still needs the
  // original number.
  const std::int16_t number = rosterEntry;
  // Must run before the next line writes `OldTeamNumber`, or the old number would be lost before
  // it was copied.
  MigrateTeamNumber(p);
  if (p.Team < 99) p.OldTeamNumber = ClampToByte(p.Team);
  if (p.Team != context.TeamNumber) {
    // A team number raised by 100 still ties the player to this team. On team 5, a player of 105
    // keeps his entry if he has replay games; without them he loses both entry and team. A player
    // of any other team loses just the entry here.
    if (p.Team == context.TeamNumber + 100 && !BattedInReplay(p) && !PitchedInReplay(p)) {
      rosterEntry = 0;
      p.Team = 0;
    } else if (p.Team != context.TeamNumber + 100) {
      rosterEntry = 0;
    }
  }
  context.Services.DefaultRatingsForPlayer();
  if (p.SeasonBatting.AB == 0) {
    p.DepthRank(10, kLeft) = 0;
    p.DepthRank(10, kRight) = 0;
    p.PinchHitRank[kLeft] = 0;
    p.PinchHitRank[kRight] = 0;
  }
  if (context.ProjectionLeague) {
    for (int position = 2; position <= 9; ++position) {
      p.Fielding(position, 1).GS = 0;
      // Innings are estimated as nine for each game: 150 games give 1350.
      p.InningsAtPosition[position] = ClampToInt16(9 * p.Fielding(position, 1).G);
    }
  }
  RetireByRow(p);
  if (p.ShortName.Str().starts_with("NoName")) p.ShortName = p.LastName.Str();
  if (p.SituationMarker != 99) {
    p.SituationMarker = 99;
    p.TotalsRecord = 0;
  }
  p.HomePark = ClampToInt16(RenamedPark(p.Season, p.HomePark));
  if (context.AtCursorSlot) SetPowerValues(p);
  if (SplitsDamaged(p, context.ProjectionLeague)) context.Services.EstimateBatterSplits();
  // Both hands are brought to known letters here, since the later splits choose their shares by
  // them; "B" is stored as "S".
  std::string bats = p.Bats.Str();
  if (bats == "B") bats = "S";
  if (bats != "L" && bats != "R" && bats != "S") bats = "R";
  p.Bats = bats;
  const std::string throws = p.Throws.Str();
  if (throws != "L" && throws != "R") p.Throws = "R";
  // The missing player a row put on the roster joins the team, wherever his
  // record said he played.
  if (JoinsByRosterSlotRow(context.TeamSeason, context.TeamCity, context.TeamNumber, number)) {
    p.Team = ClampToInt16(context.TeamNumber);
    rosterEntry = number;
  }
  // The entry may be 0 by now; then the id stays 0 and the next check takes his team away.
  if (p.PlayerId == 0 && !BattedInReplay(p) && !PitchedInReplay(p) && !context.TeamHasPlayed) {
    p.PlayerId = rosterEntry;
  }
  if (p.PlayerId == 0) p.Team = 0;
  UpdateReturnDate(p, context.Rules);
  if (p.Season > 2050 || p.Season < 1800) p.Season = context.TeamSeason;
  if (p.League > 20 || p.League < 1) p.League = static_cast<std::int16_t>(TeamLeagueByNumber(context.TeamNumber) == 2 ? 2 : 1);
  CheckInactivePeriods(p);
  if (p.DontPitchWhenLeading > 1) p.DontPitchWhenLeading = 0;
  if (p.DontPitchWhenBehind > 1) p.DontPitchWhenBehind = 0;
  if (p.ReachedOnInterference > 20) p.ReachedOnInterference = 0;
  if (p.PullForCloser > 1) p.PullForCloser = 1;
  if (p.PullWhenTired > 1) p.PullWhenTired = 1;
  if (p.EpcAdjustment > 7) p.EpcAdjustment = 0;
  if (p.Season == 1974 && p.Pitching[1].G > 99) {
    p.DontPitchWhenBehind = 0;
    p.PullWhenTired = 1;
  }
  if (!context.TeamHasPlayed && p.Pitching[1].G == 0 && PlayedAtAny(p, 2, 9)) p.DisplayWithBatters = 1;
  // Games at position 1 may not be fewer than games pitched.
  if (p.Fielding(1, 1).G < p.Pitching[1].G) p.Fielding(1, 1).G = p.Pitching[1].G;
}

void RepairPlayerAfterRead(PlayerRecord& p, std::int16_t& rosterEntry, const PlayerRepairContext& context,
                           SlotAvailability& slot) {
  if (p.NeverPullForPinchRunners == 1) p.PullForPinchRunners = 0;
  if (p.QualityStarts[2] > p.Pitching[2].GS) p.QualityStarts[2] = p.Pitching[2].GS;
  // Each bunt rating ends as 0 or within 100 to 110: 99 becomes 0 and 120 becomes 110.
  for (std::uint8_t* rating : {&p.BuntSac, &p.BuntHit}) {
    if (*rating < 100) *rating = 0;
    if (*rating > 110) *rating = 110;
  }
  FixAgainstLines(p, context);
  if (!PlayedAtAny(p, 7, 9)) {
    p.OutfieldArm = 0;
    for (int position = 7; position <= 9; ++position) p.Range[position] = 0;
  }
  if (p.Fielding(2, 1).G == 0) {
    p.CatcherArm = 0;
    p.PBRate = 0;
  }
  if (p.Fielding(4, 1).G == 0 && p.Fielding(6, 1).G == 0) p.DPPivot = 0;
  PitchingStatLine& real = p.Pitching[1];
  if (real.Outs > 0 && real.BF == 0) {
    const BattingStatLine& a = p.SeasonAgainst;
    // Batters faced are estimated from 2.7 an inning plus those who reached or sacrificed: 300
    // outs with 90 hits, 30 walks and no others give 270 + 120 = 390.
    real.BF = ClampToInt16(RoundHalfEven(real.Outs / 3.0 * 2.7 + a.H + a.BB + a.HBP + a.SH + a.SF));
  }
  if (p.TimesDeactivated > 99) p.TimesDeactivated = 0;
  bool damaged = p.PlayerId < 1;
  for (int statSet = 1; statSet <= 2; ++statSet) {
    for (int hand = kLeft; hand <= kRight; ++hand) {
      if (p.Batting(statSet, hand).AB < 0 || p.Against(statSet, hand).AB < 0) damaged = true;
    }
  }
  // The player is detached from team and roster, but the remaining checks still run on his record.
  if (damaged) {
    p.Team = 0;
    p.PlayerId = 0;
    rosterEntry = 0;
  }
  if (p.ContractYear < 1850 || p.ContractYear > 2100) p.ContractYear = 0;
  if (p.ConsecutiveGamesCaught > 170 || p.ConsecutiveGamesCaught < 0) p.ConsecutiveGamesCaught = 0;
  for (int hand = kLeft; hand <= kRight; ++hand) {
    BattingStatLine& line = p.Against(1, hand);
    line.RBI = ClampToInt16(std::abs(int{line.RBI}));
  }
  if (p.Season == 2010 && p.HomePark == 158) {
    const std::string name = p.FirstName.Str() + " " + p.LastName.Str();
    const int park = context.Services.CorrectPlayerHomePark(name, p.SeasonBatting.AB + p.Pitching[1].G);
    if (park > 0) p.HomePark = ClampToInt16(park);
  }
  if (!BattedInReplay(p)) {
    for (int month = 1; month <= 6; ++month) {
      p.MonthlyAtBats[month] = 0;
      p.MonthlyHits[month] = 0;
      p.MonthlyHomeRuns[month] = 0;
    }
    ClearSituationalBlock(p);
    ClearBattingCounts(p.BattingTwoOutRisp);
    ClearBattingCounts(p.BattingPinch);
  }
  if (real.SvOpp < real.Sv) real.SvOpp = real.Sv;
  // Totals are filled before they are split below: lines of 3 and 4 under a zero total make it 7,
  // and the split then finds them adding up and leaves them alone.
  for (auto member : {&BattingStatLine::HBP, &BattingStatLine::SH, &BattingStatLine::SF}) {
    FillSeasonTotal(p.SeasonBatting, p.Batting(1, kLeft), p.Batting(1, kRight), member);
    FillSeasonTotal(p.SeasonAgainst, p.Against(1, kLeft), p.Against(1, kRight), member);
  }
  for (int statSet = 1; statSet <= 2; ++statSet) {
    if (p.Pitching[statSet].GS > p.Pitching[statSet].G) p.Pitching[statSet].GS = p.Pitching[statSet].G;
  }
  if (!PitchedInReplay(p)) {
    p.Against(2, kLeft).IBB = 0;
    p.Against(2, kRight).IBB = 0;
  }
  FixLastNameSpelling(p);
  if (SituationalBlockInconsistent(p)) {
    ClearSituationalBlock(p);
    p.Field1188[2] = 0;
    p.Field1188[3] = 0;
  }
  // The shares below depend on the hand, so an empty one must be set before them.
  if (p.Bats.Str().empty()) p.Bats = "R";
  if (p.Throws.Str().empty()) p.Throws = "R";
  SplitShares(p.SeasonBatting, p.Batting(1, kLeft), p.Batting(1, kRight), ShareByBats(p.Bats.Str()));
  SplitShares(p.SeasonAgainst, p.Against(1, kLeft), p.Against(1, kRight), ShareByThrows(p.Throws.Str()));
  DecideAvailability(p, context.Rules, slot);
  for (std::uint8_t& past : p.StarterDontPitchPast) {
    if (past > 9) past = 0;
  }
  MarkPlatoonSpecialist(p);
  FixCatcherArm(p);
}

}  // namespace zephra::store
