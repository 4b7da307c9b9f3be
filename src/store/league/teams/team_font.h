#pragma once

// `ApplyTeamFont`: the font of team `CurrentTeam` (its manager record's
// `TeamFont`) made one this machine can show, "Arial" where it cannot; the
// roster, game, player-card and team windows then give the stored name to
// their labels. A team number outside 1..240 changes nothing.
namespace zephra::store {

void ApplyTeamFont();

}  // namespace zephra::store
