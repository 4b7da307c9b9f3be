/*
 * Rewrites the league's real counting statistics in two separate passes over the shared player
 * table, each asking before it reads the players, changes them in memory and writes them back. The
 * scaling pass takes its factors from the clubs' real wins and losses in `store::Teams`, so the
 * players must be done before those records are themselves stretched to 162. Split lines are
 * changed first and the season totals formed from them, so that the two agree after rounding. Only
 * the scaling pass goes on to the clubs, the daily lineups and the league rules.
 */
#include "tools/data/projection/season_scaling.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/helpers/game_lines.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/players/player_record.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/player_dates.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/projection/daily_lineup_tools.h"

namespace zephra::tools::data {

namespace {

using store::BattingStatLine;
using store::PlayerRecord;

constexpr int kFullSeason = 162;
// Team 1 with this many real games counts as already scaled; a run leaves a team 1 that had games
// at exactly 162, which blocks a second stretching.
constexpr int kGuardGames = 151;
constexpr double kShortSeasonFactor = 162.0 / 60.0;
constexpr int kRealSet = 1;

int RealGames(int team) { return store::Teams(team).RealWins + store::Teams(team).RealLosses; }

// A count scaled and kept within its field.
void Scale(std::uint8_t& count, double factor) { count = store::ClampToByte(store::Int(count * factor + 0.5)); }
void Scale(std::int16_t& count, double factor) { count = store::ClampToInt16(store::Int(count * factor + 0.5)); }

void ScaleLine(BattingStatLine& b, double f) {
  Scale(b.AB, f);
  Scale(b.H, f);
  Scale(b.Doubles, f);
  Scale(b.Triples, f);
  Scale(b.HR, f);
  Scale(b.RBI, f);
  Scale(b.BB, f);
  Scale(b.K, f);
  Scale(b.SH, f);
  Scale(b.SF, f);
  Scale(b.HBP, f);
  Scale(b.IBB, f);
}

// The whole set of a player's real season counts.
void ScalePlayer(PlayerRecord& p, double f) {
  ScaleLine(p.Batting(kRealSet, 1), f);
  ScaleLine(p.Batting(kRealSet, 2), f);
  // Summed from the scaled splits rather than scaled itself: 1 and 1 at 2.7 give 3 + 3 = 6, where
  // a scaled total of 2 would give 5.
  p.SeasonBatting = game::Plus(p.Batting(kRealSet, 1), p.Batting(kRealSet, 2));
  store::BattingExtraLine& extra = p.BattingExtra[kRealSet];
  Scale(extra.R, f);
  Scale(extra.G, f);
  Scale(extra.GIDP, f);
  Scale(extra.SB, f);
  Scale(extra.CS, f);
  ScaleLine(p.Against(kRealSet, 1), f);
  ScaleLine(p.Against(kRealSet, 2), f);
  p.SeasonAgainst = game::Plus(p.Against(kRealSet, 1), p.Against(kRealSet, 2));
  store::PitchingStatLine& pitching = p.Pitching[kRealSet];
  for (std::uint8_t* count : {&pitching.G, &pitching.GS, &pitching.CG, &pitching.GF, &pitching.ShO, &pitching.WP,
                              &pitching.BK, &pitching.W, &pitching.L, &pitching.Sv, &pitching.GIDPInduced}) {
    Scale(*count, f);
  }
  // The 16-bit counts need a loop of their own, since a braced list of pointers must have one
  // type.
  for (std::int16_t* count : {&pitching.Outs, &pitching.BF, &pitching.R, &pitching.ER}) Scale(*count, f);
  for (int position = 1; position <= 9; ++position) {
    store::FieldingStatLine& fielding = p.Fielding(position, kRealSet);
    Scale(fielding.G, f);
    Scale(fielding.PO, f);
    Scale(fielding.A, f);
    Scale(fielding.DP, f);
    Scale(fielding.TP, f);
    Scale(fielding.E, f);
  }
  Scale(p.PassedBalls[kRealSet], f);
}

// The factor of a player's club: 162 over its real games, none for a club
// without games, 162 over 60 for a player of no club.
double FactorOf(int team) {
  if (!store::IsTeamNumber(team)) return kShortSeasonFactor;
  const int games = RealGames(team);
  // The cast keeps the fraction: 162 over 100 games is 1.62, but would be 1 in whole numbers.
  return games > 0 ? static_cast<double>(kFullSeason) / games : 1.0;
}

std::uint8_t SacrificeFlies(const BattingStatLine& b) {
  // For 150 hits, 30 doubles and 20 home runs: .75 + 1.8 + 2 = 4.55, so 5.
  return store::ClampToByte(store::RoundHalfEven(b.H * 0.005 + b.Doubles * 0.06 + b.HR * 0.1));
}

std::uint8_t SacrificeHits(const BattingStatLine& b, double rate) {
  // Extra-base power lowers the base for bunting: 400 at-bats, 100 hits, 5 home runs and 15
  // doubles leave 175, at .025 about 4. The floor of 0 keeps strong hitters from a negative count.
  const int outs = std::max(b.AB - b.H - 10 * b.HR - 5 * b.Doubles, 0);
  return store::ClampToByte(store::RoundHalfEven(outs * rate));
}

void EstimatePlayer(PlayerRecord& p) {
  // Two or more games pitched mark a man who bats as a pitcher and gets the higher bunting rate.
  const double battingRate = p.Pitching[kRealSet].G < 2 ? 0.025 : 0.15;
  for (int split = 1; split <= 2; ++split) {
    BattingStatLine& batting = p.Batting(kRealSet, split);
    BattingStatLine& against = p.Against(kRealSet, split);
    // The old values are overwritten, and the counts the estimates come from are not touched, so a
    // second run gives the same result.
    batting.SF = SacrificeFlies(batting);
    against.SF = SacrificeFlies(against);
    batting.SH = SacrificeHits(batting, battingRate);
    against.SH = SacrificeHits(against, 0.04);
  }
  const auto sum = [](int a, int b) { return store::ClampToByte(a + b); };
  p.SeasonBatting.SH = sum(p.Batting(kRealSet, 1).SH, p.Batting(kRealSet, 2).SH);
  p.SeasonBatting.SF = sum(p.Batting(kRealSet, 1).SF, p.Batting(kRealSet, 2).SF);
  p.SeasonAgainst.SH = sum(p.Against(kRealSet, 1).SH, p.Against(kRealSet, 2).SH);
  p.SeasonAgainst.SF = sum(p.Against(kRealSet, 1).SF, p.Against(kRealSet, 2).SF);
}

}  // namespace

bool ExtrapolateTo162Games(const std::filesystem::path& league, platform::Talk& talk) {
  if (RealGames(1) >= kGuardGames) {
    talk.Message(std::string(platform::Trimmed(store::Teams(1).City.Str())) + " already updated! ");
    return false;
  }
  if (!talk.YesNo("Create 162 Game Set?")) return false;
  ReadToolPlayers(league);
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    PlayerRecord& p = tables.LeaguePlayers(n);
    // The factor must come from the club's unscaled record; once the clubs are rewritten below it
    // would be 1.
    ScalePlayer(p, FactorOf(p.Team));
    MakeActiveAllYear(p);
    ClearPreviousTeamReferences(p);
  }
  store::WriteLeaguePlayers(league);
  ForEachClubLoaded(league, 1, [](int team, int) {
    store::TeamRecord& club = store::Teams(team);
    const int games = RealGames(team);
    if (games <= 0) return;
    club.RealWins = static_cast<std::int16_t>(store::Int(club.RealWins * static_cast<double>(kFullSeason) / games + 0.5));
    // Losses are the remainder, so the two always add up to 162: a 35-25 club gets 94.5, rounded
    // to 95, and 67. Rounding both would give 95 + 68 = 163.
    club.RealLosses = static_cast<std::int16_t>(kFullSeason - club.RealWins);
  });
  ClearDailys(league);
  store::OpenLeague(league);
  // Taken after `OpenLeague`, so the edits are made to the rules as that call leaves them.
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.UseDailyLineups = 0;
  rules.UseTransactionDates = 0;
  rules.RulesSeasonGames = kFullSeason;
  store::SaveLeagueRules(league);
  TellDone(talk, "162 done!");
  return true;
}

bool EstimateSacrifices(const std::filesystem::path& league, platform::Talk& talk) {
  if (!talk.YesNo("Create SF and SH Stats?", "IMPORTANT!")) return false;
  ReadToolPlayers(league);
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) EstimatePlayer(tables.LeaguePlayers(n));
  store::WriteLeaguePlayers(league);
  TellDone(talk);
  return true;
}

}  // namespace zephra::tools::data
