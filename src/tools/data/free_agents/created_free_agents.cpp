/*
 * Builds one summed free agent for each player with several stints. The command blanks the old
 * free agents, groups the remaining records by identity, and appends a new record for each first
 * club stint that has later ones. Counters are added into a copy of the first stint, while
 * Accumulators collects the ratings as averages weighted by games. All steps share the global
 * player tables, and the record numbers in the file must match the positions there. The league is
 * rated last, and both player files are then rewritten in full.
 */
#include "tools/data/free_agents/created_free_agents.h"

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/talk.h"
#include "ratings/defaults/default_rating_steps.h"
#include "ratings/defaults/default_rating_tables.h"
#include "ratings/ratings.h"
#include "store/basics/numbers.h"
#include "store/files/file_layer.h"
#include "store/league/league_players.h"
#include "store/league/player_groups.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "tools/data/free_agents/player_keys.h"
#include "tools/data/free_agents/stint_sums.h"
#include "tools/data/free_agents/weighted_rating.h"
#include "tools/data/kit/player_dates.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace {

using store::PlayerRecord;

constexpr char kScratchFile[] = "DataSum";
constexpr std::uint8_t kTeamMigrated = 251;
constexpr std::uint8_t kMarkerSet = 99;

// The batter ratings averaged by batting games; the pitching ratings by
// pitching games.
constexpr std::array kBatterRatings{&PlayerRecord::Durability, &PlayerRecord::BuntHit, &PlayerRecord::BaseRun,
                                    &PlayerRecord::BuntSac, &PlayerRecord::BatterGB, &PlayerRecord::HitAndRun};
constexpr std::array kPitcherRatings{&PlayerRecord::PitcherType,   &PlayerRecord::Field600,
                                     &PlayerRecord::HoldRunners,   &PlayerRecord::CloserRating,
                                     &PlayerRecord::ClutchPitching, &PlayerRecord::StarterRating};

// Collects the ratings of one player's stints: Add runs once per stint, then PutInto writes the
// averages. Slot 0 of range is unused, so a position number can index it directly.
struct Accumulators {
  std::array<WeightedRating, kBatterRatings.size()> batter;
  std::array<WeightedRating, kPitcherRatings.size()> pitcher;
  std::array<WeightedRating, 10> range;  // by position 1..9
  WeightedRating passedBalls, catcherArm, pivot;
  long battingGames = 0;
  long pitchingGames = 0;

  // Each rating is weighted by the games that bear on it. A BuntHit of 6 over 100 games and 3 over
  // 50 average (600 + 150) / 150 = 5, not 4.5.
  void Add(const PlayerRecord& s) {
    const int batting = s.BattingExtra[1].G;
    const int pitching = s.Pitching[1].G;
    battingGames += batting;
    pitchingGames += pitching;
    for (std::size_t r = 0; r < kBatterRatings.size(); ++r) batter[r].Add(s.*kBatterRatings[r], batting);
    for (std::size_t r = 0; r < kPitcherRatings.size(); ++r) pitcher[r].Add(s.*kPitcherRatings[r], pitching);
    for (int position = 1; position <= 9; ++position) {
      range[static_cast<std::size_t>(position)].Add(s.Range[position], s.Fielding(position, 1).G);
    }
    passedBalls.Add(s.PBRate, s.Fielding(2, 1).G);
    catcherArm.Add(s.CatcherArm, s.Fielding(2, 1).G);
    // Second base and shortstop games count together, since both positions turn the pivot.
    pivot.Add(s.DPPivot, s.Fielding(4, 1).G + s.Fielding(6, 1).G);
  }

  void PutInto(PlayerRecord& f) const {
    for (int position = 1; position <= 9; ++position) range[static_cast<std::size_t>(position)].PutInto(f.Range[position]);
    passedBalls.PutInto(f.PBRate);
    catcherArm.PutInto(f.CatcherArm);
    pivot.PutInto(f.DPPivot);
    // Without batting games there is no weight to divide by, so the ratings copied from the first
    // stint stay. The pitching ratings below follow the same rule.
    if (battingGames >= 1) {
      for (std::size_t r = 0; r < kBatterRatings.size(); ++r) f.*kBatterRatings[r] = batter[r].Average();
    }
    if (pitchingGames >= 1) {
      for (std::size_t r = 0; r < kPitcherRatings.size(); ++r) f.*kPitcherRatings[r] = pitcher[r].Average();
      // The speed copied from the first stint does not describe the combined record, and it is not
      // averaged.
      f.FastballSpeed = 0;
    }
  }
};

double StintWeight(const PlayerRecord& p) { return p.BattingExtra[1].G / 2.0 + p.Pitching[1].G / 2.0; }

bool StartsAFreeAgent(const PlayerRecord& p) {
  // The range test stands before the Teams lookup, so a record without a club number in 1..80
  // never indexes the clubs.
  return p.Age != 0 && p.Team >= 1 && p.Team <= 80 && store::Teams(p.Team).InLeague == 1;
}

// Step 3: free agents and records of no team become blank records.
void WipeFreeAgents(store::RecordFile& file) {
  // Records are blanked in place rather than removed, so all other players keep their numbers.
  store::LeaguePlayerTables& all = store::PlayerTables();
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    PlayerRecord& p = all.LeaguePlayers(n);
    if (p.Team != store::kFreeAgentTeam && p.Team != store::kNoTeam) continue;
    p = PlayerRecord{};
    p.TeamMigrated = kTeamMigrated;
    file.Write(n, p);
  }
}

