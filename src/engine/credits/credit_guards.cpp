/*
 * Checks the indexes a credit is about to use and reports those outside their table. The two
 * checks pass the failing value to ReportSkippedCredit, which counts it and shows a message once.
 */
#include "engine/credits/credit_guards.h"

#include "game/parts/fixed_line.h"
#include "game/parts/number_text.h"
#include "game/state.h"
#include "platform/dialogs.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"

namespace zephra::engine {

// The side is tested first, so a call with both values wrong reports the side alone.
bool CreditablePlayer(std::string_view credit, int side, int slot) {
  if (side < 1 || side > 2) {
    ReportSkippedCredit(credit, "side", side);
    return false;
  }
  if (slot < 1 || slot > store::kRosterSlots) {
    ReportSkippedCredit(credit, "roster slot", slot);
    return false;
  }
  return true;
}

int CreditableOpponent(std::string_view credit, int side) {
  // A side other than 1 or 2 becomes team 0 instead of being used as an index.
  const int team = side >= 1 && side <= 2 ? store::Sides().SideTeam[side] : 0;
  const int entry = store::OpponentIndex(team);
  if (entry == 0) ReportSkippedCredit(credit, "team number", team);
  return entry;
}

void ReportSkippedCredit(std::string_view credit, std::string_view what, int value) {
  game::CreditState& state = game::Game().Credits;
  ++state.SkippedCredits;
  // Later skips still raise the count above but show no further message.
  if (state.SkippedCreditShown) return;
  state.SkippedCreditShown = true;
  game::FixedLine<160> text("A statistics credit was skipped (");
  text += credit;
  text += "): ";
  text += what;
  text += " ";
  text += game::NumberText(value).View();
  text += " is out of range. The game goes on; check the teams' rosters after it.";
  platform::CurrentDialogs().ShowMessage(text.View(), "Statistics");
}

}  // namespace zephra::engine
