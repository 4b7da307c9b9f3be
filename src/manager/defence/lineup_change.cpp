/*
 * Brings the fielding side's batting order, fielders and batting positions back into agreement
 * after a change. Where two or more spots list a designated hitter, fielders at 2 to 9 who do not
 * bat are first settled against those hitters, with a note for each change. If every such fielder
 * then bats, writing the positions is enough. Otherwise empty spots are filled from the fielders,
 * empty positions from the batting order, and the positions are written last. All three lists live
 * in the game counts, so each step sees what the one before it wrote.
 */
#include "manager/lineup_change.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "game/parts/fixed_line.h"
#include "game/parts/inning_ordinal.h"
#include "game/state.h"
#include "manager/plans/plan_calls.h"
#include "manager/substitution_notes.h"
#include "narration/vocabulary/word_lists.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

constexpr int kDesignatedHitter = 10;

// An empty spot holds 0, so a slot of 0 would match it; the callers rule that out first.
bool Bats(int side, int slot) {
  const game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    if (c.BattingOrder(side, spot) == slot) return true;
  }
  return false;
}

bool Fields(int side, int slot) {
  const game::GameCounts& c = game::Game().Counts;
  for (int position = 1; position <= 9; ++position) {
    if (c.Fielders(side, position) == slot) return true;
  }
  return false;
}

void Note(int side, const store::PlayerRecord& p, std::string_view position) {
  game::GameState& g = game::Game();
  const std::string_view name = RightTrimmedText(p.ShortName.Raw());
  int& count = Calls().LineupChangeNoteCount[side];
  // Built in place: the change comes between pitches of a computer game.
  game::FixedLine<60> text(name);
  text += " moved to ";
  text += position;
  text += " in the ";
  text += g.Step.InningOrdinal.View();
  // The count is raised before use, so notes are filed from 1 up to the capacity. Once the list is
  // full it takes no more, but the pitch log below still gets the change.
  if (count < kLineupChangeNoteCapacity) Calls().LineupChangeNotes(side, ++count) = text;
  game::FixedLine<24> doing("playing ");
  doing += position;
  NoteInPitchLog(name, doing.View());
}

// Two designated hitters: the one of the last such spot who has not pitched
// takes the field at `p`, or the fielder there comes back into his spot.
void Settle(int side, int p) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int x = c.Fielders(side, p);
  int spot = 0;
  for (int s = 1; s <= 9; ++s) {
    const int player = c.BattingOrder(side, s);
    if (c.BattingOrderPosition(side, s) == kDesignatedHitter && player >= 1 && player <= store::kRosterSlots &&
        g.PitchesThrown(side, player) == 0) {
      spot = s;
    }
  }
  // Set before any note is made, since the note reads the ordinal for its text.
  g.Step.InningOrdinal = game::InningOrdinal(c.Inning);
  if (spot == 0) return;
  const int d = c.BattingOrder(side, spot);
  store::PlayerRecord& dh = store::Sides().SidePlayers(side, d);
  const store::PlayerRecord& fielder = store::Sides().SidePlayers(side, x);
  const std::string_view abbreviation = narration::kPositionAbbreviations[p];
  // Equal range favours the fielder: only a strictly better hitter takes the position.
  if (dh.Range[p] > fielder.Range[p]) {
    c.Fielders(side, p) = d;
    game::FixedLine<6> code(game::TrimmedText(g.Lineup.SubstituteCodes(side, d).View()));
    code += "-";
    code += abbreviation;
    g.Lineup.SubstituteCodes(side, d) = code;
    // With the spot now at `p` it no longer counts as a designated hitter's, so a later call
    // cannot pick it again.
    c.BattingOrderPosition(side, spot) = p;
    Note(side, dh, abbreviation);
    return;
  }
  // The hitter's entry code and his games for today are cleared before the fielder takes over the
  // spot.
  g.Players.GameEntryCodes(side, d) = 0;
  dh.BattingExtra[3].G = 0;
  dh.Fielding(p, 3).G = 0;
  // The code packs spot and count together: spot 4 with a count of 2 gives 82.
  g.Players.GameEntryCodes(side, x) = spot * 20 + g.Lineup.SpotPlayerCount(side, spot);
  g.Lineup.SubstituteCodes(side, x) = abbreviation;
  c.BattingOrder(side, spot) = x;
  c.BattingOrderPosition(side, spot) = p;
  Note(side, fielder, abbreviation);
}

