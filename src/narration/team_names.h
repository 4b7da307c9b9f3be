#pragma once

namespace zephra::narration {

// Sets the time zone of Managers(TeamNumber) from the team's city, state or
// school name. Sets neither the time-zone stamp nor writes any file: the
// caller reads the manager record before and writes it after.
void SetTeamTimeZone();

}  // namespace zephra::narration
