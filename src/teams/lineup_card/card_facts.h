#pragma once

#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "store/records/players/player_record.h"

// Small reads and steps the lineup card's commands share.
namespace zephra::teams {

const store::PlayerRecord& CardPlayer(int side, int slot);
// The player's shown name (his third name field), last name and city of the side.
std::string ShownName(int side, int slot);
std::string LastNameOf(int side, int slot);
std::string FirstAndLast(int side, int slot);
std::string CityOf(int side);

bool ValidSlot(int slot);
// The player stands in one of the card's rows 1..10.
bool InLineup(int side, int slot);
// The first batting spot 1..9 that holds `position`; 0 none.
int SpotHolding(int side, int position);
// `DesignatedHitterSpot` (where the pitcher bats) follows the spot holding
// position 1, when there is one.
void FollowPitcherSpot(int side);
// Spots 1..9 holding the position.
int SpotsHolding(int side, int position);

bool InGame();
bool UnderWay();
bool AtBat(int side);
bool InTheField(int side);
bool InternetRemote();
// A computer-run side that the person may not change without asking.
bool ComputerSideLocked(int side);
// "You can't make changes for the computer team! Allow?": true to go on.
bool AllowComputerSideChange(int side);

// The position with most real games among 1..9 (2..9 with `skipMound`),
// the lower on ties; 0 without games.
int MostPlayedPosition(const store::PlayerRecord& p, bool skipMound);
// No real or game-set games at the position and no fielding value there.
bool OutOfPosition(int side, int slot, int position, bool withGameLines);

using platform::Ask;
using platform::Tell;
void Beep();

// Appends an empty line, then `text`, to the play-by-play, each shown as a
// new player's line.
void PlayLinePair(const std::string& text);
void PlayLineShown(const std::string& text);

}  // namespace zephra::teams
