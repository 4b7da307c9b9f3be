/*
 * Supplies the league-balance scan with a cut-down copy of each player record, held in the shared
 * BalanceCache. LeagueBalancePlayers compares the player file's path and stamp with the kept ones
 * and rereads the file on a difference. A team save must call NoteSavingPlayers before it writes
 * and NotePlayersSaved after, so that the copy follows the save without a full read.
 */
#include "engine/start/balance_inputs.h"

#include <algorithm>

#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

namespace fs = std::filesystem;

// Copies one record. The record indexes fielding by (position, set), the copy by (set, position),
// so the arguments swap here.
BalancePlayer InputsOf(const store::PlayerRecord& p) {
  BalancePlayer in;
  in.Team = p.Team;
  in.Bats = static_cast<char>(p.Bats.bytes[0]);
  in.SeasonAtBats = p.SeasonBatting.AB;
  for (int set = 1; set <= 2; ++set) {
    in.GroundedIntoDoublePlays[set] = p.BattingExtra[set].GIDP;
    for (int hand = 1; hand <= 2; ++hand) in.Batting(set, hand) = p.Batting(set, hand);
    for (int position = 1; position <= 9; ++position) in.Fielding(set, position) = p.Fielding(position, set);
  }
  return in;
}

// The league's player file in whatever letter case it has.
fs::path PlayerFile() { return store::ResolveFileName(store::Folders().LeagueFolder, store::kPlayerFile); }

bool Matches(const BalanceInputs& cache, const fs::path& path, const store::FileStamp& stamp) {
  return cache.Known && cache.File == path && cache.Stamp == stamp;
}

void Keep(BalanceInputs& cache, const fs::path& path, const store::FileStamp& stamp) {
  cache.File = path;
  cache.Stamp = stamp;
  cache.Known = true;
}

// One sequential pass of the whole file: Int(length / record length + 0.5)
// records, a short last one read as zeros past the end.
void ReadPlayers(BalanceInputs& cache, const fs::path& path, const store::FileStamp& stamp) {
  cache.Players.clear();
  // Rounds to the nearest whole record: a length of 10.6 records reads 11, one of 10.4 reads 10. A
  // missing file gives no players, and the league's maximum caps the count.
  const auto records = store::Int(static_cast<double>(stamp.Size) / store::kPlayerRecordLength + 0.5);
  const auto count = stamp.Exists ? std::min<std::int64_t>(records, store::kMaxLeaguePlayers) : 0;
  if (count > 0) {
    std::vector<store::PlayerRecord> players;
    store::RecordFile(path, store::kPlayerRecordLength).ReadAll(static_cast<int>(count), players);
    cache.Players.reserve(players.size());
    for (const store::PlayerRecord& player : players) cache.Players.push_back(InputsOf(player));
  }
  // The stamp was taken before the read, so a change to the file during it shows as a mismatch
  // next time.
  Keep(cache, path, stamp);
}

}  // namespace

const std::vector<BalancePlayer>& LeagueBalancePlayers() {
  BalanceInputs& cache = BalanceCache();
  const fs::path path = PlayerFile();
  const store::FileStamp stamp = store::StampOf(path);
  if (!Matches(cache, path, stamp)) ReadPlayers(cache, path, stamp);
  return cache.Players;
}

void NoteSavingPlayers(const fs::path& leagueFolder) {
  BalanceInputs& cache = BalanceCache();
  const fs::path path = store::ResolveFileName(leagueFolder, store::kPlayerFile);
  // Must run while the file is still unwritten: afterwards a foreign change could not be told from
  // the save's own. Clearing Known makes NotePlayersSaved do nothing and the next scan read the
  // file.
  if (!Matches(cache, path, store::StampOf(path))) cache.Known = false;
}

void NotePlayersSaved(int side, const store::TeamRecord& team) {
  BalanceInputs& cache = BalanceCache();
  if (!cache.Known) return;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const int number = team.Roster[slot];
    if (number <= 0) continue;
    // A player written past the players kept changes the file's length.
    if (static_cast<std::size_t>(number) > cache.Players.size()) {
      cache.Known = false;
      return;
    }
    // Roster numbers count from 1 and the vector from 0, so player 37 is entry 36.
    cache.Players[static_cast<std::size_t>(number) - 1] = InputsOf(store::Sides().SidePlayers(side, slot));
  }
  const fs::path path = PlayerFile();
  // Without the new stamp the save itself would look like a foreign change and cause a full
  // reread.
  Keep(cache, path, store::StampOf(path));
}

}  // namespace zephra::engine
