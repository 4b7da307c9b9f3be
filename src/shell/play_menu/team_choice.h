#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The choice of teams, date and park for a game off the schedule: an
// exhibition (its teams from any league folder) or an unscheduled league
// game of the open league. The team-choice window shows and asks; this
// decides and sets the game up.
namespace zephra::shell {

struct ListedTeam {
  int Team = 0;
  std::string City;
};

struct TeamChoiceState {
  bool LeagueGame = false;
  int VisitorPick = 0;
  int HomePick = 0;
  // Per side (1 visitors, 2 home): the folder its list comes from and its
  // listed teams in list order.
  std::filesystem::path TeamFolders[3];
  std::vector<ListedTeam> SideTeamChoices[3];
  std::filesystem::path SourceLeagueFolder;
  int Month = 0;
  int Day = 0;
  int Year = 0;
};

TeamChoiceState& TeamChoice();

// The window opening: the picks cleared, both lists on the open league's
// folder, an exhibition dated April 1 of the first team's season.
void ActivateTeamChoice(bool leagueGame);

// The active teams of `folder`'s "Teamdata" (1..80 and 201..240) by city.
std::vector<ListedTeam> ActiveTeamsOf(const std::filesystem::path& folder);

// Side s lists the teams of another league folder.
void ChooseTeamFolder(int side, const std::filesystem::path& folder);

// The park list: every named park in name order; entry k - 1 is park
// `ParkPickNumbers` k.
std::vector<std::string> ParkListNames();

// Picks list entry `index` of side s and loads that team into the side from
// the side's folder; empty on success, else the refusal told. The home
// team's park becomes the current park.
bool PickTeam(int side, int index);
// The list entry of the current park, -1 when it is not listed.
int CurrentParkListIndex();

// The picked team's label ("2019 Rivertown") and its summary lines: the
// regulars by position, then the starters and relievers.
std::string TeamLabel(int side);
std::vector<std::string> TeamSummary(int side);

// The colours (0x00BBGGRR) a picked team shows in: the visitors' label in
// the club's road colours, the home side's in its home colours, and the
// club's third colour (black when unset).
struct PickedTeamColors {
  std::int32_t Fore = 0;
  std::int32_t Back = 0;
  std::int32_t Third = 0;
};
PickedTeamColors TeamLabelColors(int side);

// "Play": checks the choice and sets the game up (teams loaded, park,
// `InitializeGame`); false when refused, with the reason told.
bool PlayChosenGame(bool dayGame, int parkIndex);

// "Cancel": no game in progress, the open league's tables read again.
void CancelTeamChoice();

}  // namespace zephra::shell
