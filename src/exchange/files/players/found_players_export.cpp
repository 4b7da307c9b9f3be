/*
 * Appends free-agent copies of players to another season folder's player file. The existing
 * records are read first to learn which players are held and where the file ends; the copies then
 * follow in list order.
 */
#include "exchange/files/players/found_players_export.h"

#include <cstdint>
#include <set>
#include <tuple>

#include "store/records/record_file.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::exchange::files {

namespace fs = std::filesystem;

namespace {

using PlayerKey = std::tuple<std::string, std::string, int, int, int, int>;

PlayerKey KeyOf(const store::PlayerRecord& p) {
  return {std::string(p.FirstName.Raw()), std::string(p.LastName.Raw()), p.Season, p.Age, p.SeasonBatting.AB, p.Pitching[1].Outs};
}

// A tenth of a record or more after the last whole one counts as one, so a copy never lands
// on the remains of a cut-off record.
int TargetRecordCount(const store::RecordFile& file) {
  // A remainder of 119 bytes or fewer is not counted, so the first copy overwrites it; 120 bytes
  // or more count as a record and are left in place.
  return static_cast<int>((file.ByteLength() + store::kPlayerRecordLength - 120) / store::kPlayerRecordLength);
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // Compares what the paths lead to, not their spelling. A path that cannot be resolved counts as
  // a different folder.
  return fs::equivalent(a, b, ec) && !ec;
}

}  // namespace

std::string ExportTargetRefusal(const fs::path& target) {
  if (SameFolder(target, store::Folders().DataRoot / store::kSeasonsFolderName)) return "Select a valid season folder!";
  if (SameFolder(target, store::Folders().LeagueFolder)) return "Select a season folder other than the active league!";
  return {};
}

std::string ExportPlayersQuestion(int count, const fs::path& target) {
  return "Export " + std::to_string(count) + (count == 1 ? " player to " : " players to ") +
         target.string() + "?";
}

int ExportPlayers(const std::vector<store::PlayerRecord>& players, const fs::path& target) {
  store::RecordFile file(target / store::kPlayerFile, store::kPlayerRecordLength);
  const int count = TargetRecordCount(file);
  std::set<PlayerKey> held;
  for (int n = 1; n <= count; ++n) {
    const auto record = file.Read<store::PlayerRecord>(n);
    // A player on a league team in the target does not block the copy.
    if (!store::IsTeamNumber(record.Team)) held.insert(KeyOf(record));
  }
  int next = count + 1;
  for (const store::PlayerRecord& player : players) {
    if (held.contains(KeyOf(player))) continue;
    store::PlayerRecord copy = player;
    copy.Team = store::kFreeAgentTeam;
    copy.PlayerId = static_cast<std::int16_t>(next);
    file.Write(next, copy);
    ++next;
  }
  // next started at count + 1, so with 50 records and 3 copies it ends at 54 and the result is 3.
  return next - count - 1;
}

}  // namespace zephra::exchange::files