// An empty spot already listed at the fielder's position is preferred, then the first empty one;
// with none empty he stays out of the order.
void BattingOrderFromFielders(int side) {
  game::GameCounts& c = game::Game().Counts;
  for (int p = 2; p <= 9; ++p) {
    const int x = c.Fielders(side, p);
    if (x == 0 || Bats(side, x)) continue;
    int target = 0;
    for (int spot = 1; spot <= 9 && target == 0; ++spot) {
      if (c.BattingOrderPosition(side, spot) == p && c.BattingOrder(side, spot) == 0) target = spot;
    }
    for (int spot = 1; spot <= 9 && target == 0; ++spot) {
      if (c.BattingOrder(side, spot) == 0) target = spot;
    }
    if (target != 0) c.BattingOrder(side, target) = x;
  }
}

void FieldersFromBattingOrder(int side) {
  game::GameCounts& c = game::Game().Counts;
  for (int p = 2; p <= 9; ++p) {
    if (c.Fielders(side, p) != 0) continue;
    for (int spot = 1; spot <= 9; ++spot) {
      const int player = c.BattingOrder(side, spot);
      // A man already fielding anywhere, position 1 included, is not given a second position.
      if (c.BattingOrderPosition(side, spot) == p && player != 0 && !Fields(side, player)) c.Fielders(side, p) = player;
    }
  }
}

void PositionsFromFielders(int side) {
  game::GameCounts& c = game::Game().Counts;
  for (int p = 2; p <= 9; ++p) {
    const int x = c.Fielders(side, p);
    if (x == 0) continue;
    for (int spot = 1; spot <= 9; ++spot) {
      if (c.BattingOrder(side, spot) == x) {
        c.BattingOrderPosition(side, spot) = p;
        break;
      }
    }
  }
}

// The common case between pitches: every fielder at 2..9 bats, so the
// batting order and the fielders need no mending and each fielder's first
// spot takes his position. Returns false, changing nothing, otherwise.
bool PositionsFromSettledLineup(int side) {
  game::GameCounts& c = game::Game().Counts;
  std::array<std::uint8_t, store::kSpareSlot + 1> firstSpot{};
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = c.BattingOrder(side, spot);
    if (slot >= 1 && slot <= store::kSpareSlot && firstSpot[static_cast<std::size_t>(slot)] == 0) {
      firstSpot[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(spot);
    }
  }
  std::array<int, 10> spotOf{};
  for (int p = 2; p <= 9; ++p) {
    const int x = c.Fielders(side, p);
    if (x < 1 || x > store::kSpareSlot || firstSpot[static_cast<std::size_t>(x)] == 0) return false;
    spotOf[static_cast<std::size_t>(p)] = firstSpot[static_cast<std::size_t>(x)];
  }
  // Written only after all eight fielders have passed, which is what lets a false return leave the
  // order untouched. Slot 14 fielding at position 6 and batting second sets spot 2 to 6.
  for (int p = 2; p <= 9; ++p) c.BattingOrderPosition(side, spotOf[static_cast<std::size_t>(p)]) = p;
  return true;
}

}  // namespace

void DescribeLineupChange() {
  game::GameCounts& c = game::Game().Counts;
  const int side = c.FieldingSide;
  if (side < 1 || side > 2) return;
  store::Cursor().CurrentSide = side;
  int designated = 0;
  for (int spot = 1; spot <= 9; ++spot) designated += c.BattingOrderPosition(side, spot) == kDesignatedHitter ? 1 : 0;
  if (designated >= 2) {
    for (int p = 2; p <= 9; ++p) {
      const int x = c.Fielders(side, p);
      if (x >= 1 && x <= store::kRosterSlots && !Bats(side, x)) Settle(side, p);
    }
  }
  if (PositionsFromSettledLineup(side)) return;
  // The positions come last, since the first two steps may add men to the order and to the field.
  BattingOrderFromFielders(side);
  FieldersFromBattingOrder(side);
  PositionsFromFielders(side);
}

}  // namespace zephra::manager
