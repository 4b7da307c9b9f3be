#pragma once

#include <filesystem>
#include <vector>

#include "platform/talk.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

// The state teams of the league folder handed (clubs abbreviated by a two-letter state)
// filled with the best career slices born in their state.
namespace zephra::tools::data {

// The position 1..9 of the most games, the first on ties; 10 when none.
int SliceMainPosition(const store::PlayerRecord& slice);

// The league in `leagueFolder` gets its state teams from the "-USA" set of
// `editionYear`: its player files hold only their players afterwards, and
// every other club's roster is emptied with them.
void CreateStateTeams(const std::filesystem::path& leagueFolder, int editionYear);

// The state teams' button: asked first, then "DONE!".
void CreateStateTeamsCommandClick(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
