#pragma once

namespace zephra::narration {

// Sets the time zone of a team's manager record from its city.
void SetTeamTimeZone(int team);

}  // namespace zephra::narration
