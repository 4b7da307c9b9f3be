/*
 * Prints the box score notes that rest on the texts and tallies the game collected as it went. Two
 * templates carry the four description lists: one names the team on every line, the other only on
 * a side's first line. The writers read the shared game state, and some also change it while
 * printing: team left-on-base counts out of range are zeroed, the walk-off note may be reworded
 * and the ejection text is trimmed in place. The double and triple plays leave their line open, so
 * the closing notes have to come after them to end it.
 */
#include "postgame/text_box/note_lists.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/parts/fixed_line.h"
#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "postgame/state.h"
#include "postgame/text_box/number_texts.h"
#include "postgame/text_box/text_box_layout.h"
#include "store/basics/numbers.h"

namespace zephra::postgame::text_box {

namespace {

std::string LineStart(int side) { return SideAbbreviation(side) + " "; }

// A side's lines of a note list, at most as many as the list keeps.
template <class Lines>
int ShownLines(const store::Array1<int, 1, 2>& counts, int side) {
  // A negative count shows nothing, and a count past the capacity stops at the last stored line,
  // so the callers' loops stay inside the list's columns.
  return std::clamp(counts[side], 0, Lines::kCols);
}

// Every line names its team; the label goes before the first line written
// and every later line is indented instead.
template <class Lines>
void WriteTeamLines(store::LineWriter& page, std::string_view label, const store::Array1<int, 1, 2>& counts,
                    const Lines& lines) {
  // The flag spans both sides: with no visitors' lines and two home lines, the label goes on the
  // first home line and the indent on the second.
  bool first = true;
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= ShownLines<Lines>(counts, side); ++k) {
      page.Write(first ? label : kListIndent);
      first = false;
      page.Line(LineStart(side) + std::string(lines(side, k).View()));
    }
  }
}

// Only a side's first line names its team; its later lines are indented
// under the descriptions.
template <class Lines>
void WriteSideBlocks(store::LineWriter& page, std::string_view label, const store::Array1<int, 1, 2>& counts,
                     const Lines& lines) {
  // The label goes to the first side that has lines. When the visitors have some, the home side's
  // first line gets the list indent in its place.
  const bool visitorsHaveLines = ShownLines<Lines>(counts, 1) > 0;
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= ShownLines<Lines>(counts, side); ++k) {
      if (k == 1) {
        if (side == 1 || !visitorsHaveLines) page.Write(label);
        if (side == 2 && visitorsHaveLines) page.Write(kListIndent);
        page.Write(LineStart(side));
      } else {
        page.Write(kWrapIndent);
      }
      page.Line(lines(side, k).View());
    }
  }
}

// The caller only asks whether the total is above zero; that decides if the hit-by-pitch note is
// printed at all.
int HitBatsmen() {
  const game::GameState& g = game::Game();
  int total = 0;
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (g.PlayoffGame) {
        // Playoff counters run on from game to game, so this game's share is the value now less
        // the snapshot from its start: 2 and 1 now against 1 and 1 then adds 1.
        const auto& now = store::Sides().SidePlayoffStats(side, slot).PlayoffBatting;
        const auto& then = game::GameStart().PlayoffStatsAtGameStart(side, slot);
        total += now[1].HBP + now[2].HBP - then[1].HBP - then[2].HBP;
      } else {
        total += GameAgainst(side, slot).HBP;
      }
    }
  }
  return total;
}

void WriteTeamLeftOnBase(store::LineWriter& page) {
  game::GameState& g = game::Game();
  auto& left = g.Step.TeamLeftOnBase;
  for (int side = 1; side <= 2; ++side) {
    // The reference makes this a change to the game state itself: a count below 0 or above the cap
    // becomes 0 for later readers too.
    if (left[side] > kTeamLeftOnBaseCap || left[side] < 0) left[side] = 0;
  }
  if (left[1] + left[2] <= 0) return;
  page.Write(kLeftOnBaseLabel);
  for (int side = 1; side <= 2; ++side) {
    if (left[side] > 0) page.Write(std::string(SideCity(side)) + " " + Trimmed(left[side]) + " ");
  }
  page.EndLine();
}

// A batter's runners left on base in the game; in a playoff game his
// playoff count less its value at the start.
int BatterLeftOnBase(int side, int slot) {
  if (!game::Game().PlayoffGame) return store::Sides().SidePlayers2(side, slot).LeftOnBase[3];
  return store::Sides().SidePlayoffStats(side, slot).PlayoffLeftOnBase -
         game::GameStart().PlayoffLeftOnBaseAtGameStart(side, slot);
}

