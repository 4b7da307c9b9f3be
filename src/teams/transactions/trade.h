#pragma once

#include <string>
#include <vector>

// The trade of the marked players of `SavedTeam` (loaded in side 1) to
// another team of the league.
namespace zephra::teams {

// The slots of `SavedTeam` to trade, the marks of earlier trades cleared.
void MarkForTrade(int savedTeam, const std::vector<int>& slots);
// The roster screen's "Trade Player": the playoff check, the team saved and
// loaded again, and the picked slot marked; false when the trade window is
// not to open (told).
bool MarkRosterTrade(int slot);

// The last marked slot; 0 when none is marked.
int LastTradeSlot();
// "Trade Doe to what team?" / "Trade 3 to what team?" and the button's
// "Trade Doe" / "Trade 3 Players".
std::string TradeQuestionText();
std::string TradeButtonText();

// Asks, checks the receiving team's room and moves each marked player to
// `team`: a copy of his records at a new number on its roster, and his old
// record kept by the old team as a former player. A receiving team the
// computer coaches makes its depth charts again with him and erases its
// saved lineups, so its lineups are built with him. True when traded.
bool TradeMarkedPlayers(int team);

}  // namespace zephra::teams
