#pragma once

namespace zephra::store {

// Creates a team in the free team number TeamEdit().NewTeamSlot, named
// TeamEdit().NewTeamName, with the default identity and colours of its
// league, loads it as side 1 and saves it. Without a free slot chosen it
// says "You must select an open team slot!" and changes nothing.
void AddTeamToSlot();

}  // namespace zephra::store
