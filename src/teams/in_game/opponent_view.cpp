/*
 * Turns the roster screen from one side to the other and supplies the text of the opponent's
 * lineup frame. The switch first passes the roster limit questions, and the cursor moves after
 * they are accepted, so a refusal leaves the person on the same side. The frame functions work out
 * the other side from the cursor at the time of the call, so after a switch they describe the side
 * just left.
 */
#include "teams/in_game/opponent_view.h"

#include "game/state.h"
#include "manager/roster_counts.h"
#include "manager/state.h"
#include "narration/vocabulary/word_lists.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/open/roster_limits.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/lineup_card/card_state.h"
#include "teams/roster/roster_session.h"
#include "teams/roster/roster_state.h"

namespace zephra::teams {

namespace {

// Sides are 1 and 2; a CurrentSide other than 1 yields 1.
int OtherSide() { return store::Cursor().CurrentSide == 1 ? 2 : 1; }

// The limits are asked about before the first out of a game the roster
// rules govern.
bool LimitsAsked() {
  const game::GameState& g = game::Game();
  const bool ruled = g.GameType == game::GameKind::League ||
                     (g.GameType == game::GameKind::Exhibition && store::League().LeagueRules.ExhibitionRosterRules == 1);
  return g.GameInProgress && ruled && g.Counts.Inning <= 1 && g.Counts.Outs == 0;
}

// Within the limit nothing is asked. With a count of 27 and a limit of 25 the text says the side
// is 2 over, and the person's answer decides. An empty title makes the text serve as the title
// too.
bool OverLimitAccepted(int count, int limit, const std::string& what, const std::string& title) {
  if (count <= limit) return true;
  const std::string text = CityOf(store::Cursor().CurrentSide) + " is " + std::to_string(count - limit) + " over the " +
                           what + " limit!";
  return Ask(text + " Continue over limit?", title.empty() ? text : title);
}

}  // namespace

OpponentSwitch ViewOpponentCommand() {
  game::GameState& g = game::Game();
  // In an internet game the other side stays closed until play is under way.
  if (g.LocalInternetSide > 0 && !g.GameUnderWay) {
    Beep();
    return OpponentSwitch::Refused;
  }
  store::SetRosterLimits();
  RosterScreen().RosterDateBusy = false;
  if (LimitsAsked()) {
    // The counts must be fresh before they are compared; the pitcher question follows once the
    // roster question has passed.
    manager::CountRosterByGroup();
    const manager::RosterCounts& counts = manager::Roster();
    const store::LeagueTables& league = store::League();
    if (!OverLimitAccepted(counts.AvailablePlayerCount, league.ActiveRosterLimit, "roster", "")) {
      return OpponentSwitch::Refused;
    }
    if (!OverLimitAccepted(counts.AvailablePitcherCount, league.PitcherLimit, "pitcher", "Over Pitcher Limit!")) {
      return OpponentSwitch::Refused;
    }
  }
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = OtherSide();
  // Returns before CurrentTeam is changed, so the team on the screen stays the one drawn.
  if (g.LineupEditedInGame) return OpponentSwitch::SideOnly;
  cursor.CurrentTeam = store::Sides().SideTeam[cursor.CurrentSide];
  RenameBlankLineupNames(cursor.CurrentTeam);
  return OpponentSwitch::Shown;
}

std::string OpponentLineupCaption() { return CityOf(OtherSide()) + " Lineup"; }

// Gives nine rows whatever the lineup holds, so row index 0 is batting spot 1.
std::vector<std::string> OpponentLineupRows() {
  const int side = OtherSide();
  const game::GameCounts& c = game::Game().Counts;
  std::vector<std::string> rows;
  for (int spot = 1; spot <= 9; ++spot) {
    std::string row = " " + std::to_string(spot) + " ";
    const int slot = c.BattingOrder(side, spot);
    if (ValidSlot(slot)) {
      const int position = c.BattingOrderPosition(side, spot);
      const store::PlayerRecord& p = CardPlayer(side, slot);
      row += p.Bats.Str() + " " + p.ShortName.Str() + " ";
      // The check keeps the index inside the abbreviations for positions 0 to 12; another value
      // leaves the position off the row.
      if (position >= 0 && position <= 12) row += narration::kPositionAbbreviations[static_cast<std::size_t>(position)];
    }
    rows.push_back(row);
  }
  return rows;
}

bool OpponentReadyShown() {
  const game::GameState& g = game::Game();
  return g.LocalInternetSide > 0 && g.GameInProgress && !g.GameUnderWay && Card().ReadyToPlay;
}

}  // namespace zephra::teams
