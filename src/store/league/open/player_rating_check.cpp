/*
 * Decides from a sample of a league's player file whether the derived ratings are missing, and if
 * so rebuilds them for the whole league. The sample is decoded straight from the file, so the
 * player tables in memory are replaced only when a rebuild is needed.
 */
#include <span>
#include <vector>

#include "store/eras_parks/era_table_loader.h"
#include "store/league/league_players.h"
#include "store/league/open/league_services.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/load_services.h"
#include "store/records/field_offset.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::store {

namespace {

constexpr int kFewestSampledPlayers = 10;
constexpr int kMostSampledPlayers = 3000;

// A rating counts as present only from 100 to 110, so a zero byte reads as missing.
bool IsPlusHundredByte(std::uint8_t value) { return value >= 100 && value <= 110; }

bool LacksDerivedRatings(const PlayerRecord& p) {
  if (p.Team < 1 || p.Team > 80) return false;
  // A player with neither at-bats nor games pitched proves nothing about the league, so he is
  // passed over.
  if (p.SeasonBatting.AB <= 0 && p.Pitching[1].G == 0) return false;
  return !IsPlusHundredByte(p.BuntSac) || !IsPlusHundredByte(p.BuntHit) || !IsPlusHundredByte(p.SBJump) ||
         !IsPlusHundredByte(p.BatterGB) || !IsPlusHundredByte(p.PitcherType);
}

// The fields LacksDerivedRatings reads, decoded from a player's record bytes.
void DecodeCheckedFields(std::span<const std::uint8_t> bytes, PlayerRecord& p) {
  // The caller reuses one record for the whole sample, so every field LacksDerivedRatings reads
  // must be decoded here, or the previous player's value would be judged.
  DecodeField(bytes, p, [](PlayerRecord& r) -> auto& { return r.Team; });
  DecodeField(bytes, p, [](PlayerRecord& r) -> auto& { return r.SeasonBatting.AB; });
  DecodeField(bytes, p, [](PlayerRecord& r) -> auto& { return r.Pitching[1].G; });
  DecodeField(bytes, p, [](PlayerRecord& r) -> auto& { return r.BuntSac; });
  DecodeField(bytes, p, [](PlayerRecord& r) -> auto& { return r.BuntHit; });
  DecodeField(bytes, p, [](PlayerRecord& r) -> auto& { return r.SBJump; });
  DecodeField(bytes, p, [](PlayerRecord& r) -> auto& { return r.BatterGB; });
  DecodeField(bytes, p, [](PlayerRecord& r) -> auto& { return r.PitcherType; });
}

// Whether the league's players lack the ratings derived from their statistics,
// judged by every third record of a league of moderate size, read in one go.
bool DerivedRatingsMissing(const std::filesystem::path& folder, int count) {
  if (count < 4 || count > kMostSampledPlayers) return false;
  // Leagues of 4 to 9 players are rebuilt without sampling, at every check.
  if (count < kFewestSampledPlayers) return true;
  const RecordFile file(folder / kPlayerFile, kPlayerRecordLength);
  std::vector<long> sampled;
  // Record numbers start at 1: a league of 10 players gives 1, 4, 7 and 10.
  for (int n = 1; n <= count; n += 3) sampled.push_back(n);
  std::vector<std::uint8_t> buffer;
  PlayerRecord p;
  for (std::span<const std::uint8_t> bytes : file.ReadPlaced(sampled, PackedSize<PlayerRecord>(), buffer)) {
    DecodeCheckedFields(bytes, p);
    if (LacksDerivedRatings(p)) return true;
  }
  return false;
}

}  // namespace

void CheckDerivedPlayerRatings() { CheckDerivedPlayerRatings(Folders().LeagueFolder); }

void CheckDerivedPlayerRatings(const std::filesystem::path& folder) {
  if (!DerivedRatingsMissing(folder, CountLeaguePlayers(folder))) return;
  // The ratings are worked out on the players in memory, so reading must come first and writing
  // last, both with the same folder.
  ReadLeaguePlayers(folder);
  LoadEraTable();
  LoadServiceTable().DefaultDerivedRatings();
  WriteLeaguePlayers(folder);
}

}  // namespace zephra::store
