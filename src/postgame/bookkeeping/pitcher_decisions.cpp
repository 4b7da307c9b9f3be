/*
 * Decides who holds the win and the save by rewriting, in place, the slots kept in the game state.
 * ReviewWinningPitcher comes first and may call ReviewRelieverSave; SettleDecisions then works on
 * what they left. Slot 0 means no pitcher. KeepBooksBeforeHeadline runs both passes on each call,
 * so a later call starts from the slots an earlier one wrote.
 */
#include "postgame/bookkeeping/pitcher_decisions.h"

#include "game/helpers/game_lines.h"
#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "postgame/bookkeeping/game_parts.h"
#include "store/state/cursors.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

// Five innings of three outs.
constexpr int kStarterOutsForWin = 15;
constexpr int kSaveReviewMargin = 4;

// True only while the starter still holds the win: once GiveWin has moved it to a reliever, the
// later checks on this do nothing.
bool StarterShortOfWin(int side) {
  const int starter = PitcherInOrder(side, 1);
  return starter != 0 && game::Game().Record.WinningPitcherSlot == starter &&
         game::GameOutsRecorded(side, starter) < kStarterOutsForWin;
}

// In a playoff game the game's line is the playoff line less the line at game start.
int GameEarnedRuns(int side, int slot) {
  if (!game::Game().PlayoffGame) return store::Sides().SidePlayers(side, slot).Pitching[3].ER;
  // A playoff line of 5 earned runs now, against 3 at game start, leaves 2 for this game.
  return store::Sides().SidePlayoffStats(side, slot).PlayoffPitching.ER -
         game::GameStart().PlayoffPitchingAtGameStart(side, slot).ER;
}

// Decisions go only to a pitcher who is there: a slot of 0 leaves it as it was.
void GiveWin(int slot) {
  if (IsRosterSlot(slot)) game::Game().Record.WinningPitcherSlot = slot;
}

}  // namespace

void ReviewRelieverSave() {
  game::GameState& g = game::Game();
  int& save = g.Counts.SavePitcherSlot;
  if (g.PlayoffGame || !IsRosterSlot(save)) return;
  const int side = WinningSideOfGame();
  store::PlayerRecord& p = store::Sides().SidePlayers(side, save);
  const int outs = p.Pitching[3].Outs;
  const int margin = FinalMargin();
  // Below nine outs the save stands and no random number is drawn.
  if (outs < 9) return;
  // All four are drawn before any test, so the outcome of the review does not change how many
  // random numbers it uses.
  const int a = store::RandomInt(3);
  const int b = store::RandomInt(2);
  const int c = store::RandomInt(3);
  const int d = store::RandomInt(2);
  // If a is 2 and b is 1, the first test takes in up to 9 outs with a margin of 5 or more.
  const bool takeBack = (outs <= 7 + a && margin >= 4 + b) || (outs <= 9 + c && margin >= 6 + d);
  const store::BattingStatLine against = game::GameBattingAgainst(side, save);
  const int er = p.Pitching[3].ER;
  // Good work outweighs the big lead: one earned run with two hits and no walk keeps the save, one
  // with two hits and a walk does not.
  const bool kept = er == 0 || (er == 1 && against.H + against.BB < 3);
  if (!takeBack || kept) return;
  if (p.Pitching[3].SvOpp > 0 && p.Pitching[3].Sv > 0) {
    for (int set = 2; set <= 3; ++set) {
      if (p.Pitching[set].Sv > 0) --p.Pitching[set].Sv;
      if (p.Pitching[set].SvOpp > 0) --p.Pitching[set].SvOpp;
    }
  }
  // With the slot at 0, SettleDecisions names nobody else and CreditWin credits no save.
  save = 0;
}

void ReviewWinningPitcher() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = WinningSideOfGame();
  // With no winner recorded the starter gets the win first, so that the short-start test below can
  // pass it on.
  if (g.Record.WinningPitcherSlot == 0) GiveWin(PitcherInOrder(side, 1));
  if (store::Cursor().CurrentSide == side && c.Inning >= c.ScheduledInnings && c.SavePitcherSlot > 0 &&
      !c.SaveSituationFlag && FinalMargin() > kSaveReviewMargin) {
    ReviewRelieverSave();
  }
  if (!StarterShortOfWin(side)) return;
  int& save = g.Counts.SavePitcherSlot;
  const int used = PitchersUsedBy(side);
  int best = -999;
  int chosen = 0;
  for (int i = 2; i <= used; ++i) {
    const int slot = PitcherInOrder(side, i);
    if (slot == save || !IsRosterSlot(slot)) continue;
    const int value = game::GameOutsRecorded(side, slot) - GameEarnedRuns(side, slot);
    // Outs less earned runs rank the relievers, and a tie goes to the later one: 6 outs with 2
    // runs give way to a later 4 outs with none. The pitcher in the save slot is passed over.
    if (value >= best) {
      best = value;
      chosen = slot;
    }
  }
  if (chosen != 0) {
    GiveWin(chosen);
  } else if (used == 2 && save > 0) {
    // Two pitchers and no other candidate: the save pitcher takes the win and gives up the save
    // for it.
    GiveWin(save);
    save = 0;
  }
}

void SettleDecisions() {
  game::GameState& g = game::Game();
  int& save = g.Counts.SavePitcherSlot;
  game::PitchersOfRecord& r = g.Record;
  if (save == r.WinningPitcherSlot) save = 0;
  const int side = WinningSideOfGame();
  r.WinningPitcherSide = side;
  r.LosingPitcherSide = 3 - side;
  const int used = PitchersUsedBy(side);
  if (StarterShortOfWin(side)) {
    if (!g.PlayoffGame) {
      for (int i = 2; i <= used; ++i) {
        // The first reliever in order with at least one out gets the win; earned runs are not
        // weighed here.
        if (game::GameOutsRecorded(side, PitcherInOrder(side, i)) >= 1) {
          GiveWin(PitcherInOrder(side, i));
          break;
        }
      }
    } else if (store::Sides().SidePlayoffStats(side, PitcherInOrder(side, 1)).PlayoffPitching.Outs < kStarterOutsForWin) {
      GiveWin(PitcherInOrder(side, 2));
    }
  }
  // The save follows the pitcher who finished: a slot naming an earlier one moves to the last one
  // used.
  if (save > 0 && used >= 1 && save != PitcherInOrder(side, used)) save = PitcherInOrder(side, used);
  // The last pitcher may be the one who got the win: he takes no save as well.
  if (save == r.WinningPitcherSlot) save = 0;
  // Last resort when the steps above left the win with a short starter: the second pitcher gets
  // it, whatever his outs.
  if (StarterShortOfWin(side) && used >= 2) GiveWin(PitcherInOrder(side, 2));
}

}  // namespace zephra::postgame
