#pragma once

#include <string_view>

#include "store/records/fixed_text.h"
#include "store/records/player_record.h"

// What the game keeps of a substitution the computer manager makes, and the
// question that lets a person refuse one.
namespace zephra::manager {

// A name field of a record without its trailing blanks and unwritten bytes.
template <std::size_t N>
std::string_view TrimmedRight(const store::FixedText<N>& text) {
  std::string_view raw = text.Raw();
  while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\0')) raw.remove_suffix(1);
  return raw;
}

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
