#pragma once

#include <string>
#include <vector>

// The draft order of the draft log as the draft-order window edits it:
// which team picks at each position of each round, filled, drawn at random,
// cleared, a pick cancelled, and the draft by round as a report.
namespace zephra::teams {

inline constexpr int kDraftPositions = 240;
inline constexpr int kDraftRounds = 40;
enum DraftStyleCode { kLoopStyle = 1, kStandardStyle = 2 };

// Teams 1..80 and 201..240 in the league, ascending by their 15-character
// city compared exactly.
std::vector<int> LeagueTeamOrder();
// The rows of a list of `teams`: each city without its padding, and where
// two of them share a city (a club imported from another league), each of
// those followed by its team number, "Coral Point (Team 12)".
std::vector<std::string> ListedTeamNames(const std::vector<int>& teams);

// The draft log as the draft-order window finds it on activation: read,
// its style made "Loop" or "Standard", the setup's draft defaults and the
// age preferences started, written back.
void PrepareDraftOrder();

// A cell of the grid: the city picking there, or the pick made ("ABC - Doe SS").
std::string DraftOrderCellText(int position, int round);

// A click on the cell of `position` and `round` with `chosenTeam` (0 none)
// picked in the team list: enters the team (in round 1 every round on
// request) or, where a pick was made, offers to cancel it. True when the
// draft order or a pick changed.
bool DraftOrderCellClick(int position, int round, int chosenTeam);

// "Clear Draft Grid", "Random Draft Order": each asks first; true when done.
bool ClearDraftGrid();
bool RandomDraftOrder();

// "View Draft Results": the draft by round, three rounds side by side.
std::vector<std::string> DraftResultsLines();

}  // namespace zephra::teams
