#pragma once

#include <string>
#include <vector>

#include "store/records/league/game_score_record.h"

// The games grid under the opening screen's standings: recent games,
// headlines or the upcoming games with their probable starters. Row 0 is
// the heading, row 1 is kept hidden, games start at row 2; a row of dashes
// comes before each new date.
namespace zephra::shell {

enum class GamesView { RecentGames = 0, Headlines = 1, Upcoming = 2 };

struct GamesGrid {
  GamesView View = GamesView::RecentGames;
  // Each column's share of the grid's width; a share of 0 keeps the
  // column's width from the list shown before.
  std::vector<double> Widths;
  std::vector<std::vector<std::string>> Rows;
  // Per row: the played game's box-score base name, or the scheduled
  // game's record number (0 on other rows).
  std::vector<std::string> BoxFiles;
  std::vector<int> Games;
};

// The grid of the view over the league in memory; the two played-game lists
// read the played games afresh, the upcoming list the schedule.
GamesGrid BuildGamesGrid(GamesView view);

// Where the grid goes in the standings half, in twips: below the lowest
// standings label, above the list box and the caption. Not shown in a
// league without teams or when less than 500 twips are left.
struct GridPlace {
  bool Shown = false;
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
};
struct GridRoom {
  double PictureWidth = 0;
  double PictureHeight = 0;
  double StandingsBottom = 0;    // the lowest bottom edge of the labels used
  double LastLabelHeight = 0;    // of the last label used
  double ListHeight = 0;         // `StandingsPictureList`
  double CaptionHeight = 0;      // `RealLifeStandingsLabel`
  bool NoTeams = false;
};
GridPlace PlaceGamesGrid(const GridRoom& room);

// The note column of a played game in "Recent Games".
std::string GameNote(const store::GameScoreRecord& score);

// Forgets the upcoming list's starters: they are found again at the next
// paint (a new league, a reset of the program's state).
void ForgetUpcomingStarters();

}  // namespace zephra::shell
