/*
 * Turns the state of the game into the figures the relief decisions work from, left in the shared
 * Relief() and Bench() tables. AssessReliefSituation runs four steps that must keep their order:
 * ReadGame sets the closer's pitch floor and the batter sides that ScanBullpen scores with, the
 * scan finds the closer candidates ChooseRole asks about, and MeasurePitchesLeft reads the chosen
 * role. A local Situation carries the game facts between the steps.
 */
#include "manager/relief/relief_situation.h"

#include <algorithm>
#include <cstdlib>

#include "game/state.h"
#include "manager/relief/relief_facts.h"
#include "manager/state.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

struct Situation {
  int side = 2;
  int other = 1;
  int team = 0;
  int pitcher = 0;
  int inning = 1;
  int scheduled = 9;
  int outs = 0;
  int lead = 0;  // the fielding side's runs minus the batting side's
  int runners = 0;
  bool firstPitcher = false;
  double stamina = 0;  // innings per game of the man last looked at
};

int Outs3(int outs) { return std::clamp(outs, 0, 2); }

// The later the inning and the more outs made, the fewer pitches a closer must have in him: 45 in
// the seventh with one out, 35 at the same point of the eighth, 15 from the ninth on.
int CloserPitchFloor(const Situation& s) {
  constexpr int kSeventh[] = {50, 45, 40};
  constexpr int kEighth[] = {40, 35, 30};
  if (s.inning <= 6) return 100;
  if (s.inning == 7) return kSeventh[Outs3(s.outs)];
  if (s.inning == 8) return kEighth[Outs3(s.outs)];
  return 15;
}

// Either side may be ahead. The margin needed shrinks from 7 runs in the first five innings to 6
// in the sixth, 5 in the seventh and 4 from the eighth on.
bool Blowout(const Situation& s) {
  const int d = std::abs(s.lead);
  return d > 6 || (d > 5 && s.inning > 5) || (d > 4 && s.inning > 6) || (d > 3 && s.inning > 7);
}

char BatsLetter(int side, int slot) {
  // The blank is neither L nor R, so an unknown batter is handled like a switch hitter by the
  // callers.
  if (slot < 1 || slot > store::kSpareSlot) return ' ';
  return static_cast<char>(store::Sides().SidePlayers(side, slot).Bats.bytes[0]);
}

// The side a coming batter bats from; `switchOther` is a switch hitter's
// value against a right-hander.
int BatterSide(char bats, int pitcherHand, int switchOther) {
  if (bats == 'L') return 1;
  if (bats == 'R') return 2;
  return pitcherHand == 1 ? 2 : switchOther;
}

void ReadGame(Situation& s, ReliefTables& relief) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  s.side = c.FieldingSide;
  s.other = c.BattingSide;
  s.team = store::Cursor().CurrentTeam;
  s.pitcher = c.Fielders(s.side, 1);
  s.inning = c.Inning;
  s.scheduled = c.ScheduledInnings;
  s.outs = c.Outs;
  s.lead = c.TeamRuns[s.side] - c.TeamRuns[s.other];
  s.runners = game::RunnerCount(c.BaseSituation);
  s.firstPitcher = s.pitcher > 0 && g.PitchersUsed(s.side, 1) == s.pitcher;
  store::Cursor().CurrentSide = s.side;
  store::Cursor().PlayerSlot = s.pitcher;
  Bench().OtherSide = s.other;

  relief.CloserEarly = false;
  // Outs left are counted towards nine innings: the seventh with one out gives 30 - 1 - 21 = 8.
  // From the ninth on just this inning counts, as the first formula would reach 0 in the tenth.
  relief.OutsRemaining = s.inning <= 8 ? 30 - s.outs - 3 * s.inning : 3 - s.outs;
  relief.CleanInning = s.outs == 0 && c.InningRuns(s.other, game::LineScoreColumn(s.inning)) == 0 &&
                       c.BaseSituation == game::BaseState::Empty;
  Bench().BlowoutGame = Blowout(s);
  relief.CompleteGameRatio = 0;
  // With the mound empty this refers to slot 1, but both uses of it below are guarded by a pitcher
  // test, so none of his figures are taken.
  const store::PlayerRecord& p = store::Sides().SidePlayers(s.side, std::max(s.pitcher, 1));
  if (s.firstPitcher && p.Pitching[1].GS > 0) {
    relief.CompleteGameRatio = std::min(static_cast<double>(p.Pitching[1].CG) / p.Pitching[1].GS, 0.4);
  }
  relief.CloserPitchFloor = CloserPitchFloor(s);
  relief.PitcherHand = s.pitcher > 0 ? ThrowingHand(p) : 1;
  const int spot = std::clamp(c.BattingSpot[s.other], 1, 9);
  const char bats = BatsLetter(s.other, c.BattingOrder(s.other, spot));
  relief.BatterHand = bats == 'R' || (bats != 'L' && relief.PitcherHand == 1) ? 2 : 1;
  // This entry indexes the two-entry rank arrays in SetupScore and CloserScore, so a switch hitter
  // must come out as 1 or 2. The next two batters may be 3, which equals no throwing hand when the
  // reliever scoring counts same-side batters.
  relief.NextBatterSide[1] = BatterSide(bats, relief.PitcherHand, 1);
  for (int i = 2; i <= 3; ++i) {
    const int next = (spot + i - 2) % 9 + 1;
    relief.NextBatterSide[i] = BatterSide(BatsLetter(s.other, c.BattingOrder(s.other, next)), relief.PitcherHand, 3);
  }
}