void WriteBatterLeftOnBase(store::LineWriter& page) {
  game::GameState& g = game::Game();
  // Three entries, so that the side numbers 1 and 2 index directly; entry 0 stays unused.
  std::array<int, 3> totals{};
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      auto& gameCounter = store::Sides().SidePlayers(side, slot).Field1188[3];
      if (gameCounter > kGameLeftOnBaseCap) gameCounter = 0;
      totals[static_cast<std::size_t>(side)] += BatterLeftOnBase(side, slot);
    }
  }
  // The batters' own counts decide whether the note appears; the team counts in parentheses are
  // only shown along with them.
  if (totals[1] + totals[2] <= 0) return;
  page.Write(kLeftOnBaseLabel);
  for (int side = 1; side <= 2; ++side) {
    page.TabTo(kNoteListColumn);
    page.Write(SideAbbreviation(side) + "(" + Trimmed(g.Step.TeamLeftOnBase[side]) + ") ");
    if (totals[static_cast<std::size_t>(side)] > 0) {
      bool first = true;
      // Going down from the highest count and scanning the roster again for each one lists the
      // batters by falling count and, among equals, by slot. The number is left out for 1, so
      // counts of 3, 1 and 1 print as one name with a 3 and two bare names.
      for (int count = kBatterLeftOnBaseMost; count >= 1; --count) {
        for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
          if (BatterLeftOnBase(side, slot) != count) continue;
          page.Write(first ? " - " : ", ");
          first = false;
          page.Write(BoxName(side, slot));
          if (count > 1) page.Write(" " + Trimmed(count));
        }
      }
    }
    page.EndLine();
  }
}

// Counts of 2 and 0 print the label and the visitors' entry only; with 0 and 0 not even the label
// is written.
void WriteSideCounts(store::LineWriter& page, std::string_view label, const game::PerSide<int>& counts) {
  if (counts[1] + counts[2] <= 0) return;
  page.Write(label);
  for (int side = 1; side <= 2; ++side) {
    if (counts[side] > 0) page.Write(std::string(SideCity(side)) + " " + Trimmed(counts[side]) + " ");
  }
}

// The ejection text without its outer blanks and commas.
std::string_view EjectionText(std::string_view text) {
  // Blanks go first, because a comma in front of trailing blanks would not be the last character.
  // At most one comma comes off each end, and emptiness is tested again before the second, since a
  // lone comma leaves nothing behind.
  text = game::TrimmedText(text);
  if (!text.empty() && text.front() == ',') text.remove_prefix(1);
  if (!text.empty() && text.back() == ',') text.remove_suffix(1);
  return text;
}

}  // namespace

void WriteWalkOffAndSubstitutions(store::LineWriter& page, const BoxOptions& options) {
  game::GameState& g = game::Game();
  game::FixedLine<40>& walkOff = g.Runs.WalkOffOutsNote;
  if (!game::TrimmedText(walkOff.View()).empty()) {
    // A note that reads as the number 3 is replaced by the fixed wording before it is printed.
    // walkOff is a reference, so the new text stays in the game state.
    if (store::Val(walkOff.View()) == 3) walkOff = kWalkOffThreeOuts;
    page.Line(walkOff.View());
  }
  if (!options.SubDescriptions) return;
  // This line end comes whenever the descriptions are asked for, even if neither side made a
  // substitution.
  page.EndLine();
  const game::GameRecords& r = g.Records;
  for (int side = 1; side <= 2; ++side) {
    // The counter is held to the list's capacity, so a higher count prints just the notes that
    // were stored.
    const int count = std::clamp(r.SubstitutionNoteCount[side], 0, game::kSubstitutionNoteCapacity);
    for (int k = 1; k <= count; ++k) {
      page.Write(k == 1 ? SideAbbreviation(side) + ": " : std::string(kSubNoteIndent));
      page.Line(r.SubstitutionNotes(side, k).View());
    }
  }
}

void WriteHomeRunDescriptions(store::LineWriter& page) {
  const game::GameNoteLists& l = game::Game().Lists;
  WriteTeamLines(page, kHomeRunsLabel, l.HomeRunNoteCounts, l.HomeRunNoteLines);
}

