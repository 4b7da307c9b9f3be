#pragma once

namespace zephra::teams {

// Whether the roster window may open the manager preferences for the side:
// not while this program is the remote side of an internet game whose game
// is loaded but not under way and the side's batting order (spots 1..10)
// is not complete.
bool ManagerWindowAllowed(int side);

}  // namespace zephra::teams
