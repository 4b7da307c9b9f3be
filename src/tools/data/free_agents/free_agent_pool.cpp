/*
 * Maintains the league's free agents as sums of their club stints. CreateFreeAgents runs the steps
 * in a fixed order: migrate team numbers, drop duplicate free agents, fill missing ages, append a
 * copy for players who lack a free agent, then turn each free agent into the sum of his stints.
 * The steps work on the shared player tables and write each changed record at once, apart from the
 * filled ages. That matters because some steps load the tables again, which discards whatever was
 * not written.
 */
#include "tools/data/free_agents/free_agent_pool.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/player_groups.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "tools/data/free_agents/player_keys.h"
#include "tools/data/free_agents/pool_ratings.h"
#include "tools/data/free_agents/stint_sums.h"
#include "tools/data/free_agents/weighted_rating.h"
#include "tools/data/kit/player_dates.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace {

constexpr int kNegroLeagues = 5;
constexpr std::uint8_t kTeamMigrated = 251;

using Groups = std::unordered_map<std::string, std::vector<int>>;

store::RecordFile PlayerFile(const std::filesystem::path& league) {
  return store::RecordFile(league / store::kPlayerFile, store::kPlayerRecordLength);
}

// A reference into the shared table: do not hold it across a call that appends or reloads players.
store::PlayerRecord& Player(int n) { return store::PlayerTables().LeaguePlayers(n); }

bool IsFreeAgent(const store::PlayerRecord& p) { return p.Team == store::kFreeAgentTeam; }
int Games(const store::PlayerRecord& p) { return p.BattingExtra[1].G + p.Pitching[1].G; }

// Keeps, for each name, the free agent with the most games. It loads the players afresh, so
// changes held only in memory are lost when it runs.
void DeleteDuplicateFreeAgents(const std::filesystem::path& league, store::RecordFile& file) {
  const int count = ReadToolPlayers(league);
  Groups byName;
  for (int n = 1; n <= count; ++n) {
    if (IsFreeAgent(Player(n))) byName[NameKey(Player(n))].push_back(n);
  }
  for (const auto& [name, numbers] : byName) {
    if (numbers.size() < 2) continue;
    int kept = numbers.front();
    for (const int n : numbers) {
      // On equal games the later record wins: with 40, 55 and 55 games the third is kept.
      if (Games(Player(n)) >= Games(Player(kept))) kept = n;
    }
    for (const int n : numbers) {
      if (n == kept) continue;
      store::PlayerRecord& p = Player(n);
      // The record stays in the file so that the numbers behind it do not shift. Without a team it
      // is no longer a free agent or a stint, and the later steps pass over it.
      p.Team = store::kNoTeam;
      p.SeasonBatting.AB = 0;
      p.SeasonAgainst.AB = 0;
      p.BattingExtra[1].G = 0;
      p.Pitching[1].G = 0;
      p.Pitching[1].Outs = 0;
      file.Write(n, p);
    }
  }
}

// Step 1: the one-byte team number of older files into the 16-bit one.
// False when a Negro league record stops the build.
bool MigrateTeamNumbers(const std::filesystem::path& league, store::RecordFile& file) {
  const int count = ReadToolPlayers(league);
  for (int n = 1; n <= count; ++n) {
    store::PlayerRecord& p = Player(n);
    // Stops at the first such record. Records before it may already have been migrated and
    // written.
    if (p.League == kNegroLeagues) return false;
    // The marker makes the step repeatable; without this test a second run would put the old
    // number back over a team set since.
    if (p.TeamMigrated == kTeamMigrated) continue;
    p.TeamMigrated = kTeamMigrated;
    p.Team = p.OldTeamNumber;
    file.Write(n, p);
  }
  return true;
}

// A record without an age takes the age of another record of his name and
// season on a team (the last one found); in memory only.
void FillMissingAges(int count) {
  // Grouped by name alone, because the age is the very thing missing. CombineStints later groups
  // by name and age, where a record without its age would not be found among the player's stints.
  const Groups byName = store::GroupPlayers(store::PlayerTables().Players, count, NameKey);
  for (int n = 1; n <= count; ++n) {
    store::PlayerRecord& p = Player(n);
    if (p.Age != 0) continue;
    for (const int other : byName.at(NameKey(p))) {
      const store::PlayerRecord& o = Player(other);
      if (other != n && o.Team > 0 && o.Season == p.Season) p.Age = o.Age;
    }
  }
}

