/*
 * Turns an open team slot into a new league team. It fills the team, manager and lineup entries in
 * memory with defaults, makes the team current as side 1, and then has the team file service save
 * it. The slot and name come from the shared TeamEdit state, which must be set first.
 */
#include "store/league/teams/new_team.h"

#include <string>

#include "platform/dialogs.h"
#include "store/state/load_services.h"
#include "store/setup/edition.h"
#include "store/files/file_error.h"
#include "store/state/state.h"

namespace zephra::store {

namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlue = 0xFF0000;  // colours are 0x00BBGGRR
constexpr std::int32_t kRed = 0x0000FF;

// A slot that is not a team number, or that holds a team of the league, is
// not open: filling it would overwrite a live team.
bool IsOpenSlot(int slot) { return IsTeamNumber(slot) && Teams(slot).InLeague != 1; }

int NewTeamSeason() {
  const TeamRecord& first = Teams(1);
  // Follows team 1 so that the new team fits the league's era; both bounds are exclusive, so 1881
  // to 2049 pass.
  if (first.InLeague == 1 && first.Season > 1880 && first.Season < 2050) return first.Season;
  return EditionYear;
}

}  // namespace

void AddTeamToSlot() {
  TeamEditing& edit = TeamEdit();
  if (!IsOpenSlot(edit.NewTeamSlot)) {
    platform::CurrentDialogs().ShowMessage("You must select an open team slot!", "Add Team");
    return;
  }
  const int t = edit.NewTeamSlot;
  Cursors& cursor = Cursor();
  cursor.CurrentTeam = t;
  TeamLineupRecord& lineups = TeamLineups(t);
  // Clears what an earlier team in this slot may have left, or its pitcher choices would carry
  // over.
  for (auto& pitcher : lineups.VsPitcherIds) pitcher = 0;
  for (auto& choice : lineups.VsPitcherLineup) choice = 0;

  // Raised before the save and lowered after it, so code called in between can tell that a team is
  // being created.
  edit.AddingTeam = true;
  cursor.CurrentSide = 1;
  Sides().SideTeam[1] = t;

  TeamRecord& team = Teams(t);
  team.InLeague = 1;
  team.City.Set(edit.NewTeamName);
  team.Nickname.Set(edit.NewTeamName);
  // The number keeps the default distinct for each slot: slot 12 gets "12N".
  team.Abbreviation.Set(std::to_string(t) + "N");
  team.ManagerName.Set("");
  team.RealWins = 0;
  team.RealLosses = 0;
  team.Season = static_cast<std::int16_t>(NewTeamSeason());

  const std::int32_t background = TeamLeagueByNumber(t) == 1 ? kBlue : kRed;
  team.HomeForeColor = kWhite;
  team.RoadForeColor = kWhite;
  team.HomeBackColor = background;
  team.RoadBackColor = background;
  ManagerRecord& manager = Managers(t);
  manager.ThirdColor = 0;
  manager.DHRule = 0;
  manager.DHRuleStamp = 99;

  try {
    LoadServiceTable().TeamFile(TeamFileCall::Save, t, 1);
  } catch (const FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Add Team");
  }
  edit.AddingTeam = false;
  Screen().RefreshBlocked = false;
}

}  // namespace zephra::store