// The tables the bullpen scan reads for every slot, found once per scan.
struct ScanTables {
  const game::GameState& game = game::Game();
  const store::LoadedSides& sides = store::Sides();
  const store::SideFatigueTables& fatigue = store::FatigueTables();
};

// The current pitcher drops out here once he has thrown a pitch, so he then competes only through
// the starting marks in ScanBullpen.
bool Skipped(const Situation& s, const ScanTables& t, const store::PlayerRecord& p, int slot) {
  return p.Team != s.team || t.game.PitchesThrown(s.side, slot) > 0 || t.game.Players.GameEntryCodes(s.side, slot) != 0 ||
         t.sides.UsedInGame(s.side, slot) != 0 || t.fatigue.EstimatedPitchCount(s.side, slot) <= 10 ||
         t.fatigue.EstimatedPitchCountFlag(s.side, slot) == 1 || t.fatigue.OverUsedPitcher(s.side, slot) != 0;
}

double RankSum(const store::Array1<std::uint8_t, 1, 2>& rank) { return rank[1] + rank[2]; }

// The facts of one bullpen candidate that every score reads.
struct Candidate {
  int slot = 0;
  const store::PlayerRecord& p;
  int epc = 0;         // his estimated pitch count today
  double stamina = 0;  // his real innings per game
  double pitchesPerBatter = 0;
};

// Each man who qualifies overwrites the one before, so the highest qualifying slot ends up as
// candidate. The rank asked for is 5 in both columns, unless the draws loosen it for an old enough
// team season.
void ConsiderCloser(const Situation& s, const Candidate& m, ReliefTables& relief) {
  const store::PlayerRecord& p = m.p;
  const int slot = m.slot;
  const int epc = m.epc;
  const bool oldDraw = store::RandomInt(2) == 1;
  const int yearDraw = store::RandomInt(6) + 1970;
  int threshold = 5;
  if (oldDraw && store::Teams(s.team).Season < yearDraw) threshold = store::RandomInt(3) + 2;
  if (p.CloserRank[1] >= threshold && p.CloserRank[2] >= threshold && epc >= relief.CloserPitchFloor) {
    if (s.inning >= 9 || (s.inning >= 7 && p.OneInningMax == 0)) relief.CloserCandidate = slot;
  }
  if (p.SetupRank[1] > 4 && p.SetupRank[2] > 4 && p.CloserRank[1] < 5 && p.CloserRank[2] < 5 && epc > 24) {
    relief.PrimarySetupMan = slot;
  }
}

