/*
 * Swaps a team's font name for Arial in memory when the stored one cannot be shown.
 */
#include "store/league/teams/team_font.h"

#include "platform/fonts.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::store {

void ApplyTeamFont() {
  const int team = Cursor().CurrentTeam;
  if (!IsTeamNumber(team)) return;
  FixedText<30>& font = Managers(team).TeamFont;
  // Set pads with blanks, which Str trims off again.
  if (!platform::FontAvailable(font.Str())) font.Set("Arial");
}

}  // namespace zephra::store
