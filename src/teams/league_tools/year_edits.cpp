/*
 * Checks the request, asks for confirmation, then applies the chosen year edits to the stored
 * teams and players. Every refusal and every question comes before the first write, so a "No" at
 * any point leaves the data as it was.
 */
#include "teams/league_tools/year_edits.h"

#include <string>

#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "teams/league_tools/league_passes.h"
#include "teams/league_tools/player_upkeep.h"

namespace zephra::teams {

namespace {

void Say(const char* text) { platform::Tell(text, text); }

}  // namespace

bool EditTeamsAndPlayers(std::string_view yearText, const YearEdits& edits, const platform::BusyPointer& busy) {
  if (platform::Trimmed(yearText).empty()) {
    Say("You must select a year!");
    return false;
  }
  if (!edits.ClearPreviousTeams && !edits.PlayerYear && !edits.TeamYear) {
    Say("You must select at least one option!");
    return false;
  }
  // A half goes to the even neighbour: 1954.5 becomes 1954 and 1955.5 becomes 1956.
  const auto year = static_cast<int>(store::RoundHalfEven(store::Val(platform::Trimmed(yearText))));
  // The range matters only when a year will be stored; clearing previous teams alone needs a
  // non-blank entry but accepts any value. The limits also keep the later casts to int16 exact.
  if ((edits.TeamYear || edits.PlayerYear) && (year < 1880 || year > 2050)) {
    Say("Invalid year!");
    return false;
  }
  const std::string y = std::to_string(year);
  const std::string teamQuestion = "Change all TEAM years to " + y + "?";
  if (edits.TeamYear && !platform::Ask(teamQuestion, teamQuestion, platform::DialogIcon::Critical)) return false;
  if (edits.PlayerYear) {
    const std::string question = "Set " + y + " as the real life year for all PLAYERS?";
    if (!platform::Ask(question, question)) return false;
    if (!platform::Ask("Warning: Year changes will impact results! All PLAYERS on this team will be considered to "
                       "have generated their statistics in " + y + ".)",
                       "Please Confirm!")) {
      return false;
    }
  }
  platform::SetBusy(busy, true);
  if (edits.ClearPreviousTeams) ClearPreviousTeamAbbreviations();
  if (edits.TeamYear) {
    store::LoadLeagueTeams();
    // All 240 slots get the year, whether or not the team plays in the league.
    for (int team = 1; team <= 240; ++team) store::Teams(team).Season = static_cast<std::int16_t>(year);
    store::SaveTeamRecord();
  }
  if (edits.PlayerYear) {
    ForEachPlayerRecord([year](int, store::PlayerRecord& p) { p.Season = static_cast<std::int16_t>(year); });
  }
  platform::SetBusy(busy, false);
  Say("Edits complete!");
  return true;
}

}  // namespace zephra::teams
