/*
 * Picks the man who relieves the pitcher and sends him in. ChooseReliefPitcher tries one pass,
 * then another with second-pass scoring, and for an empty mound falls back on a free team player.
 * A pass that is not given up at once sizes up the situation afresh, takes the manager's preferred
 * table first and scores the roster with ScoreReliever only when no entry there is fit. Side, team
 * and the man chosen travel through the shared cursor.
 */
#include <algorithm>

#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "manager/game_decisions.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/relief/bring_in_pitcher.h"
#include "manager/relief/relief_facts.h"
#include "manager/relief/relief_situation.h"
#include "manager/relief/reliever_score.h"
#include "manager/state.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

constexpr int kNone = 0;

// Leads of -1, 0 and 1 have classes of their own (2, 3, 4); 2 and 3 runs share one in each
// direction, and 4 or more another. A lead of 3 is class 5.
int ScoreClass(int lead) {
  if (lead <= -4) return 0;
  if (lead <= -2) return 1;
  if (lead >= 4) return 6;
  if (lead >= 2) return 5;
  return lead + 3;
}

// The first four innings share class 0, the ninth is 5 and the tenth onward 6.
int InningClass(int inning) { return std::clamp(inning - 4, 0, 6); }

// He has pitched, batted or otherwise come into this game.
bool InGameAlready(int side, int slot) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return g.PitchesThrown(side, slot) != 0 || p.Pitching[3].G != 0 || p.BattingExtra[3].G != 0 ||
         p.Pitching[3].BF != 0 || store::Sides().UsedInGame(side, slot) != 0 ||
         g.Players.GameEntryCodes(side, slot) > 0;
}

bool Batting(int side, int slot) { return InBattingOrder(side, slot, 9); }

// A preferred-table entry fit to come in now.
bool PreferredFit(int side, int team, int slot) {
  // An entry of 0 names nobody and is refused here before it is used as a slot.
  if (slot < 1 || slot > store::kRosterSlots) return false;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::SideFatigueTables& fatigue = store::FatigueTables();
  return p.Team == team && !InGameAlready(side, slot) && !Batting(side, slot) &&
         fatigue.EstimatedPitchCount(side, slot) > 9 && fatigue.EstimatedPitchCountFlag(side, slot) != 1 &&
         p.DontPitchInRelief == 0;
}

int PreferredChoice(const ReliefScoring& scoring) {
  store::ManagerRecord& manager = store::Managers(scoring.team);
  for (int choice = 1; choice <= 3; ++choice) {
    const int slot = store::PreferredReliever(manager, choice, scoring.scoreClass, scoring.inningClass);
    if (PreferredFit(scoring.side, scoring.team, slot)) return slot;
  }
  return kNone;
}

int BestScored(const ReliefScoring& scoring) {
  int best = kNone;
  // Starting at 0 means a man scored 0 or less is never taken, and a tie keeps the lower slot.
  double bestScore = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(scoring.side, slot);
    if (p.Team != scoring.team || p.Inactive == 1 || InGameAlready(scoring.side, slot) ||
        Batting(scoring.side, slot)) {
      continue;
    }
    const double score = ScoreReliever(scoring, slot);
    if (score > bestScore) {
      best = slot;
      bestScore = score;
    }
  }
  return best;
}

// With the mound empty the game cannot go on without a pitcher: the first
// team player still free. (Anybody who has pitched scores above 0.)
int AnyoneForTheMound(int side) {
  const int team = store::Sides().SideTeam[side];
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    // Rest, ranks and card preferences do not count here; without a pitcher a free man of the team
    // will do.
    if (p.Team == team && !InGameAlready(side, slot) && !Batting(side, slot)) return slot;
  }
  return kNone;
}

// The people make every change themselves.
bool LeftToTheHuman(int side) {
  const game::GameState& g = game::Game();
  return !g.PlayWithoutScreen && g.ZoomTarget == std::string_view("N") && store::Setup().HumanSubsOnly == 1 &&
         ComputerManaged(side) && !ComputerManaged(OppositeSide(side));
}

// One pass: `kNone` when nobody is found, -1 when the pass gives up at once.
int ChooseOnePass(int side, bool manyRelievers, bool secondPass) {
  store::Cursors& cursor = store::Cursor();
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int team = store::Sides().SideTeam[side];
  cursor.CurrentTeam = team;
  const int pitcher = c.Fielders(side, 1);
  // -1 differs from kNone: it stops the second pass and the empty-mound search too. A pitcher who
  // has faced nobody has to stay for his first batter.
  if (pitcher > 0 && !FacedABatter(side, pitcher)) return -1;
  if (g.IsInternetClient) return -1;
  AssessReliefSituation();
  const int batter = c.BattingOrder(c.BattingSide, std::clamp(c.BattingSpot[c.BattingSide], 1, 9));
  const bool leftBatter = batter > 0 && store::Sides().SidePlayers(c.BattingSide, batter).Bats.bytes[0] == 'L';
  // Must follow AssessReliefSituation, which may leave the pitcher's hand in HandIndex.
  // ScoreReliever reads it as the batter's side, a switch hitter counting with the right-handers.
  cursor.HandIndex = leftBatter ? 1 : 2;
  cursor.CurrentTeam = team;
  ReliefScoring scoring;
  scoring.side = side;
  scoring.team = team;
  scoring.secondPass = secondPass;
  scoring.manyRelievers = manyRelievers;
  scoring.scoreClass = ScoreClass(FieldingLead());
  scoring.inningClass = InningClass(c.Inning);
  const int preferred = PreferredChoice(scoring);
  if (preferred != kNone) return preferred;
  return BestScored(scoring);
}

}  // namespace

void ChooseReliefPitcher() {
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  if (side < 1 || side > 2) return;
  Bench().OtherSide = OppositeSide(side);
  const bool manyRelievers = Bench().AvailableRelieverCount[side] > 1;
  if (LeftToTheHuman(side)) return;
  int chosen = ChooseOnePass(side, manyRelievers, false);
  // The second pass repeats the assessment and its draws, and scores relievers mainly by their
  // real games.
  if (chosen == kNone) chosen = ChooseOnePass(side, manyRelievers, true);
  const int fielding = game::Game().Counts.FieldingSide;
  if (chosen == kNone && game::Game().Counts.Fielders(fielding, 1) == 0) chosen = AnyoneForTheMound(fielding);
  cursor.CurrentSide = fielding;
  // Both kNone and -1 end here, with the pitcher unchanged.
  if (chosen <= kNone || InGameAlready(fielding, chosen)) return;
  cursor.PlayerSlot = chosen;
  BringInPitcher();
}

}  // namespace zephra::manager
