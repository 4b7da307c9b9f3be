#pragma once

namespace zephra::teams {

// The player photos window says when it is shown and hidden; the team load
// asks `PhotoWindowVisible` (league_services.h).
void SetPhotoWindowVisible(bool visible);

}  // namespace zephra::teams
