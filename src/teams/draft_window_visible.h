#pragma once

namespace zephra::teams {

// The draft window says when it is shown and hidden; the team load and the
// pool list ask `DraftWindowVisible` (league_services.h).
void SetDraftWindowVisible(bool visible);

}  // namespace zephra::teams
