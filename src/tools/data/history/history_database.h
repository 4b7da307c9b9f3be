#pragma once

#include <filesystem>
#include <vector>

#include "platform/talk.h"
#include "store/records/players/player_record.h"
#include "tools/data/kit/people_file.h"

// The history database: one player record per person of the historical
// database's people file, in file order, as a free agent of 2011.
namespace zephra::tools::data {

inline constexpr int kHistoryDatabaseSeason = 2011;

// The record of person `number` (1 = the first after the header).
store::PlayerRecord HistoryPersonRecord(const PersonLine& person, int number);

// "BBPlayer" of "BBHistory" under the seasons folder.
std::filesystem::path HistoryDatabaseFile();

// The button's tool: asks, reads the people and statistics files of the
// historical database's input folder, writes the database, "Finished!".
// A missing file stops it before anything is written.
void BaseballHistoryCommand1Click(platform::Talk& talk);

}  // namespace zephra::tools::data
