#include "engine/outcome/pitcher_struggling.h"

#include "game/state.h"
#include "narration/phrase_builders.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The pitcher's line of this game as the check reads it.
struct GameLine {
  int EarnedRuns = 0;
  int Outs = 0;
  int WildPitches = 0;
  int Walks = 0;
  int HitBatsmen = 0;
  int Stuff = 0;  // the daily mark, -2 a bad day .. 2 a good one
};

GameLine ReadLine(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  GameLine l;
  l.EarnedRuns = p.Pitching[3].ER;
  l.Outs = p.Pitching[3].Outs;
  l.WildPitches = p.Pitching[3].WP;
  l.Walks = p.Against(3, 1).BB + p.Against(3, 2).BB;
  l.HitBatsmen = p.Against(3, 1).HBP + p.Against(3, 2).HBP;
  l.Stuff = store::FatigueTables().PitcherDailyStuff(side, slot);
  return l;
}

// Each test of a condition makes all its draws, whatever the first part
// of the condition says, so the draws come in one fixed order.
bool Drawn(bool a, bool b) { return a && b; }

// The walks and control tests of a pitcher still early in his outing who
// has given up runs; later tests may overrule the verdict.
bool WildEarly(const GameLine& l, bool flag) {
  const int innings = l.Outs / 3;
  const int d = l.Stuff;
  if (!Drawn(innings < 5, l.EarnedRuns >= d + 3 + store::RandomInt(2))) return flag;
  if (Drawn(l.Walks > 5 + store::RandomInt(3), l.WildPitches > 1)) flag = true;
  if (Drawn(l.Walks > 6 + store::RandomInt(3), l.WildPitches > 2)) flag = true;
  const int free = l.Walks + l.HitBatsmen;
  if (free >= 4 + store::RandomInt(3)) flag = true;
  if (free > innings + 2) flag = true;
  if (d == 2) flag = false;
  if (Drawn(d >= 0, store::RandomInt(10) <= 7)) flag = false;
  if (d < 0) {
    const int misses = l.WildPitches + free;
    if (misses >= 5 + store::RandomInt(2)) flag = true;
    if (misses > innings + 2) flag = true;
  }
  return flag;
}

// A bad day, or one time in three, with at most `base` + a draw of
// `spread` outs recorded (`base` 0: a draw 1..`spread`).
bool EarlyInOuting(int stuff, int outs, int base, int spread) {
  const bool chance = store::RandomInt(3) == 1;
  return Drawn(stuff < 0 || chance, outs <= base + store::RandomInt(spread));
}

bool Judge(const GameLine& l) {
  const int misses = l.WildPitches + l.Walks + l.HitBatsmen;
  bool flag = false;
  const bool shelled = l.EarnedRuns >= 4 + store::RandomInt(3);
  if (Drawn(shelled, l.Outs <= 7 + store::RandomInt(4))) flag = true;
  flag = WildEarly(l, flag);
  if (EarlyInOuting(l.Stuff, l.Outs, 4, 2) && misses >= 3 + store::RandomInt(2)) flag = true;
  if (EarlyInOuting(l.Stuff, l.Outs, 0, 4) && misses > 3) flag = true;
  if (Drawn(l.Stuff > 0, store::RandomInt(10) <= 8)) flag = false;
  if (Drawn(l.Stuff == 0, store::RandomInt(10) <= 6)) flag = false;
  return flag;
}

}  // namespace

void CheckPitcherStruggling() {
  game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  const int slot = g.Counts.CurrentPitcher;
  g.Play.ScratchFlag = false;
  if (side < 1 || side > 2 || slot < 1 || slot > store::kRosterSlots) return;
  store::Cursor().CurrentSide = side;
  store::Cursor().PlayerSlot = slot;
  g.Play.ScratchFlag = Judge(ReadLine(side, slot));
  if (g.Play.ScratchFlag) narration::DescribePitcherOffDay();
}

}  // namespace zephra::engine
