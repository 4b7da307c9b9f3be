/*
 * Fills open slots with new teams, singly or in bulk, and describes the divisions for the window
 * that asks for them. Both ways of creating go through AddTeam, which hands the slot and name to
 * the store by way of the shared TeamEditing state. The bulk way then reloads the league's teams.
 */
#include "teams/team_slots/team_creation.h"

#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/files/file_error.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/new_team.h"
#include "store/league/teams/team_editing.h"
#include "teams/team_slots/board_model.h"
#include "teams/team_slots/division_slots.h"

namespace zephra::teams {

namespace {

void AddTeam(int slot, const std::string& name) {
  store::TeamEditing& edit = store::TeamEdit();
  // AddTeamToSlot takes no arguments, so slot and name must be in place before it is called.
  edit.NewTeamSlot = slot;
  edit.NewTeamName = name;
  store::AddTeamToSlot();
}

std::string CurrentTeamsText(int division) {
  std::string text;
  for (int t : DivisionSlots(division)) {
    if (store::Teams(t).InLeague == 1) text += store::Teams(t).Abbreviation.Str() + " - ";
  }
  if (text.empty()) return "None";
  // Cutting two characters takes off the last dash but leaves a space: "AAA - BBB - " becomes "AAA
  // - BBB ".
  text.erase(text.size() - 2);
  return text;
}

}  // namespace

std::vector<CreationRow> CreationRows() {
  std::vector<CreationRow> rows;
  for (int d : BoardDivisionOrder(false)) {
    const std::string heading = "Div" + std::to_string(d) + " " +
                                std::string(platform::Trimmed(LeagueRowName(store::DivisionLeague(d)))) + "-" +
                                store::League().LeagueRules.DivisionNames[d].Str();
    rows.push_back({d, heading, CurrentTeamsText(d), OpenSlotCount(d)});
  }
  return rows;
}

int CreateTeams(const std::array<int, 13>& teams) {
  int created = 0;
  for (int d : BoardDivisionOrder(false)) {
    for (int k = 0; k < teams[static_cast<std::size_t>(d)]; ++k) {
      ++created;
      // The slot is looked up afresh for each team, since the one added before has filled the
      // previous answer. A 0 means the division is full, and no team is added.
      const int slot = LowestOpenSlot(d);
      if (slot != 0) AddTeam(slot, "NewTeam" + std::to_string(created));
    }
  }
  platform::Tell("Teams Created: " + std::to_string(created));
  try {
    store::LoadLeagueTeams();
  } catch (const store::FileError& error) {
    // A failed reload is told to the user and not passed on, so the caller still gets the count.
    platform::Tell(error.what(), "File error!");
  }
  return created;
}

void CreateTeamInSlot(int slot) {
  if (store::IsTeamNumber(slot) && store::Teams(slot).InLeague == 1) {
    platform::Tell("You must right-click an open team slot!", "");
    return;
  }
  AddTeam(slot, "Team " + std::to_string(slot));
  store::Cursor().CurrentTeam = 0;
}

}  // namespace zephra::teams
