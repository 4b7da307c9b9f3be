#pragma once

namespace zephra::engine {

// Some fielder at positions 2..9 of `side` the manager would pull for a
// better glove: marked to be pulled, or not marked to stay and rated at most
// `RandomInt`(5) at his position. One draw for every fielder, in position
// order, whatever the earlier fielders gave.
bool FielderWorthReplacing(int side);

}  // namespace zephra::engine