// Before the ninth the rank against the next batter's side is added to both ranks; from the ninth
// the sum is taken 1.5 times, which keeps the two scales level: ranks 5 and 4 give 13 or 14 in the
// one case and 13.5 in the other.
double SetupScore(const Situation& s, const Candidate& m, const ReliefTables& relief) {
  const store::PlayerRecord& p = m.p;
  const double ipg = m.stamina;
  double score = 0;
  double needed = 0;
  if (s.inning < 9) {
    score = RankSum(p.SetupRank) + p.SetupRank[relief.NextBatterSide[1]];
    if (s.inning == 8 && ipg < 1.1 && s.outs == 0) score = 0;
    if (s.inning < 8 && ipg < 1.5) score = 0;
    needed = NeededPitches(p.Pitching[1], m.pitchesPerBatter, s.inning == 7 ? 6 : 3 - s.outs);
  } else {
    score = 1.5 * RankSum(p.SetupRank);
    needed = NeededPitches(p.Pitching[1], m.pitchesPerBatter, relief.OutsRemaining);
  }
  if (m.epc < 1 + needed * 1.01) score = 0;
  // Shifts the inning to a nine-inning scale: the sixth of seven scheduled counts as the eighth.
  if (s.inning + 9 - s.scheduled < p.DontPitchUntil) score = 0;
  return score;
}

double CloserScore(const Situation& s, const Candidate& m, const ReliefTables& relief) {
  const store::PlayerRecord& p = m.p;
  const double ipg = m.stamina;
  double score = 0;
  if (m.epc >= relief.CloserPitchFloor) {
    if (s.inning < 9) {
      score = RankSum(p.CloserRank) + p.CloserRank[relief.NextBatterSide[1]];
      if (ipg < 1.1) score = 0;
      if (s.inning < 8 && ipg < 1.3) score = 0;
    } else {
      score = 1.5 * RankSum(p.CloserRank);
    }
  }
  if (s.inning == 8) {
    if (s.inning + 9 - s.scheduled < p.DontPitchUntil || p.OneInningMax == 1) score = 0;
  } else if (s.inning < p.DontPitchUntil) {
    score = 0;
  }
  // Closers of the old game were used sparingly.
  const bool oldDraw = store::RandomInt(2) == 1;
  const int yearDraw = store::RandomInt(30) + 1910;
  const int savesDraw = store::RandomInt(20);
  if (oldDraw && p.Season < yearDraw && p.Pitching[1].Sv < savesDraw) score = 0;
  return score;
}

// The pitcher on the mound holds both best places at first, with 1.5 times his ranks as the mark
// to beat. A bullpen man needs strictly more, so ties leave the earlier man in place, and without
// a valid team number the current pitcher stays as both.
void ScanBullpen(Situation& s, ReliefTables& relief) {
  relief.CloserCandidate = 0;
  relief.PrimarySetupMan = 0;
  relief.BestSetupCandidate = relief.BestCloserCandidate = s.pitcher;
  double bestSetup = 0;
  double bestCloser = 0;
  if (s.pitcher > 0) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(s.side, s.pitcher);
    bestSetup = 1.5 * RankSum(p.SetupRank);
    bestCloser = 1.5 * RankSum(p.CloserRank);
  }
  if (!store::IsTeamNumber(s.team)) return;
  const ScanTables tables;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = tables.sides.SidePlayers(s.side, slot);
    if (Skipped(s, tables, p, slot)) continue;
    const Candidate m{slot, p, tables.fatigue.EstimatedPitchCount(s.side, slot), InningsPerGame(p.Pitching[1]),
                      tables.fatigue.PitchesPerBatter(s.side, slot)};
    ConsiderCloser(s, m, relief);
    // Outlives the loop: ChooseRole tests the figure of the last man scanned, unless its
    // seventh-inning branch sets another.
    s.stamina = m.stamina;
    const double setup = SetupScore(s, m, relief);
    if (setup > bestSetup) {
      relief.BestSetupCandidate = slot;
      bestSetup = setup;
    }
    const double closer = CloserScore(s, m, relief);
    if (closer > bestCloser) {
      relief.BestCloserCandidate = slot;
      bestCloser = closer;
    }
  }
}

