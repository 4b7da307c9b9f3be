#pragma once

#include <filesystem>

#include "platform/talk.h"

// Tidying the league's players after seasons and free-agent pools
// are built.
namespace zephra::tools::data {

// "Correct Free Agent Base Team": each free agent takes the home park of the
// club 1..80 he played most games for (his records of that age, names and
// hands; a tie keeps the first). No question, no message.
void CorrectFreeAgentBaseTeamCommandClick(const std::filesystem::path& league, platform::Talk& talk);

// "Remove Free Agents Or Any Players Not On Team": every record whose team
// number is not a league club gets team 0. No question, no message.
void RemoveFreeAgentsOrPlayersNotOnTeamClick(const std::filesystem::path& league, platform::Talk& talk);

// "Delete Lesser Valued Players From Franchise Set": after two questions,
// where one player (names and hands) is on two in-league clubs he stays
// only with the club that pays him more, the earlier club on equal pay;
// the other club loses him from its roster and his record there gets team
// 0. Every pair of in-league clubs is compared. Ends with "DONE!".
void DeleteDuplicateFranchisePlayersCommandClick(const std::filesystem::path& league, platform::Talk& talk);

// One pair of the franchise tool: club a loaded in side 1, club b in side 2,
// from the league folder `league`. A player on both (names and hands) leaves
// the club paying him less, b on equal pay (PlayerSalaries of the loaded
// sides).
void KeepBetterPaidFranchisePlayers(const std::filesystem::path& league, int a, int b);

}  // namespace zephra::tools::data
