#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The encyclopedia season file's names, kept once per encyclopedia so a
// refresh of the History tab reads only the records of its player.
namespace zephra::teams {

// The season file of the current encyclopedia in the data root; empty when
// the slot has no name or its name is not a plain file name.
std::filesystem::path EncyclopediaSeasonFile();

// The key of a player: upper-case first name and last name, each as its
// full 15-character field.
std::string HistoryNameKey(std::string_view firstName15, std::string_view lastName15);

// The record numbers (from 1) of `file` whose key is `key`, in file order.
// The index is built on the first call after it was dropped or when the
// file differs from the one it holds; a missing file holds no records and
// is not created.
const std::vector<int>& HistoryRecordsNamed(const std::filesystem::path& file, const std::string& key);

// Records the index counted when it was built.
int HistoryRecordCount();

// Drops the index: the encyclopedia changed or its season file was rewritten.
void ForgetHistoryNameCache();

}  // namespace zephra::teams
