#pragma once

#include <vector>

#include "platform/talk.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

// The slice sets rewritten in season order with their players renumbered.
namespace zephra::tools::data {

// The order of a set's records: by season 1870..2050, load order within a
// season, seasons outside those years at the end in load order.
std::vector<int> SeasonOrder(const std::vector<store::PlayerRecord>& players);

// The master, long, short and birth-country sets of `editionYear`, both
// files of each moved together.
void SortSliceSetsBySeason(int editionYear);

// The re-sort's button: asked first, then "DONE!".
void HistoryPutPlayersBackInFolderByYearCommandClick(platform::Talk& talk);

}  // namespace zephra::tools::data
