#pragma once

#include "store/records/players/player_record.h"

// Small facts about sides and players that the lineup routines share.
namespace zephra::manager {

// Sides pair up: 1 with 2, 3 with 4.
int OppositeSide(int side);

// The side's calls are the computer's.
bool ComputerManaged(int side);
// The computer makes the side's defensive calls: a computer-run side, or a
// human one whose defence the set-up hands to the computer outside internet play.
bool ComputerDecidesDefence(int side);

// 1 when the pitcher at position 1 of `side` throws left-handed, else 2
// (also when the side has no pitcher).
int PitcherHand(int side);
// `OpposingPitcherHand` as a depth-chart column: 1 left, any other value 2.
int DepthHand();

// The games of the player's real season by the era table, 162 when the
// table has none for his league and season.
int EraSeasonGames(const store::PlayerRecord& p);
// A side table's games of the player's real season; 0 (not set) reads as 162.
int SeasonGamesOrFull(int seasonGames);

// Wins plus losses of the team so far; 0 for a number that is not a team.
int TeamGamesPlayed(int team);

// Real-season plate appearances: at-bats, walks, hit batsmen and sacrifices.
int RealPlateAppearances(const store::PlayerRecord& p);
// Replay-season at-bats against both hands.
int ReplayAtBats(const store::PlayerRecord& p);

// Whether `slot` holds a batting spot 1..`lastSpot` or a position
// 1..`lastPosition` of the side.
bool InBattingOrder(int side, int slot, int lastSpot);
bool AtPosition(int side, int slot, int lastPosition);

// The spot 1..`lastSpot` that `slot` bats in; 0 when he does not.
int SpotOf(int side, int slot, int lastSpot);

// `LineupSpotCount`: 10 under the designated-hitter rule, else 9; 9 too
// when the side's pitcher bats in a spot 1..9, whose `PitcherDHSpot` is then 0.
void SetLineupSpotCount(int side);

// Empties the side's batting spots, their positions and its fielders.
void ClearSideLineup(int side);

// A saved-lineup spot or position byte as read from the league files:
// 1..10, or 0 for an empty or unusable entry.
int SavedSpot(const store::PlayerRecord& p, int lineup);
int SavedPosition(const store::PlayerRecord& p, int lineup);

}  // namespace zephra::manager
