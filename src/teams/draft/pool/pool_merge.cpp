/*
 * Fills in combined free agents, whose park is 0 or 1, from the other records of the same name.
 * Players are grouped by name once, then each combined record opens its availability dates and,
 * given two or more namesakes, takes over their park, league, ranges and ratings. Records change
 * in place in `players`, and copies of the merged ones go back to the caller for writing.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "store/league/player_groups.h"
#include "store/basics/numbers.h"
#include "store/league/teams/team_numbers.h"
#include "teams/draft/pool/pool_steps.h"

namespace zephra::teams {

namespace {

using store::PlayerRecord;

// Grouping and lookup must build this key alike, since `groups.at` throws for a key it does not
// hold.
std::string NamesakeKey(const PlayerRecord& p) { return p.FirstName.Str() + p.LastName.Str(); }

int GamesOf(const PlayerRecord& p) { return p.BattingExtra[1].G + p.Pitching[1].G; }

// The whole part of (x + 0.5), held to 0..10.
std::uint8_t RoundedRating(double x) {
  // The clamp comes before the cast, so a value outside the byte's range can't wrap into a false
  // rating. 6.5 gives 7, 12.0 gives 10.
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(store::Int(x + 0.5), 0, 10));
}

// The ratings averaged by batting games, each a rating 0..10 that its byte
// holds plus `Offset` (the bunting byte holds 100 + the rating).
struct MergedRating {
  std::uint8_t& (*Field)(PlayerRecord&);
  int Offset;
};

const std::array<MergedRating, 9> kMergedRatings{{
    {[](PlayerRecord& p) -> std::uint8_t& { return p.BaseRun; }, 0},
    {[](PlayerRecord& p) -> std::uint8_t& { return p.HitAndRun; }, 0},
    {[](PlayerRecord& p) -> std::uint8_t& { return p.OutfieldArm; }, 0},
    {[](PlayerRecord& p) -> std::uint8_t& { return p.CatcherArm; }, 0},
    {[](PlayerRecord& p) -> std::uint8_t& { return p.BuntSac; }, 100},
    {[](PlayerRecord& p) -> std::uint8_t& { return p.Power[1]; }, 0},
    {[](PlayerRecord& p) -> std::uint8_t& { return p.Power[2]; }, 0},
    {[](PlayerRecord& p) -> std::uint8_t& { return p.DPPivot; }, 0},
    {[](PlayerRecord& p) -> std::uint8_t& { return p.PBRate; }, 0},
}};

void Merge(PlayerRecord& combined, std::vector<PlayerRecord>& players, const std::vector<int>& namesakes) {
  const auto at = [&](int n) -> PlayerRecord& { return players[static_cast<std::size_t>(n) - 1]; };
  // The strict comparison leaves a tie with the namesake listed first.
  int source = namesakes.front();
  for (int n : namesakes) {
    if (GamesOf(at(n)) > GamesOf(at(source))) source = n;
  }
  combined.HomePark = at(source).HomePark;
  combined.League = at(source).League;
  for (int position = 1; position <= 9; ++position) {
    double games = 0;
    double weighted = 0;
    for (int n : namesakes) {
      PlayerRecord& p = at(n);
      // A range without games has no weight in the average, but the zero stays in the namesake's
      // own record in `players`.
      if (p.Fielding(position, 1).G == 0) p.Range[position] = 0;
      games += p.Fielding(position, 1).G;
      weighted += p.Fielding(position, 1).G * p.Range[position];
    }
    // With no games at the position among the namesakes, the combined record keeps the range it
    // had.
    if (games > 0) combined.Range[position] = RoundedRating(weighted / games);
  }
  double battingGames = 0;
  for (int n : namesakes) battingGames += at(n).BattingExtra[1].G;
  // Avoids dividing by zero: all weights are then 0, so each rating comes out as 0 and the bunting
  // byte as 100.
  if (battingGames == 0) battingGames = 1;
  for (const MergedRating& rating : kMergedRatings) {
    double weighted = 0;
    // The offset comes off before weighting and goes back on after. Bunting bytes 106 over 100
    // games and 109 over 50 give (600 + 450) / 150 = 7, stored as 107.
    for (int n : namesakes) weighted += at(n).BattingExtra[1].G * (rating.Field(at(n)) - rating.Offset);
    const std::int64_t value = std::min<std::int64_t>(store::Int(weighted / battingGames + 0.5), 10);
    rating.Field(combined) = store::ClampToByte(value + rating.Offset);
  }
}

}  // namespace

std::vector<PlayerWrite> MergeNamesakes(std::vector<PlayerRecord>& players, int count) {
  std::vector<PlayerWrite> merged;
  const auto groups = store::GroupPlayers(players, count, NamesakeKey);
  std::vector<int> namesakes;
  for (int k = 1; k <= count; ++k) {
    PlayerRecord& p = players[static_cast<std::size_t>(k) - 1];
    if (p.Team != store::kFreeAgentTeam || (p.HomePark != 0 && p.HomePark != 1)) continue;
    p.AvailableFromMonth = 1;
    p.AvailableFromDay = 1;
    p.AvailableToMonth = 12;
    p.AvailableToDay = 31;
    namesakes.clear();
    for (int n : groups.at(NamesakeKey(p))) {
      if (n != k) namesakes.push_back(n);
    }
    // With fewer than two namesakes only the dates above change, and the record is not returned
    // for writing.
    if (namesakes.size() < 2) continue;
    Merge(p, players, namesakes);
    merged.emplace_back(k, p);
  }
  return merged;
}

}  // namespace zephra::teams
