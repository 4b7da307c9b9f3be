/*
 * Turns a substitution into a line of the game's pitch log, or into a Yes/No question for a
 * person; asking writes no note, and noting asks nothing.
 */
#include "manager/substitution_notes.h"

#include <string>

#include "game/state.h"
#include "platform/dialogs.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// A pitch-log entry whose inning field holds this is a note, not a pitch.
constexpr int kLogNote = 199;

}  // namespace

// The count is raised before it indexes the log, so entries run from 1 up to the capacity itself.
// Resetting the entry first keeps values of an earlier log out of the other fields.
void NoteInPitchLog(std::string_view name, std::string_view doing) {
  game::CurrentPlay& play = game::Game().Play;
  if (play.PitchLogCount >= game::kPitchLogCapacity) return;
  game::PitchLogEntry& entry = play.PitchLog[++play.PitchLogCount];
  entry = game::PitchLogEntry{};
  entry.Inning = kLogNote;
  game::FixedLine<120> note(">");
  note += name;
  note += " ";
  note += doing;
  entry.Description = note.View();
}

void NoteSubstitution(int side, int slot, std::string_view doing) {
  NoteInPitchLog(RightTrimmedText(store::Sides().SidePlayers(side, slot).LastName.Raw()), doing);
}

bool PersonAllows(const store::PlayerRecord& p, std::string_view doing) {
  std::string question = "Allow ";
  question.append(RightTrimmedText(p.FirstName.Raw())).append(" ").append(RightTrimmedText(p.LastName.Raw()));
  question.append(" to ").append(doing).append("?");
  return platform::CurrentDialogs().AskYesNo(question, "Allow Computer Manager Lineup Change?");
}

}  // namespace zephra::manager