// Step 4: one copy per identity with a later club stint and no later free agent.
void AppendCopies(store::RecordFile& file) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  // Counts only the records present at the start, so the copies appended below are not examined
  // themselves.
  const int count = all.LeaguePlayerCount;
  const Groups byIdentity = store::GroupPlayers(all.Players, count, IdentityKey);
  std::unordered_set<std::string> copied;
  // At most one copy is made per record, so twice the count is room enough to append without
  // moving the table.
  all.Players.reserve(static_cast<std::size_t>(count) * 2);
  for (int n = 1; n <= count; ++n) {
    if (!store::IsTeamNumber(Player(n).Team)) continue;
    const std::string key = IdentityKey(Player(n));
    bool laterClub = false;
    bool laterFreeAgent = false;
    // Only records after n count. With clubs at 4 and 9 and nothing more, 4 is copied; 9 has no
    // later club and is not. A free agent at 12 would rule out both.
    for (const int later : byIdentity.at(key)) {
      if (later <= n) continue;
      laterFreeAgent = laterFreeAgent || IsFreeAgent(Player(later));
      laterClub = laterClub || store::IsTeamNumber(Player(later).Team);
    }
    // The insert is tested last, so a key is stored only when a copy is really made. With clubs at
    // 4, 9 and 15, record 4 is copied and 9 is then refused.
    if (laterFreeAgent || !laterClub || !copied.insert(key).second) continue;
    // Taken by value before AppendPlayer changes the table. It still holds one stint's numbers;
    // CombineStints replaces them with the sum.
    store::PlayerRecord copy = Player(n);
    const int number = all.AppendPlayer();
    copy.Team = store::kFreeAgentTeam;
    copy.PlayerId = static_cast<std::int16_t>(number);
    copy.TeamMigrated = kTeamMigrated;
    all.LeaguePlayers(number) = copy;
    file.Write(number, copy);
  }
}

// The nine batter ratings averaged by batting games.
constexpr std::array kBatterRatings{&store::PlayerRecord::BatterType, &store::PlayerRecord::BuntHit,
                                    &store::PlayerRecord::SBJump,     &store::PlayerRecord::BaseRun,
                                    &store::PlayerRecord::BuntSac,    &store::PlayerRecord::BatterGB,
                                    &store::PlayerRecord::HitAndRun};

// Gathers the weighted ratings of one player's club stints. The two extra batter slots hold
// Power[1] and Power[2], which are array elements and so do not fit the list of member pointers.
struct StintWeights {
  std::array<WeightedRating, kBatterRatings.size() + 2> batter;  // and the two power ratings
  WeightedRating hold;
  std::array<WeightedRating, 10> range;  // by position 1..9
  WeightedRating outfieldArm, passedBalls, catcherArm, pivot;
  long battingGames = 0;
  long pitchingGames = 0;

  void Add(const store::PlayerRecord& s) {
    const int batting = s.BattingExtra[1].G;
    const int pitching = s.Pitching[1].G;
    battingGames += batting;
    pitchingGames += pitching;
    for (std::size_t r = 0; r < kBatterRatings.size(); ++r) batter[r].Add(s.*kBatterRatings[r], batting);
    batter[kBatterRatings.size()].Add(s.Power[1], batting);
    batter[kBatterRatings.size() + 1].Add(s.Power[2], batting);
    hold.Add(s.HoldRunners, pitching);
    for (int position = 1; position <= 9; ++position) {
      range[static_cast<std::size_t>(position)].Add(s.Range[position], s.Fielding(position, 1).G);
    }
    // One arm rating covers the three outfield positions, so their games are added: 40 in left and
    // 20 in right weigh 60.
    outfieldArm.Add(s.OutfieldArm, s.Fielding(7, 1).G + s.Fielding(8, 1).G + s.Fielding(9, 1).G);
    passedBalls.Add(s.PBRate, s.Fielding(2, 1).G);
    catcherArm.Add(s.CatcherArm, s.Fielding(2, 1).G);
    pivot.Add(s.DPPivot, s.Fielding(4, 1).G + s.Fielding(6, 1).G);
  }
};

