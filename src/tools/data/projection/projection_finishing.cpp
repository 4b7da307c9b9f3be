/*
 * Completes a league's player records from their season totals: left and right splits, batters
 * faced, activity marks and default ratings. Each record is split and settled in memory first,
 * then the rating steps run over the whole table, and only then is the player file written. The
 * second player file is handled afterwards, record by record, to clear heights and weights. The
 * share functions keep no state, so they can be called on their own.
 */
#include "tools/data/projection/projection_finishing.h"

#include <algorithm>
#include <array>

#include "ratings/defaults/default_rating_steps.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"
#include "tools/data/kit/player_dates.h"
#include "tools/data/kit/tool_players.h"

namespace zephra::tools::data {

namespace {

using store::BattingStatLine;
using store::PlayerRecord;

constexpr int kLeftSplit = 1;
constexpr int kRightSplit = 2;
constexpr int kRealSet = 1;

// The rating steps in the order their inputs need them.
constexpr std::array kRatingSteps = {
    ratings::DefaultHoldRatings,         ratings::DefaultBaseRunningRatings,  ratings::DefaultBuntingRatings,
    ratings::DefaultPitcherTypeRatings,  ratings::DefaultBatterGroundFlyRatings, ratings::DefaultClutchPitchingRatings,
    ratings::DefaultDoublePlayPivotRatings, ratings::DefaultBattingTypeRatings, ratings::DefaultDurabilityRatings,
    ratings::DefaultPowerRatings,        ratings::DefaultHitAndRunRatings,    ratings::DefaultStealJumpRatings};

// The product is worked out in double and cut to a whole number before it returns to the field's
// own type: 101 at a share of 0.3 gives 30, not 30.3.
template <class T>
T Part(T total, double share) {
  return static_cast<T>(store::Int(static_cast<double>(total) * share));
}

// Free agents and former players lose their team number; the extra clubs
// 201..240 keep theirs, so their players stay on those rosters.
bool LeavesClub(int team) { return team > 98 && !store::IsTeamNumber(team); }

// Team 99 is set to no team, while 80 and 201 are kept.
void ActiveAllYear(PlayerRecord& p) {
  MakeActiveAllYear(p);
  if (LeavesClub(p.Team)) p.Team = store::kNoTeam;
}

// Batters faced where a pitcher has none, and at-bats against from them.
void PitchingTotals(PlayerRecord& p) {
  store::PitchingStatLine& pitching = p.Pitching[kRealSet];
  BattingStatLine& against = p.SeasonAgainst;
  // Recorded batters faced are never replaced. With 300 outs, 90 hits, 30 walks, 2 hit batters, 3
  // sacrifice hits and 4 sacrifice flies the estimate is 270 + 129 = 399.
  if (pitching.BF == 0 && (pitching.Outs > 0 || against.H > 0 || against.BB > 0)) {
    pitching.BF = static_cast<std::int16_t>(store::RoundHalfEven(pitching.Outs / 3.0 * 2.7 + against.H + against.BB +
                                                                 against.HBP + against.SH + against.SF));
  }
  // Comes after the estimate because it starts from batters faced: the 399 above less 3, 4, 2 and
  // 30 leaves 360 at-bats. A pitcher with no batters faced gets 0.
  against.AB = pitching.BF > 0
                   ? static_cast<std::int16_t>(pitching.BF - against.SH - against.SF - against.HBP - against.BB)
                   : std::int16_t{0};
}

void SplitRecord(PlayerRecord& p) {
  const SplitShares batting = BatterSplitShares(p.Season, p.Bats.Str(), p.SeasonBatting.AB, p.BattingExtra[kRealSet].G);
  DivideIntoSplits(p.SeasonBatting, batting, p.Batting(kRealSet, kLeftSplit), p.Batting(kRealSet, kRightSplit));
  // Has to run before SeasonAgainst is divided, since it sets the at-bats against that the split
  // shares out.
  PitchingTotals(p);
  const SplitShares pitching = PitcherSplitShares(p.Season, p.Throws.Str(), batting.Hits);
  DivideIntoSplits(p.SeasonAgainst, pitching, p.Against(kRealSet, kLeftSplit), p.Against(kRealSet, kRightSplit));
  ActiveAllYear(p);
}

// The established players: a regular's at-bats or games, a catcher's, or a
// pitcher's games and outs.
bool Established(const PlayerRecord& p) {
  // The limits are strict: 350 at-bats alone do not qualify and 351 do; a pitcher needs 25 games
  // with 100 outs, or 50 games whatever his outs.
  const int atBats = p.SeasonBatting.AB;
  const store::PitchingStatLine& pitching = p.Pitching[kRealSet];
  return atBats > 350 || p.BattingExtra[kRealSet].G > 79 || (atBats > 200 && p.Fielding(2, kRealSet).G > 2) ||
         (pitching.G > 24 && pitching.Outs > 99) || pitching.G > 49;
}

void SettleRecord(PlayerRecord& p) {
  ActiveAllYear(p);
  ClearInactivePeriods(p);
  if (p.Team >= 1 && p.Team <= 80) p.OriginalTeam = store::Teams(p.Team).Abbreviation.Str();
  // Set after the calls that make him active, so that this choice is the one that stands.
  p.Inactive = Established(p) ? 0 : 1;
}

}  // namespace

SplitShares BatterSplitShares(int season, std::string_view bats, int atBats, int games) {
  // A right-handed batter of 2002 starts at 0.37, goes to 0.41 for at-bats and takes 0.427 for
  // hits. With 600 at-bats in 149 games he has 4.0 a game, which lifts the shares to 0.415 and
  // 0.432.
  double s = 0.37 - (2002 - season) * 0.0015;
  double h = 0;
  // The added game keeps the division defined for a player with no games.
  const double perGame = atBats / (games + 1.0);
  if (bats == "L" || bats == "R") {
    const bool left = bats == "L";
    s = left ? std::max(s - 0.03, 0.15) : std::max(s + 0.04, 0.2);
    // The hit share is taken from the at-bat share after its lower limit but before the
    // playing-time change, which then moves each by its own amount.
    h = left ? s - 0.018 : s + 0.017;
    if (perGame >= 3.5) {
      h += 0.005;
      s += 0.005;
    } else if (perGame < 3) {
      s += left ? -0.01 : 0.01;
      h += left ? -0.015 : 0.015;
    }
  } else {
    // Any other letter comes here. The second year term is nothing in 1969, lowers the share
    // before it and raises it after: 1969 gives 0.3205 for at-bats and 0.3265 for hits.
    s = std::max(s - (1969 - season) * 0.003, 0.2);
    h = s + 0.006;
  }
  return {s, h};
}

SplitShares PitcherSplitShares(int season, std::string_view throws, double battingHits) {
  // In 2003 the base is 0.33, so a left-hander gets 0.31 and 0.28 and a right-hander 0.34 and
  // 0.355.
  double s = 0.33 + (2003 - season) * 0.0005;
  if (throws == "L") {
    s -= 0.02;
    return {s, s - 0.03};
  }
  if (throws == "R") {
    s += 0.01;
    return {s, s + 0.015};
  }
  return {s, battingHits};
}

void DivideIntoSplits(const BattingStatLine& total, SplitShares shares, BattingStatLine& left,
                      BattingStatLine& right) {
  const double s = shares.AtBats;
  const double h = shares.Hits;
  left.AB = Part(total.AB, s);
  left.K = Part(total.K, s);
  left.SH = Part(total.SH, s);
  left.SF = Part(total.SF, s);
  left.HBP = Part(total.HBP, s);
  left.H = Part(total.H, h);
  left.Doubles = Part(total.Doubles, h);
  left.Triples = Part(total.Triples, h);
  left.HR = Part(total.HR, h);
  left.RBI = Part(total.RBI, h);
  left.BB = Part(total.BB, h);
  // Subtracting, rather than multiplying by the other share, makes the two lines add up to the
  // total: 101 at-bats at 0.41 give 41 and 60. The total is read again here after the left line
  // was written, so left must not be the same line as total.
  right.AB = static_cast<std::int16_t>(total.AB - left.AB);
  right.K = static_cast<std::int16_t>(total.K - left.K);
  right.SH = static_cast<std::uint8_t>(total.SH - left.SH);
  right.SF = static_cast<std::uint8_t>(total.SF - left.SF);
  right.HBP = static_cast<std::uint8_t>(total.HBP - left.HBP);
  right.H = static_cast<std::int16_t>(total.H - left.H);
  right.Doubles = static_cast<std::uint8_t>(total.Doubles - left.Doubles);
  right.Triples = static_cast<std::uint8_t>(total.Triples - left.Triples);
  right.HR = static_cast<std::uint8_t>(total.HR - left.HR);
  right.RBI = static_cast<std::int16_t>(total.RBI - left.RBI);
  right.BB = static_cast<std::int16_t>(total.BB - left.BB);
}

void FinishProjectionWithGenericSplitsAndStuff(const std::filesystem::path& league) {
  ReadToolPlayers(league);
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    PlayerRecord& p = tables.LeaguePlayers(n);
    SplitRecord(p);
    SettleRecord(p);
  }
  // The steps take no player and work on the loaded tables, so every record must be finished
  // before the first runs, and the file is written only after the last.
  for (const auto step : kRatingSteps) step();
  store::WriteLeaguePlayers(league);
  store::RecordFile extended(league / store::kPlayerFile2, store::kPlayerRecord2Length);
  // The count comes from the main player file, so the second file must hold a record for each of
  // those numbers. Each is read whole and written back, which keeps its other fields.
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    store::PlayerRecord2 x = extended.Read<store::PlayerRecord2>(n);
    x.HeightFeet = 0;
    x.HeightInches = 0;
    x.Weight = 0;
    extended.Write(n, x);
  }
}

}  // namespace zephra::tools::data