// The free agent F made of stint i and its later stints.
void MakeFreeAgent(PlayerRecord& f, const Accumulators& sums, std::int16_t park, int number) {
  // Expects f to hold the first stint with the later counters already added. The averages then
  // replace the ratings that came along with the copy.
  f.Team = store::kFreeAgentTeam;
  f.TeamMigrated = kTeamMigrated;
  f.OldTeamNumber = store::kFreeAgentTeam;
  f.OriginalTeamMarker = kMarkerSet;
  f.OriginalTeam.Set("");
  f.HomePark = park;
  sums.PutInto(f);
  TotalsFromSplits(f);
  f.Inactive = 0;
  MakeAvailableAllYear(f);
  f.PlayerId = static_cast<std::int16_t>(number);
}

// Step 6: the new free agents appended after the last record; their count.
int AppendFreeAgents(store::RecordFile& file) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  // Fixed before the loop. New records wait in made until the end, so they are never taken for
  // stints and the references into the tables stay valid.
  const int count = all.LeaguePlayerCount;
  const std::unordered_map<std::string, std::vector<int>> stints =
      store::GroupPlayers(all.Players, count, IdentityKey);
  // Marks stints already summed. With stints at 5, 9 and 12, record 5 takes in 9 and 12, and both
  // are skipped when the loop reaches them.
  std::vector<bool> consumed(static_cast<std::size_t>(count) + 1, false);
  std::vector<PlayerRecord> made;
  std::vector<store::PlayerRecord2> made2;
  for (int i = 1; i <= count; ++i) {
    const PlayerRecord& first = all.LeaguePlayers(i);
    if (consumed[static_cast<std::size_t>(i)] || !StartsAFreeAgent(first)) continue;
    PlayerRecord f;
    Accumulators sums;
    std::int16_t park = 0;
    double weight = 0;
    bool matched = false;
    for (const int j : stints.at(IdentityKey(first))) {
      const PlayerRecord& later = all.LeaguePlayers(j);
      // Looks only at records after i, which also leaves out i itself. Records without a team add
      // nothing.
      if (j <= i || consumed[static_cast<std::size_t>(j)] || later.Team <= 0) continue;
      consumed[static_cast<std::size_t>(j)] = true;
      // The first stint is copied only once a later one turns up, so a player with a single stint
      // gets no free agent.
      if (!matched) {
        matched = true;
        f = first;
        // One entry here for each entry in made, in the same order, or the two player files would
        // no longer line up.
        made2.push_back(all.LeaguePlayers2(i));
        sums.Add(first);
        park = first.HomePark;
        weight = StintWeight(first);
      }
      // A strict comparison: on equal weight the park already chosen stays.
      if (StintWeight(later) > weight) {
        weight = StintWeight(later);
        park = later.HomePark;
      }
      AddCreationCounters(f, later);
      sums.Add(later);
    }
    if (!matched) continue;
    // With 500 records and 2 already made, the next number is 500 + 2 + 1 = 503, the place
    // AppendPlayers must give it at the end.
    const int number = count + static_cast<int>(made.size()) + 1;
    MakeFreeAgent(f, sums, park, number);
    file.Write(number, f);
    made.push_back(f);
  }
  all.AppendPlayers(made, made2);
  return static_cast<int>(made.size());
}

void RateLeague() {
  ratings::DefaultBuntingRatings();
  ratings::DefaultHitAndRunRatings();
  ratings::DefaultStealJumpRatings();
  // Shared state, set before the steps below and not before the three above, so the order of these
  // calls matters.
  ratings::DefaultRatings().RunMode = ratings::RatingRunMode::Data;
  ratings::DefaultBatterGroundFlyRatings();
  ratings::DefaultRatingsForPlayer();
  ratings::DefaultPitcherTypeRatings();
  ratings::DefaultClutchPitchingRatings();
  ratings::DefaultDurabilityRatings();
  ratings::DefaultPitchVelocity();
}

// Rewrites everything because rating may touch any record, and because the new second records have
// so far existed only in memory.
void WriteBothPlayerFiles(const std::filesystem::path& folder) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  const auto count = static_cast<std::size_t>(all.LeaguePlayerCount);
  store::RecordFile(folder / store::kPlayerFile, store::kPlayerRecordLength)
      .RewriteAll(std::span<const PlayerRecord>(all.Players.data(), count));
  store::RecordFile(folder / store::kPlayerFile2, store::kPlayerRecord2Length)
      .RewriteAll(std::span<const store::PlayerRecord2>(all.Players2.data(), count));
}

}  // namespace

void CreateFreeAgentsCommandClick(const std::filesystem::path& league, platform::Talk& talk) {
  const std::string question = "Create FREE AGENTS For " + std::to_string(store::Teams(1).Season) + "?";
  if (!talk.YesNo(question, question)) return;
  int created = 0;
  const bool finished = RunTool(talk, [&created, &league] {
    const std::filesystem::path& folder = league;
    store::RecordFile file(folder / store::kPlayerFile, store::kPlayerRecordLength);
    ReadToolPlayers(folder);
    // Wiping comes before appending, so that old free agents are no longer found among the stints.
    WipeFreeAgents(file);
    // Must precede AppendFreeAgents, which copies the second record of each first stint.
    ReadToolPlayers2(folder);
    created = AppendFreeAgents(file);
    // The scratch record file is left empty, as the tool always leaves it.
    store::Files().Replace(folder / kScratchFile, {});
    RateLeague();
    WriteBothPlayerFiles(folder);
  });
  if (finished) TellDone(talk, "Done:" + store::Str(created) + " Free Agents Created!");
}

}  // namespace zephra::tools::data
