#pragma once

#include <string>

// The header of the roster screen for the team in `CurrentTeam`: the title
// with season, name, record and division place, the manager and streak
// labels and the window caption.
namespace zephra::teams {

struct TeamHeaderTexts {
  std::string Title;
  std::string TitleToolTip;
  std::string CoachCaption;  // two lines when the member has an e-mail address
  bool CoachTwoLines = false;
  std::string StreakCaption;  // empty: the streak label is hidden
  std::string WindowCaption;
  std::string FontName;
};

// The city with the season in front: "27 Boston" of 1927 and "Boston" of
// 1927 both read "1927 Boston".
std::string SeasonAndCity(std::string city, int season);

// The division place of `team` among the league's teams, 0 without a decision.
int DivisionPlace(int team);

// Builds the texts; in a game `CurrentTeam` first becomes the side's team.
TeamHeaderTexts BuildTeamHeader();

}  // namespace zephra::teams
