#pragma once

#include "gamescreen/photos/generic_pictures.h"
#include "store/records/players/player_record.h"

// The card's picture of the player and the colours of the team it shows.
namespace zephra::teams {

// The drawn picture for a player without a usable photo: by the position
// he played most (pitching games first) and his hand.
gamescreen::GenericPicture DrawnPictureFor(const store::PlayerRecord& p);

// The team whose colours a team number wears: 101..200 and above 300 wear
// those of the team 100 less.
int ColourTeam(int team);

// The photo or drawn picture of the player at (`CurrentSide`, `PlayerSlot`).
void DisplayPlayerImage();
// `ThirdColorLine` for team `CurrentTeam`, an invalid stored colour made black.
void DisplayThirdColor();
// `AccentShape3`, `PLAYERLABEL` and `FieldingMouseOverLabel` for team `CurrentTeam`.
void ApplyTeamColours();
// Every statistics grid's fixed cells take the accent shape's colours.
void ApplyGridColours();

}  // namespace zephra::teams