void WriteStolenBaseDescriptions(store::LineWriter& page) {
  const game::GameNoteLists& l = game::Game().Lists;
  WriteTeamLines(page, kStolenBasesLabel, l.StolenBaseNoteCounts, l.StolenBaseNoteLines);
}

// The side-block form names a team once: with two visitors' lines and one home line, the first and
// the third line carry an abbreviation.
void WriteCaughtStealingDescriptions(store::LineWriter& page) {
  const game::GameNoteLists& l = game::Game().Lists;
  WriteSideBlocks(page, kCaughtStealingLabel, l.CaughtStealingNoteCounts, l.CaughtStealingNoteLines);
}

void WriteIntentionalWalkDescriptions(store::LineWriter& page) {
  const game::GameNoteLists& l = game::Game().Lists;
  WriteSideBlocks(page, kIntentionalWalksLabel, l.IntentionalWalkNoteCounts, l.IntentionalWalkNoteLines);
}

// A total with no note lines still ends its line, so the next note starts
// a line of its own.
void WriteHitByPitchNote(store::LineWriter& page) {
  // The statistics decide whether the note appears, not the number of stored texts, so the label
  // can stand without a description.
  if (HitBatsmen() <= 0) return;
  const game::GameNoteLists& l = game::Game().Lists;
  page.Write(kHitByPitchLabel);
  const int count = std::clamp(l.HitByPitchNoteCount, 0, game::kSideNoteCapacity);
  for (int k = 1; k <= count; ++k) {
    if (k > 1) page.Write(kListIndent);
    page.Line(l.HitByPitchNotes[k].View());
  }
  if (count == 0) page.EndLine();
}

void WriteCatcherInterferenceNote(store::LineWriter& page) {
  const std::string_view note = game::Game().Lists.CatcherInterferenceNote.View();
  // The size is tested before trimming, and three characters or fewer count as no note.
  if (note.size() <= 3) return;
  page.Write(kCatcherInterferenceLabel);
  page.Line(game::TrimmedText(note));
}

void WriteLeftOnBaseNote(store::LineWriter& page, const BoxOptions& options) {
  if (options.LeftOnBaseSummary) {
    WriteBatterLeftOnBase(page);
  } else {
    WriteTeamLeftOnBase(page);
  }
}

void WriteDoubleAndTriplePlays(store::LineWriter& page) {
  const game::GameCounts& c = game::Game().Counts;
  WriteSideCounts(page, kDoublePlaysLabel, c.TeamDoublePlays);
  WriteSideCounts(page, kTriplePlaysLabel, c.TeamTriplePlays);
}

void WriteClosingNotes(store::LineWriter& page) {
  game::GameState& g = game::Game();
  const game::PitchersOfRecord& rec = g.Record;
  // Side and slot are both checked before BoxName gets them; a slot of 0 means no line.
  if (rec.GameWinningRbiSlot > 0 && rec.GameWinningRbiSide >= 1 && rec.GameWinningRbiSide <= 2 &&
      rec.GameWinningRbiSlot <= store::kRosterSlots) {
    // Ends the line the double and triple plays may have left open, so that the label starts a
    // line of its own.
    page.EndLine();
    page.Write(kGameWinningRbiLabel);
    page.Line(game::TrimmedText(BoxName(rec.GameWinningRbiSide, rec.GameWinningRbiSlot)));
  }
  // Without a game-winning RBI, the first of these two ends a line left open by the double and
  // triple plays. In the other cases both give empty lines.
  page.EndLine();
  page.EndLine();
  page.Line(std::string(kGameMvpLabel) + Summary().GameMvpText);
  if (!g.Lists.GameInjuryNotes.Empty()) page.Line(std::string(kInjuryLabel) + std::string(g.Lists.GameInjuryNotes.View()));
  // The trimmed text is stored back before the test below reads it, so a note that held only a
  // comma turns empty and prints no ejection line.
  g.Lists.InjuryEjectionNotes = std::string(EjectionText(g.Lists.InjuryEjectionNotes.View()));
  if (!g.Lists.InjuryEjectionNotes.Empty()) {
    page.Line(std::string(kEjectionLabel) + std::string(g.Lists.InjuryEjectionNotes.View()));
  }
  page.EndLine();
}

}  // namespace zephra::postgame::text_box
