#pragma once

#include <string>
#include <string_view>

// The players' notes and nicknames on the roster screen, and zeroing the
// roster's replay statistics.
namespace zephra::teams {

// The note box's caption and text for the slot of `CurrentSide`.
std::string NoteBoxCaption(int slot);
std::string NoteOf(int slot);
// The text typed in the box becomes the note of the slot (its first 100
// characters); returns the note as stored, trimmed. Nothing for a slot or
// side out of range.
std::string SetPlayerNote(int slot, std::string_view text);

// Each asks first; true when the person said Yes and the roster changed.
bool ClearPlayerNotesCommand();
bool ResetPlayerNotesCommand();
bool ResetPlayerNicknamesCommand();
bool ResetStatsCommand();

}  // namespace zephra::teams
