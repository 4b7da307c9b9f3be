/*
 * Gives the fielding side its putouts, assists, errors and special plays, and the pitcher his
 * outs. The functions for a position ignore anything outside 1 to 9, find the player there through
 * FielderAt, and write his lines through RaiseFieldingLines, which picks the season and game lines
 * or the playoff line. Putouts and assists also mark their positions in FieldersInPlay, which
 * CreditFieldingChances reads later for entered double and triple plays, so it has to run after
 * them.
 */
#include "engine/credits/fielding_credits.h"

#include <string_view>

#include "engine/credits/byte_counters.h"
#include "engine/credits/credit_guards.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// The fielding side's player at a position 1..9; 0 (reported) when the
// side or his slot is out of range.
int FielderAt(std::string_view credit, int position) {
  const game::GameCounts& c = game::Game().Counts;
  if (!CreditablePlayer(credit, c.FieldingSide, 1)) return 0;
  const int slot = c.Fielders(c.FieldingSide, position);
  return CreditablePlayer(credit, c.FieldingSide, slot) ? slot : 0;
}

// Applies `raise` to the fielder's lines at the position: the season and
// game lines, or in a playoff game his playoff line.
template <class Raise>
void RaiseFieldingLines(int side, int slot, int position, Raise raise) {
  // The slot is used as it comes, so callers must first turn away the 0 of FielderAt.
  if (game::Game().PlayoffGame) {
    raise(store::Sides().SidePlayoffStats(side, slot).PlayoffFielding[position]);
    return;
  }
  store::PlayerRecord& player = store::Sides().SidePlayers(side, slot);
  for (int set = 2; set <= 3; ++set) raise(player.Fielding(position, set));
}

enum class FieldingCount { Putout, Assist };

void CreditFielder(std::string_view credit, int position, FieldingCount count) {
  if (position < 1 || position > 9) return;
  game::GameState& g = game::Game();
  const int slot = FielderAt(credit, position);
  // Marked before the slot is tested, so the position counts as part of the play even when the
  // player's credit is skipped.
  g.Scoring.FieldersInPlay[position] = true;
  if (slot == 0) return;
  RaiseFieldingLines(g.Counts.FieldingSide, slot, position,
                     [count](store::FieldingStatLine& line) { ++(count == FieldingCount::Putout ? line.PO : line.A); });
}

}  // namespace

// Adds one out per call, so a double play needs two calls.
void CreditPitcherOut() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (!CreditablePlayer("CreditPitcherOut", c.FieldingSide, c.CurrentPitcher)) return;
  if (g.PlayoffGame) {
    ++store::Sides().SidePlayoffStats(c.FieldingSide, c.CurrentPitcher).PlayoffPitching.Outs;
    return;
  }
  store::PlayerRecord& pitcher = store::Sides().SidePlayers(c.FieldingSide, c.CurrentPitcher);
  for (int set = 2; set <= 3; ++set) ++pitcher.Pitching[set].Outs;
}

void CreditPutout() { CreditFielder("CreditPutout", game::Game().Scoring.PutoutPosition, FieldingCount::Putout); }

void CreditAssist() { CreditFielder("CreditAssist", game::Game().Scoring.AssistPosition, FieldingCount::Assist); }

// Unlike CreditPutout, takes the position from the caller and leaves FieldersInPlay unmarked.
void CreditCatch(int position) {
  if (position < 1 || position > 9) return;
  const int slot = FielderAt("CreditCatch", position);
  if (slot != 0) {
    RaiseFieldingLines(game::Game().Counts.FieldingSide, slot, position, [](store::FieldingStatLine& line) { ++line.PO; });
  }
}

void CreditError(int position) {
  if (position < 1 || position > 9) return;
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // The team and inning errors rise before the fielder is looked up, so the line score keeps the
  // error even when his own line is skipped.
  ++c.TeamErrors[c.FieldingSide];
  ++c.InningErrors(c.FieldingSide, game::LineScoreColumn(c.Inning));
  const int slot = FielderAt("CreditError", position);
  if (slot != 0) {
    g.Play.ErrorFielderSlot = slot;
    RaiseFieldingLines(c.FieldingSide, slot, position, [](store::FieldingStatLine& line) { RaiseByteTo255(line.E); });
  }
  // Position 6 becomes the text 6: the notation grows by that digit, so errors by 6 and then 4
  // read 64, while the error code is replaced and reads E4.
  const char digit[] = {static_cast<char>('0' + position), '\0'};
  g.Scoring.ErrorNotationText += digit;
  g.Step.ErrorCodeText = std::string_view("E");
  g.Step.ErrorCodeText += digit;
}