// Leading by any margin is enough in the sixth or at the start of the seventh. The last clause
// holds when the tying run is on base or at bat: ahead 5 to 3 with one runner, 3 + 1 + 1 reaches
// 5.
bool SaveSituation(const Situation& s) {
  if (s.lead <= 0) return false;
  const game::GameCounts& c = game::Game().Counts;
  return (s.inning >= 6 && s.inning <= 8 && s.lead < 4) || (s.inning >= 9 && s.lead < 4 && s.outs == 0) ||
         (s.inning == 7 && s.outs == 0) || s.inning == 6 || c.TeamRuns[s.other] + s.runners + 1 >= c.TeamRuns[s.side];
}

double StaminaOf(int side, int slot, double gamesOffset) {
  const store::PitchingStatLine& real = store::Sides().SidePlayers(side, slot).Pitching[1];
  return real.Outs / 3.0 / (real.G + gamesOffset);
}

// A closer who goes long may be called for an inning or two early.
void CloserForLongerSave(Situation& s, ReliefTables& relief) {
  const int man = relief.CloserCandidate > 0 ? relief.CloserCandidate : relief.BestCloserCandidate;
  if (man < 1) return;
  if (store::Sides().SidePlayers(s.side, man).OneInningMax == 1) relief.Role = ReliefRole::Setup;
  s.stamina = StaminaOf(s.side, man, 0.1);
  constexpr double kByOuts[] = {1.6, 1.45, 1.3};
  const bool early = (s.inning == s.scheduled - 1 && s.stamina >= kByOuts[Outs3(s.outs)]) ||
                     (s.inning == s.scheduled - 2 && s.stamina >= 2.5);
  if (early) {
    relief.Role = ReliefRole::Closer;
    relief.CloserEarly = true;
  }
}

// Later assignments overwrite earlier ones, so their order is the ranking. Two runs down in the
// sixth of nine goes from Setup to MopUp to Long and stays there; three runs down at the same
// point ends as MopUp by the last line.
void ChooseRole(Situation& s, ReliefTables& relief) {
  const bool save = SaveSituation(s);
  const int trail = -s.lead;
  relief.Role = ReliefRole::Setup;
  if (s.inning == 7 && save && relief.CloserCandidate > 0) {
    s.stamina = StaminaOf(s.side, relief.CloserCandidate, 1);
    if (s.stamina > 1.75) relief.Role = ReliefRole::Closer;
  }
  if (s.inning >= s.scheduled && save) relief.Role = ReliefRole::Closer;
  constexpr double kStaminaByOuts[] = {1.45, 1.35, 1.25};
  if (s.inning >= s.scheduled - 1 && save && s.stamina > kStaminaByOuts[Outs3(s.outs)]) relief.Role = ReliefRole::Closer;
  // A tie is no save for SaveSituation, so side 2 gets its closer in a tied ninth through this
  // test of its own.
  if (s.lead == 0 && s.inning == 9 && s.side == 2) relief.Role = ReliefRole::Closer;
  if (save && relief.Role == ReliefRole::Closer && s.inning < 9 &&
      (relief.CloserCandidate > 0 || relief.BestCloserCandidate > 0)) {
    CloserForLongerSave(s, relief);
  }
  if (trail > 0) {
    relief.Role = ReliefRole::MopUp;
    if (trail <= 3 && s.inning <= s.scheduled - 3) relief.Role = ReliefRole::Long;
    if (trail <= 2 && s.inning >= s.scheduled - 2) relief.Role = ReliefRole::Setup;
    if (trail == 1 && s.inning >= s.scheduled - 1) relief.Role = ReliefRole::Setup;
  }
  if (s.inning <= 5) relief.Role = ReliefRole::Long;
  if (Bench().BlowoutGame) relief.Role = ReliefRole::MopUp;
  if (trail >= 3 && s.inning <= s.scheduled - 2) relief.Role = ReliefRole::MopUp;
}

