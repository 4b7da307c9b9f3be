#pragma once

#include <filesystem>
#include <vector>

#include "store/records/players/player_record.h"

// The catalog's names put right before the slices look players up by name.
namespace zephra::tools::data {

// True when the record's name changed.
bool FixSliceCatalogName(store::PlayerRecord& record);

// Every record of `catalog` fixed, and a changed one written back at its
// number in `catalogFile`.
void FixSliceCatalogNames(std::vector<store::PlayerRecord>& catalog, const std::filesystem::path& catalogFile);

}  // namespace zephra::tools::data
