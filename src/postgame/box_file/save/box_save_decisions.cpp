/*
 * Stores who won, lost and saved the game: player numbers go into the box record, and win, loss
 * and save bytes into the text record. The game state knows a pitcher by side and slot, and each
 * pair passes IsGameSlot before it is used to look up a number or a stat line. The save pitcher
 * has no side of his own, so he is looked up on the winner's side.
 */
#include "game/state.h"
#include "postgame/box_file/save/box_save_steps.h"
#include "postgame/box_file/box_values.h"
#include "store/league/league_tables.h"

namespace zephra::postgame::box_save {

namespace {

// The line the decision bytes count from: the season line, or in a playoff
// game the playoff line.
const store::PitchingStatLine& DecisionLine(int side, int slot) {
  if (game::Game().PlayoffGame) return store::Sides().SidePlayoffStats(side, slot).PlayoffPitching;
  // Index 2 is the season line; the player entries read index 3 for the game itself.
  return store::Sides().SidePlayers(side, slot).Pitching[2];
}

}  // namespace

void DecisionNumbersAndRecords(BoxScoreState& box) {
  const game::GameState& g = game::Game();
  const game::PitchersOfRecord& rec = g.Record;
  const int saveSlot = g.Counts.SavePitcherSlot;
  BoxScoreRecord& r = box.CurrentBoxScore;
  if (IsGameSlot(rec.WinningPitcherSide, rec.WinningPitcherSlot)) {
    r.WinningPitcherNumber = Int16(PlayerNumberAt(rec.WinningPitcherSide, rec.WinningPitcherSlot));
  }
  const bool hasSave = IsGameSlot(rec.WinningPitcherSide, saveSlot);
  // With no save the number becomes 0, whereas the two numbers around it stay untouched when their
  // slot is not valid.
  r.SavePitcherNumber = hasSave ? Int16(PlayerNumberAt(rec.WinningPitcherSide, saveSlot)) : 0;
  if (IsGameSlot(rec.LosingPitcherSide, rec.LosingPitcherSlot)) {
    r.LosingPitcherNumber = Int16(PlayerNumberAt(rec.LosingPitcherSide, rec.LosingPitcherSlot));
  }
  r.Complete = 1;

  BoxScoreText& t = box.CurrentBoxScoreText;
  // Cleared first so that a game without a decision does not carry over the last box's bytes.
  t.WinnerWins = t.WinnerLosses = t.LoserWins = t.LoserLosses = 0;
  if (IsGameSlot(rec.WinningPitcherSide, rec.WinningPitcherSlot)) {
    const store::PitchingStatLine& line = DecisionLine(rec.WinningPitcherSide, rec.WinningPitcherSlot);
    t.WinnerWins = Byte(line.W);
    t.WinnerLosses = Byte(line.L);
  }
  if (IsGameSlot(rec.LosingPitcherSide, rec.LosingPitcherSlot)) {
    const store::PitchingStatLine& line = DecisionLine(rec.LosingPitcherSide, rec.LosingPitcherSlot);
    t.LoserWins = Byte(line.W);
    t.LoserLosses = Byte(line.L);
  }
  t.SaverSaves = hasSave ? Byte(DecisionLine(rec.WinningPitcherSide, saveSlot).Sv) : 0;
  if (g.PlayoffGame) {
    r.BracketMarker = 99;
    r.Bracket = Byte(store::League().CurrentBracket);
  }
}

}  // namespace zephra::postgame::box_save
