/*
 * Creates the rules file and the player file in a league folder, testing for each separately so
 * that one can be added without touching the other.
 */
#include "store/league/open/new_league_files.h"

#include <cstdint>
#include <vector>

#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"

namespace zephra::store {

void MakeNewLeagueFiles(const std::filesystem::path& folder) {
  if (!Files().FileSize(ResolveFileName(folder, kRulesFile))) {
    // The bytes a missing rules file reads as.
    const std::vector<std::uint8_t> blank(PackedSize<LeagueRulesRecord>(), 0);
    // One record of zeros, so no group of defaults counts as already applied.
    RecordFile(folder / kRulesFile, kRulesRecordLength).WriteBytes(1, blank);
  }
  if (!Files().FileSize(ResolveFileName(folder, kPlayerFile))) WriteFileAtomically(folder / kPlayerFile, "");
}

}  // namespace zephra::store
