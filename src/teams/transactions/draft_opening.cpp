/*
 * Readies the draft log and the shared selection state before drafting for one team.
 * PrepareRosterDraft does its checks first, so a refusal leaves the log and the saved team
 * untouched; PrepareDraftLog does no checks and relies on its caller for them.
 */
#include "teams/transactions/draft_opening.h"

#include <cstdint>

#include "platform/dialogs.h"
#include "store/league/draft_log_file.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_services.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/player_moves/player_moves.h"
#include "teams/roster/roster_state.h"
#include "teams/state.h"
#include "teams/transactions/transaction_steps.h"
#include "teams/transactions/transactions_state.h"

namespace zephra::teams {

namespace {

constexpr int kSide = 1;
constexpr std::uint8_t kDraftAgeMark = 111;
constexpr std::uint8_t kLeanYoung = 1;
constexpr std::uint8_t kManualDraft = 1;

// A slot has room unless it holds a player of the team, or a former player
// of it who keeps replay statistics there.
bool RosterSlotHasRoom(int slot, int team) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
  if (p.Team == team) return false;
  // For team 12, a record marked 112 with 5 replay games blocks the slot, while one marked 112
  // with none leaves it free.
  return p.Team != team + 100 || ReplayGames(p) == 0;
}

bool RosterHasRoom(int team) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (RosterSlotHasRoom(slot, team)) return true;
  }
  return false;
}

}  // namespace

void PrepareDraftLog(int team) {
  store::ReadDraftLog();
  store::LeagueTables& league = store::League();
  // In other draft modes the drafting team stays as it was.
  if (league.DraftLog.DraftMode == kManualDraft) LeagueOps().DraftTeam = team;
  store::SetDraftWindowSetupDefaults();
  // The mark is stored with the preferences, so the defaults are filled in once and later changes
  // to them survive the next opening.
  if (league.DraftPrefs.AgePrefMark != kDraftAgeMark) {
    league.DraftPrefs.AgePrefMark = kDraftAgeMark;
    for (std::uint8_t& preference : league.DraftPrefs.DraftAgePreference) preference = kLeanYoung;
  }
  store::WriteDraftLog();
}

bool PrepareRosterDraft() {
  const int team = store::Cursor().CurrentTeam;
  if (RefusedAfterPlayoffs(kSide, team)) return false;
  if (!RosterHasRoom(team)) {
    platform::Tell(TeamCity(team) + " has a full roster!", "Warning!");
    return false;
  }
  PrepareDraftLog(team);
  Transactions().SavedTeam = team;
  SaveSide(kSide, team);
  // Both screens keep their own selection, so both are cleared.
  RosterScreen().SelectedPlayerSlot = 0;
  LeagueOps().SelectedPlayerSlot = 0;
  return true;
}

}  // namespace zephra::teams
