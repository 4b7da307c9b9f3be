#pragma once

#include <string_view>

#include "platform/text_helpers.h"
#include "store/records/fixed_text.h"
#include "store/records/players/player_record.h"

// What the game keeps of a substitution the computer manager makes, and the
// question that lets a person refuse one.
namespace zephra::manager {

using platform::RightTrimmedText;

// Appends the pitch-log note ">" + his last name + " " + `doing` (the
// entering man of `side` in `slot`); its inning field 199 marks a note, not
// a pitch. A full log takes no more notes.
void NoteSubstitution(int side, int slot, std::string_view doing);
// The same note for ">" + `name` + " " + `doing`.
void NoteInPitchLog(std::string_view name, std::string_view doing);

// Asks the person "Allow " + first + " " + last + " to " + `doing` + "?"
// under "Allow Computer Manager Lineup Change?"; true on Yes.
bool PersonAllows(const store::PlayerRecord& p, std::string_view doing);

}  // namespace zephra::manager
