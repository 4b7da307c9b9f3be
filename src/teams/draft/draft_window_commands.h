#pragma once

#include <string>
#include <vector>

// The draft window's commands outside the pick itself: the team on the
// clock when it opens, the drafting team, the chosen player's summary,
// the draft choices and roster snapshot of a team, and its stored choices.
namespace zephra::teams {

// The first open pick of the round-by-round order sets `DraftTeam` (0 when
// every pick is made); the result is the round reached, `Rounds` + 1 then.
int FindTeamOnClock();

// "Draft Team" chosen: `DraftTeam` becomes `team`, loaded into side 1; the
// first hundred records of the player file get their one-time team-number
// fix-up in the file, the pool in memory left as it is.
void ChooseDraftTeam(int team);

// `DisplayPlayer` for pool player `player`: the "Player" frame caption and
// the four labels. A player without fielding games shows as an outfielder
// drawn for the display.
struct PlayerSummary {
  std::string Caption;
  std::string Bats;
  std::string Throws;
  std::string Age;
  std::string Position;
};
PlayerSummary DisplayPoolPlayer(int player);

// The position shown for a pool player: his most-played position, a pitcher
// after more than 5 games pitched, an outfielder drawn for the display
// without fielding games.
int ShownPoolPosition(int player);

// The draft choices of `team` and its roster snapshot (the team loaded into side 3).
std::vector<std::string> DraftChoicesLines(int team);
std::vector<std::string> TeamSnapshotLines(int team);

// Writes `lines` as the report file of the open league.
void WriteDraftReport(const std::vector<std::string>& lines);

// The check boxes the setup record keeps for the draft window.
struct DraftChecks {
  bool Age = true;
  bool Value = true;
  bool OriginalTeam = false;
  bool Rating = true;
};
void StoreDraftChecks(const DraftChecks& checks, bool withRating);

// "View Player": the pool player's copy in side 1, slot 1 as the card shows
// a free agent (`CurrentTeam` 99), with repertoire and velocity where unset
// and no range where he has no games. The card's opener values him.
void PrepareDraftCard(int player);

}  // namespace zephra::teams
