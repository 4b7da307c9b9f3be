#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The team information editor's core: the texts and rows its boxes show for
// a team, storing them back, the checks made while typing and the list of
// the league's teams.
namespace zephra::teams {

// How the editor was opened: from the main window or the Team Rosters board
// (every team of the league) or from the roster screen (its loaded team).
enum class TeamInfoMode { League, Team };

struct TeamInfoState {
  TeamInfoMode Mode = TeamInfoMode::League;
  // The stadium effect shown in the "Stadium Sounds" tab.
  int SoundEffectIndex = 0;
};

TeamInfoState& TeamInfo();

// The boxes, lists and check boxes of the general and contact frames.
struct TeamInfoForm {
  std::string City, Nickname, AlternateNickname, Abbreviation, Manager, Wins, Losses;
  std::array<std::string, 6> Aka;
  int TimeZoneRow = 0;
  int DHRuleRow = 0;
  int LeagueRow = 0;
  std::string ContactName, ContactCity, Address, State, Zip, Phone, Email, IM;
  bool Statistician = false;
  bool AutoReport = false;
};

// The form of `team` as the window shows it. A time zone above 3 and a third
// colour outside 0..17,000,000 are corrected to 0 in the records first.
TeamInfoForm ShowTeamInfo(int team);

// The form stored into `team`'s records: a blank name, abbreviation,
// manager, wins or losses box keeps its value; AKA and contact boxes are
// stored as typed, blank or not. A ticked "League Statistician" makes the
// team the statistician; an unticked box leaves the statistician as it is.
void StoreTeamInfo(int team, const TeamInfoForm& form);

// What a tab change stores: the names, the abbreviation when not blank and
// the six AKA entries; then the players of slots 1..50 of the side without
// an original team get the team's abbreviation.
void StoreTabFields(int team, int side, const TeamInfoForm& form);

// Before a team is left for another: its font marker set once, with "Arial".
void MarkTeamFont(int team);

// The league's teams (slots in use) ordered by their padded city.
std::vector<int> InfoTeamNumbers();

// "Invalid Team Name: <c>!" for the first "/", "\" or "*" of the city text;
// empty when it has none.
std::string InvalidCityMessage(std::string_view text);

// Whether one of the first three characters of the abbreviation is
// forbidden; and the text the box is reset to: the stored city's first
// three characters, trimmed.
bool InvalidAbbreviation(std::string_view text);
std::string AbbreviationFromCity(int team);

// The picture a stored manager photo or uniform name shows: a name without
// a picture ending shows `fallback` ("Coach.jpg", "Logo.jpg").
std::string ShownPictureName(std::string_view stored, std::string_view fallback);

}  // namespace zephra::teams
