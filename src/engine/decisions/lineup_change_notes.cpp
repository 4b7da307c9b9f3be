/*
 * Brings the box-score position codes, substitution notes and entry codes into line with the
 * current batting orders. DescribeLineupChanges is the entry: it writes the pinch-hit note,
 * refreshes the inning ordinal that move notes quote, walks each spot of both sides, then places
 * the players in the field. It can be called repeatedly on the same lineup, so the notes are
 * compared with those already stored before one is added.
 */
#include <array>
#include <string_view>

#include "engine/decisions/lineup_facts.h"
#include "engine/step/substitutions.h"
#include "game/parts/inning_ordinal.h"
#include "game/state.h"
#include "manager/lineup_change.h"
#include "manager/substitution_notes.h"
#include "narration/vocabulary/word_lists.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

constexpr int kDesignatedHitter = 10;
constexpr int kPinchHitter = 11;
constexpr int kPinchRunner = 12;
// Two pinch-hit notes alike in their first characters tell the same change.
constexpr std::size_t kPinchNoteKey = 27;

using Note = game::SubstitutionNote;
using Code = game::FixedLine<6>;

// A position outside 0..12 gives an empty text instead of reading past the table.
std::string_view Abbreviation(int position) {
  return position >= 0 && position <= kPinchRunner ? narration::kPositionAbbreviations[static_cast<std::size_t>(position)]
                                                   : std::string_view();
}

// The first `n` characters of both texts, the shorter padded with blanks.
bool SameStart(std::string_view a, std::string_view b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const char x = i < a.size() ? a[i] : ' ';
    const char y = i < b.size() ? b[i] : ' ';
    if (x != y) return false;
  }
  return true;
}

// Notes are numbered from 1. Once the side's list is full, further notes are dropped silently.
void AddNote(int side, const Note& note) {
  game::GameRecords& r = game::Game().Records;
  if (r.SubstitutionNoteCount[side] >= game::kSubstitutionNoteCapacity) return;
  r.SubstitutionNotes(side, ++r.SubstitutionNoteCount[side]) = note;
}

void PinchHitNote() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (!g.PlateAppearance.PinchHitterIn || g.ChanceAnalysisOnly) return;
  const int side = c.BattingSide;
  const int hitter = c.BattingOrder(side, c.BattingSpot[side]);
  if (hitter < 1 || hitter > store::kRosterSlots) return;
  const int entry = g.Players.GameEntryCodes(side, hitter);
  int replaced = 0;
  for (int slot = 1; slot <= 100; ++slot) {
    // Entry codes are the spot times 20 plus the order of entry, so the code one lower belongs to
    // the man he followed in that spot. The second player in spot 3 has 62 and replaced the one
    // with 61. With no such player there is no note.
    if (slot != hitter && store::IsTeamPlayer(side, slot) && g.Players.GameEntryCodes(side, slot) == entry - 1) {
      replaced = slot;
    }
  }
  if (replaced == 0) return;
  const store::LoadedSides& sides = store::Sides();
  Note note(game::TrimmedText(sides.SidePlayers(side, hitter).LastName.Raw()));
  note += " hit for ";
  note += game::TrimmedText(sides.SidePlayers(side, replaced).ShortName.Raw());
  note += " in the ";
  note += g.Step.InningOrdinal.View();
  const int count = g.Records.SubstitutionNoteCount[side];
  if (count >= 1) {
    const std::string_view latest = game::TrimmedText(g.Records.SubstitutionNotes(side, count).View());
    // Only the side's latest note is compared. The shortened match also catches the same change
    // worded with another inning: a last name of 10 letters and " hit for " take 19 characters,
    // leaving 8 of the 27 for the replaced player.
    if (latest == game::TrimmedText(note.View()) || SameStart(latest, note.View(), kPinchNoteKey)) return;
  }
  AddNote(side, note);
}

// A side's note already tells this move.
bool MoveNoted(int side, const Note& note, std::string_view lastName) {
  const game::GameRecords& r = game::Game().Records;
  const std::string_view fresh = game::TrimmedText(note.View());
  // The key covers the name, " moved to", a blank and two letters of the position. For a 6-letter
  // name that is 6 + 9 + 3 = 18 characters, which stops before the inning, so the same move seen
  // again in a later inning is not noted twice.
  const std::size_t key = lastName.size() + std::string_view(" moved to").size() + 3;
  for (int i = 1; i <= r.SubstitutionNoteCount[side]; ++i) {
    const std::string_view old = game::TrimmedText(r.SubstitutionNotes(side, i).View());
    if (old == fresh) return true;
    if (fresh.size() >= 3 && SameStart(old, fresh, fresh.size() - 3)) return true;
    if (SameStart(old, fresh, key)) return true;
  }
  return false;
}