// Adds errors in bulk to the team, the inning and the fielder, and leaves the notation, the error
// code and ErrorFielderSlot as they are.
void ChargeEnteredErrors(int position, int count) {
  if (position < 1 || position > 9 || count <= 0) return;
  game::GameCounts& c = game::Game().Counts;
  c.TeamErrors[c.FieldingSide] += count;
  c.InningErrors(c.FieldingSide, game::LineScoreColumn(c.Inning)) += count;
  const int slot = FielderAt("ChargeEnteredErrors", position);
  if (slot == 0) return;
  RaiseFieldingLines(c.FieldingSide, slot, position, [count](store::FieldingStatLine& line) {
    // Raised one at a time so that the byte stops at its top: 254 with three errors ends at 255
    // instead of wrapping.
    for (int i = 0; i < count; ++i) RaiseByteTo255(line.E);
  });
}

// Each count is lowered on its own and stops at 0, so one that is already empty does not hold back
// the others.
void TakeBackError(int position) {
  if (position < 1 || position > 9) return;
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  LowerAboveZero(c.TeamErrors[c.FieldingSide]);
  LowerAboveZero(c.InningErrors(c.FieldingSide, game::LineScoreColumn(c.Inning)));
  const int slot = FielderAt("TakeBackError", position);
  if (slot != 0) {
    RaiseFieldingLines(c.FieldingSide, slot, position, [](store::FieldingStatLine& line) { LowerAboveZero(line.E); });
  }
  game::FixedLine<10>& notation = g.Scoring.ErrorNotationText;
  const char digit = static_cast<char>('0' + position);
  const std::string_view kept = notation.View();
  // Only a matching last digit is removed: from 64, taking back position 4 leaves 6, but taking
  // back position 6 leaves 64.
  if (!kept.empty() && kept.back() == digit) notation = kept.substr(0, kept.size() - 1);
  g.Step.ErrorCodeText.Clear();
}

void CreditGreatPlay(int position) {
  if (position < 1 || position > 9) return;
  const int slot = FielderAt("CreditGreatPlay", position);
  if (slot == 0) return;
  RaiseFieldingLines(game::Game().Counts.FieldingSide, slot, position,
                     [](store::FieldingStatLine& line) { RaiseByteTo255(line.Great); });
}

void CreditDoublePlay(int position) {
  if (position < 1 || position > 9) return;
  const int slot = FielderAt("CreditDoublePlay", position);
  if (slot == 0) return;
  // RaiseByte settles at 251, while errors and great plays go up to 255.
  RaiseFieldingLines(game::Game().Counts.FieldingSide, slot, position, [](store::FieldingStatLine& line) { RaiseByte(line.DP); });
}

void CreditTriplePlay(int position) {
  if (position < 1 || position > 9) return;
  const int slot = FielderAt("CreditTriplePlay", position);
  if (slot == 0) return;
  RaiseFieldingLines(game::Game().Counts.FieldingSide, slot, position, [](store::FieldingStatLine& line) { RaiseByte(line.TP); });
}

void CreditRangePlay(int position) {
  // These counters sit in the second player record and have no playoff line, so a playoff game
  // adds nothing.
  if (position < 1 || position > 9 || game::Game().PlayoffGame) return;
  const int slot = FielderAt("CreditRangePlay", position);
  if (slot == 0) return;
  store::PlayerRecord2& fielder = store::Sides().SidePlayers2(game::Game().Counts.FieldingSide, slot);
  for (int set = 2; set <= 3; ++set) ++fielder.FieldingCounter(position, set);
}

void CreditFieldingChances() {
  game::GameState& g = game::Game();
  if (!g.Manual.ManualEntryOn) return;
  const int fielded = g.Play.FielderPosition;
  // The fielder of the ball is marked even without a putout or assist, so he shares in the play.
  if (fielded >= 1 && fielded <= 9) g.Scoring.FieldersInPlay[fielded] = true;
  const int outs = g.Manual.ManualOutCount;
  if (outs != 2 && outs != 3) return;
  const auto raise = [outs](store::FieldingStatLine& line) { RaiseByte(outs == 2 ? line.DP : line.TP); };
  // Each marked position is credited once however often it handled the ball: with 6, 4 and 3
  // marked and two outs entered, each of the three gets one double play.
  for (int position = 1; position <= 9; ++position) {
    if (!g.Scoring.FieldersInPlay[position]) continue;
    const int slot = FielderAt("CreditFieldingChances", position);
    if (slot != 0) RaiseFieldingLines(g.Counts.FieldingSide, slot, position, raise);
  }
}

}  // namespace zephra::engine
