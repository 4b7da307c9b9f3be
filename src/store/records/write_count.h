#pragma once

#include <filesystem>
#include <string_view>

// Every write of a record file is counted by the file's name (ignoring
// letter case), so a table computed from some of the league's files can
// tell whether one of them was written since.
namespace zephra::store {

unsigned long RecordWritesTo(std::string_view fileName);
void NoteRecordWrite(const std::filesystem::path& path);

}  // namespace zephra::store