void NoteMove(int side, int slot, int position) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const std::string_view shortName = game::TrimmedText(p.ShortName.Raw());
  const std::string_view abbreviation = Abbreviation(position);
  Note note(shortName);
  note += " moved to ";
  note += abbreviation;
  note += " in the ";
  note += game::Game().Step.InningOrdinal.View();
  if (note.View().substr(0, 3) == "   " || MoveNoted(side, note, game::TrimmedText(p.LastName.Raw()))) return;
  AddNote(side, note);
  game::FixedLine<16> doing("playing ");
  doing += abbreviation;
  // Reached only for a move not noted before; the pitch log gets it even when the note list was
  // full.
  manager::NoteInPitchLog(shortName, doing.View());
}

bool IsFieldCode(std::string_view code) {
  constexpr std::array<std::string_view, 9> kCodes = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  for (std::string_view c : kCodes) {
    if (c == code) return true;
  }
  return false;
}

// Covers positions 2 to 10, and gives 0 for a code that names none of them.
int PositionOfCode(std::string_view code) {
  for (int position = 2; position <= kDesignatedHitter; ++position) {
    if (Abbreviation(position) == code) return position;
  }
  return 0;
}

void AppendPosition(Code& code, int position) {
  code += "-";
  code += Abbreviation(position);
}

// The box-score code of a spot's player whose code does not name his
// position yet, and the note of his move.
void DescribeChangedSpot(int side, int slot, int position, game::FixedLine<6>& stored) {
  const game::GameCounts& c = game::Game().Counts;
  Code code(game::TrimmedText(stored.View()));
  // A combined code such as "SS-LF" differs from "LF", so its spot counts as changed on every
  // later call while he stays in left. MoveNoted is what keeps his move from being noted again
  // each time.
  const bool changed = (code.Empty() || code.View() != Abbreviation(position) || position == 0) &&
                       position != kDesignatedHitter && position != kPinchHitter;
  if (changed) {
    if (code.Empty()) {
      code = Abbreviation(position);
    } else if (position >= 1 && position <= kPinchRunner && code.Size() < 3) {
      AppendPosition(code, position);
    }
    if (c.Inning >= 2 && position >= 2 && position <= kDesignatedHitter) NoteMove(side, slot, position);
  }
  // Catches what the block above leaves out: a pinch hitter staying in as designated hitter is not
  // "changed", and his "PH" becomes "PH-DH" here.
  if ((code.View() == "PH" || code.View() == "PR") && position >= 1 && position <= kDesignatedHitter) {
    AppendPosition(code, position);
  }
  // Likewise a fielder who becomes designated hitter goes from "SS" to "SS-DH". A code already
  // joined by a dash is no longer a field code, so nothing is added twice.
  if (IsFieldCode(code.View()) && PositionOfCode(code.View()) != position && position >= 1 &&
      position <= kPinchRunner) {
    AppendPosition(code, position);
  }
  stored = code.View();
}

// The box-score code of the spot's player, the note of his move and his
// entry code.
void DescribeSpot(int side, int spot) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int slot = c.BattingOrder(side, spot);
  if (slot < 1 || slot > store::kRosterSlots) return;
  const int position = c.BattingOrderPosition(side, spot);
  game::FixedLine<6>& stored = g.Lineup.SubstituteCodes(side, slot);
  // Until the first out of the game the code is simply overwritten, so early lineup changes leave
  // plain starting positions instead of joined codes.
  if (c.Inning == 1 && c.Outs == 0 && position >= 1) stored = Abbreviation(position);
  // Nearly every spot's code already names his position: nothing to describe.
  const bool unchanged = position >= 1 && position <= kPinchRunner && stored.View() == Abbreviation(position);
  if (!unchanged) DescribeChangedSpot(side, slot, position, stored);
  // A code is given once and then kept, so a player's place in the order of entry stays fixed. The
  // first man in spot 4 gets 81, the next 82; PinchHitNote relies on these steps of one.
  if (g.Players.GameEntryCodes(side, slot) == 0) {
    const int count = ++g.Lineup.SpotPlayerCount(side, spot);
    g.Players.GameEntryCodes(side, slot) = spot * 20 + count;
  }
}

}  // namespace

void DescribeLineupChanges() {
  game::GameState& g = game::Game();
  manager::DescribeLineupChange();
  PinchHitNote();
  // Has to come before the spots are described, because NoteMove puts this ordinal in its text.
  g.Step.InningOrdinal = game::InningOrdinal(g.Counts.Inning);
  for (int side = 1; side <= 2; ++side) {
    for (int spot = 1; spot <= 9; ++spot) DescribeSpot(side, spot);
  }
  for (int side = 1; side <= 2; ++side) PlaceSpotPlayersInField(side);
}

}  // namespace zephra::engine