// Needs f with its counters already summed, because the pitcher type, clutch rating and roles are
// worked out from f itself rather than averaged.
void SetCombinedRatings(store::PlayerRecord& f, const StintWeights& w) {
  // Without batting games there is nothing to average, and the ratings f already has remain;
  // pitching below is handled alike.
  if (w.battingGames > 0) {
    for (std::size_t r = 0; r < kBatterRatings.size(); ++r) f.*kBatterRatings[r] = w.batter[r].Average();
    f.Power[1] = w.batter[kBatterRatings.size()].Average();
    f.Power[2] = w.batter[kBatterRatings.size() + 1].Average();
  }
  if (w.pitchingGames > 0) {
    f.HoldRunners = w.hold.Average();
    f.PitcherType = PoolPitcherType(f);
    // A value of 1 in ClutchLocked keeps the clutch rating as it stands.
    if (f.ClutchLocked != 1) f.ClutchPitching = PoolClutchRating(f);
  }
  for (int position = 1; position <= 9; ++position) w.range[static_cast<std::size_t>(position)].PutInto(f.Range[position]);
  w.outfieldArm.PutInto(f.OutfieldArm);
  w.passedBalls.PutInto(f.PBRate);
  w.catcherArm.PutInto(f.CatcherArm);
  w.pivot.PutInto(f.DPPivot);
  SetPitcherRoles(f);
  f.OriginalTeam.Set("");
}

// Step 5: each free agent who played becomes the sum of his stints.
void CombineStints(store::RecordFile& file) {
  const int count = store::PlayerTables().LeaguePlayerCount;
  const Groups byNameAge = store::GroupPlayers(store::PlayerTables().Players, count, NameAgeKey);
  for (int n = 1; n <= count; ++n) {
    const store::PlayerRecord& p = Player(n);
    if (!IsFreeAgent(p) || (p.Pitching[1].G <= 0 && p.BattingExtra[1].G <= 0)) continue;
    // Works on a copy, so the record stays as it was if too few stints are found.
    store::PlayerRecord f = p;
    // The free agent may already carry a stint's numbers. If he holds 40 games and his stints have
    // 40 and 60, starting from zero gives 100 instead of 140.
    ZeroStintCounters(f);
    StintWeights weights;
    int stints = 0;
    for (const int i : byNameAge.at(NameAgeKey(p))) {
      const store::PlayerRecord& stint = Player(i);
      // Skips himself, records without a team and other free agents, so only club stints are
      // summed.
      if (i == n || stint.Team <= 0 || IsFreeAgent(stint)) continue;
      ++stints;
      AddStintCounters(f, stint);
      weights.Add(stint);
    }
    // A single club stint needs no summing; the free agent is left unchanged.
    if (stints < 2) continue;
    SetCombinedRatings(f, weights);
    MakeAvailableAllYear(f);
    Player(n) = f;
    file.Write(n, f);
  }
}

}  // namespace

void DeleteDuplicatFREEAGENTSCommandRoutine(const std::filesystem::path& league) {
  store::RecordFile file = PlayerFile(league);
  DeleteDuplicateFreeAgents(league, file);
}

// Order matters. Migration writes its team numbers before the duplicate step loads the players
// again, and the ages are filled after that load because they exist only in memory. Copies come
// before combining, which turns them into sums.
void CreateFreeAgents(const std::filesystem::path& league) {
  store::RecordFile file = PlayerFile(league);
  if (!MigrateTeamNumbers(league, file)) return;
  DeleteDuplicateFreeAgents(league, file);
  FillMissingAges(store::PlayerTables().LeaguePlayerCount);
  AppendCopies(file);
  CombineStints(file);
}

// Starts over: every free agent loses his team, then CreateFreeAgents appends new ones. The old
// records remain in the file without a team.
void ReCalculateCombinedFreeAgentsCommandClick(const std::filesystem::path& league, platform::Talk& talk) {
  RunTool(talk, [&talk, &league] {
    store::RecordFile file = PlayerFile(league);
    const int count = ReadToolPlayers(league);
    for (int n = 1; n <= count; ++n) {
      store::PlayerRecord& p = Player(n);
      if (!IsFreeAgent(p)) continue;
      p.Team = store::kNoTeam;
      // Must reach the file, because CreateFreeAgents begins by loading the players again.
      file.Write(n, p);
    }
    CreateFreeAgents(league);
    TellDone(talk);
  });
}

}  // namespace zephra::tools::data