// The cut for a pinch hitter of the other hand: 10, more the fewer pitches
// he has today, more when he is hit harder by that hand.
int PlatoonCut(const store::PlayerRecord& p, int epc, const ReliefTables& relief) {
  constexpr int kByEpc[] = {20, 15, 10, 5};
  int cut = 10;
  // Counts up to 25 add 20, then 5 less for each further ten: 40 pitches give (40 - 16) / 10 = 2,
  // so 10 more and a cut of 20. The max covers counts near 0, where the quotient is -1.
  if (epc <= 55) cut += kByEpc[std::max(0, (epc - 16) / 10)];
  const double vsLeft = p.Against(1, 1).H / (p.Against(1, 1).AB + 0.1);
  const double vsRight = p.Against(1, 2).H / (p.Against(1, 2).AB + 0.1);
  // Positive when hitters of the other hand do better. A gap of 0.040 adds 7, and one above 0.051
  // adds 14.
  const double weak = relief.PitcherHand == 1 ? vsRight - vsLeft : vsLeft - vsRight;
  if (weak >= 0.031) cut += 7;
  if (weak >= 0.051) cut += 7;
  return cut;
}

// A starter who finishes games may stay for the last inning.
void StayForCompleteGame(const Situation& s, ReliefTables& relief) {
  const double ratio = relief.CompleteGameRatio;
  const double r2 = store::NextRandom();
  if (!s.firstPitcher || s.inning != s.scheduled) return;
  if (!(ratio > 0.1 + r2 * 0.1 || (relief.PitchesLeft > 5 && ratio > 0.03))) return;
  const game::GameCounts& c = game::Game().Counts;
  const int theirRuns = c.TeamRuns[s.other];
  if (theirRuns > 0) {
    if (store::RandomInt(2) + 1 < theirRuns) return;
    if (s.outs >= store::RandomInt(2) ||
        (c.TeamRuns[s.side] > theirRuns + 1 + store::RandomInt(2) && s.runners <= store::RandomInt(2))) {
      relief.PitchesLeft += static_cast<int>(store::RoundHalfEven(ratio * 10 + 3));
    }
    return;
  }
  // While the other side has no run the stay is longer: a ratio of 0.1 gives 14 more pitches here,
  // but 0.1 * 10 + 3 = 4 in the branch above.
  relief.PitchesLeft += static_cast<int>(std::min<std::int64_t>(store::RoundHalfEven(ratio * 40 + 10), 15));
}

void MeasurePitchesLeft(const Situation& s, ReliefTables& relief) {
  const game::GameState& g = game::Game();
  const int epc = s.pitcher > 0 ? store::FatigueTables().EstimatedPitchCount(s.side, s.pitcher) : 0;
  const int pitches = g.PitchesThrown(s.side, std::max(s.pitcher, 0));
  // Counts of 25 or less are taken as 25, so a man with 18 who has thrown 12 still has 13 left.
  relief.PitchesLeft = (epc <= 25 ? 25 : epc) - pitches;
  if (g.PitchByPitchMode == 1) relief.PitchesLeft -= 1;
  const double r = store::NextRandom();
  if (s.pitcher < 1) return;
  const game::GameCounts& c = g.Counts;
  const int batter = c.BattingOrder(s.other, std::clamp(c.BattingSpot[s.other], 1, 9));
  const char bats = BatsLetter(s.other, batter);
  const bool switchHitter = bats != 'L' && bats != 'R';
  // Only a pinch hitter batting from the side opposite the pitcher's hand shortens the stay, and a
  // closer or a man who often completes games is exempt. On this return PitchesLeft keeps the
  // plain margin.
  if (!g.PlateAppearance.PinchHitterIn || switchHitter || relief.BatterHand == relief.PitcherHand ||
      relief.CompleteGameRatio >= 0.07 + r * 0.05 || relief.Role == ReliefRole::Closer) {
    return;
  }
  int cut = PlatoonCut(store::Sides().SidePlayers(s.side, s.pitcher), epc, relief);
  store::Cursor().HandIndex = relief.PitcherHand;
  const int sameHand = Bench().AvailableRelieversByHand[relief.PitcherHand];
  if (sameHand == 0 || (sameHand == 1 && s.inning < s.scheduled - 2)) cut = 0;
  relief.PitchesLeft -= cut;
  StayForCompleteGame(s, relief);
}

}  // namespace

void AssessReliefSituation() {
  ReliefTables& relief = Relief();
  Situation s;
  ReadGame(s, relief);
  ScanBullpen(s, relief);
  ChooseRole(s, relief);
  MeasurePitchesLeft(s, relief);
  store::Cursor().CurrentSide = s.side;
  store::Cursor().PlayerSlot = s.pitcher;
}

}  // namespace zephra::manager
