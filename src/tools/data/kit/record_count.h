#pragma once

#include <cstddef>
#include <filesystem>

// How the tools count a file's records: the whole part of (file length /
// record length + 0.5); a few tools drop the 0.5 and count whole records.
namespace zephra::tools::data {

enum class RecordCountRule { AddHalf, WholeOnly };

int CountRecords(const std::filesystem::path& file, std::size_t recordLength,
                 RecordCountRule rule = RecordCountRule::AddHalf);

// The records of the league's "BBPLAYER" in folder, by the first rule.
int PlayerRecordCount(const std::filesystem::path& leagueFolder);

}  // namespace zephra::tools::data
