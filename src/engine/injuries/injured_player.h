#pragma once

#include <string_view>

namespace zephra::engine {

// What the injury rules read of a loaded player and what they write when he
// is hurt. Sides are game sides 1..2 and slots roster slots 1..100; a slot
// outside them is nobody (0, false, empty) and takes no mark.

// The league's rules let injuries last beyond the game.
bool MultiGameInjuries();
// The rules allow exemptions and his "Injury Exempt" box is checked.
bool InjuryExempt(int side, int slot);
// He may be hurt in today's game.
bool InjuryEligible(int side, int slot);
// His durability for today, 0..10.
int GameDurability(int side, int slot);
// His trimmed last name.
std::string_view LastNameOf(int side, int slot);

// "Name(ABC) injured" into `InjuryBoxNote`: his short name and his team's
// abbreviation.
void SetInjuryBoxNote(int side, int slot);
// Adds " Name (today only)" to the game's injury notes.
void NoteOutForToday(int side, int slot);
// Adds his return date to the game's injury notes: `lead`, his short name,
// `open`, the date ("Jul 4") and ")".
void NoteReturnDate(int side, int slot, std::string_view lead, std::string_view open);
// His return date becomes today's: he is out for the rest of the game.
void ReturnToday(int side, int slot);

// The bench table's count of substitutes at a position 1..10, as last
// built; 0 for any other position.
int BenchCountAt(int position);
// True with the player's shrug: his durability is at least a draw of 1..10
// and a draw of 1..k is 1.
bool ShrugsOff(int side, int slot, int k);

// The field position 1..9 he holds in his side's `Fielders`, or `none`.
int FieldPositionOf(int side, int slot, int none);
// The base 1..3 he stands on as a runner of the batting side, 0 none.
int BaseOf(int side, int slot);
// The batting spot 1..10 that holds him, 0 none.
int BattingSpotOf(int side, int slot);

// Takes him out of the lineup: every field position 1..9 holding him is
// emptied, and every batting spot 1..last holding him loses its player and
// its position.
void TakeOutOfLineup(int side, int slot, int lastSpot);

}  // namespace zephra::engine
