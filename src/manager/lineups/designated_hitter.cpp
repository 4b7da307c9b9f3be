#include "game/state.h"
#include "manager/lineups/builder_context.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/state.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

int R(int n) { return store::RandomInt(n); }
double r() { return store::NextRandom(); }

bool LimitedToday(const BuilderContext& c, const store::PlayerRecord& p) {
  if (!c.outsidePlay) return false;
  const int hand = Lineups().OpposingPitcherHand;
  return (hand == 1 && p.LimitBattingVsLHP == 1) || (hand == 2 && p.LimitBattingVsRHP == 1);
}

int FieldGames(const store::PlayerRecord& p) {
  int games = 0;
  for (int position = 2; position <= 9; ++position) games += p.Fielding(position, 1).G;
  return games;
}

// A hitter on pace to pass his real-life at-bats sits (the sit flag Q).
bool SitsForPace(const BuilderContext& c, const BuilderPlayer& b) {
  if (!(c.leagueGame && !c.playoff && c.inProgress && c.decidesDefence)) return false;
  const int target = b.p->TargetAtBats;
  const double excess = b.replayAtBats - b.expectedAtBats;
  if (!(b.replayAtBats > 20 && excess >= R(5) + 10 && b.replayAtBats > 0.03 * target)) return false;
  bool Q = false;
  if (b.usage > 1 + 0.1 * r()) Q = true;
  if (b.replayAtBats > (0.1 + r()) * target && b.usage > 1.01 && Bench().BenchCountAtPosition[10] > 1) Q = true;
  if (b.usage < 1.05 &&
      (target >= R(200) + 500 || (target >= R(200) + 300 && Bench().BenchCountAtPosition[10] < 2))) {
    Q = false;
  }
  if (b.games >= R(10) + 150) Q = false;
  return Q;
}

double HitterScore(const BuilderContext& c, int slot) {
  const BuilderPlayer& b = c.players[static_cast<std::size_t>(slot)];
  const store::PlayerRecord& p = *b.p;
  const int depth = DepthAt(b, 10);
  const int G = b.games;
  double g = 10 + depth * 1000;
  if (depth >= R(2) + 4) {
    if (G >= R(5) + 145) g += 1000000;
    if (G >= R(5) + 155) g += 1000000;
  }
  if (b.noFieldingRecord && G > 99) g *= 1 + r();
  if (c.requireRest && g >= 1 && G < R(10) + 150 && c.inProgress && !c.playoff &&
      Bench().KeepAsBackupFlags(c.side, slot) != 1 && (c.outsidePlay || c.inning <= 2) &&
      b.daysInRow >= b.scaled * (0.5 + 0.3 * r())) {
    g = 1 + 0.001 * g;
  }
  int batOnly = G - FieldGames(p);
  if (batOnly > 0 && p.SeasonBatting.AB < R(10)) batOnly = 0;
  if (batOnly > 0) g += batOnly;
  if (g < 1) g = R(3);
  if (SitsForPace(c, b)) g *= 0.001;
  if (LimitedToday(c, p)) g = 0;
  if (G <= R(20) + 130 && b.utility && depth <= R(2) + 4) g *= 0.001;
  g = PinchRunnerRule(p, g);
  if (b.rest < 99) {
    if (p.SeasonBatting.AB > 100 && p.Pitching[1].G < 3) g += 1000 + p.SeasonBatting.AB;
  } else {
    g = p.SeasonBatting.AB;
  }
  return g;
}

// The last resort's score of a candidate at vacant position e (2..10).
double LastResortScore(const BuilderContext& c, int slot, int e) {
  const BuilderPlayer& b = c.players[static_cast<std::size_t>(slot)];
  const store::PlayerRecord& p = *b.p;
  const auto played = [&](int position) { return GamesAt(b, position) > 0; };
  const auto bonus = [&](bool has, int n, double& g) {
    if (has) g += n + R(3);
  };
  const int hitterDepth = DepthAt(b, 10);
  const bool pitched = p.Pitching[1].G > 0;
  double g = 100 + R(3);
  if (e <= 9) {
    g += GamesAt(b, e) * 10;
  } else {
    g += hitterDepth * 1000 + p.SeasonBatting.H * 10;
    if (hitterDepth >= R(2) + 4 && b.games >= R(15) + 140) g += 100000;
    if (pitched && hitterDepth == 0) g = 0;
  }
  if ((e == 2 || e == 4 || e == 5 || e == 6) && p.Throws.bytes[0] == 'R' && b.primary != 1) g += 1000;
  if ((e == 4 || e == 5 || e == 6) && GamesAt(b, 2) > 2) g *= 0.001;
  switch (e) {
    case 2:
      bonus(played(5), 3, g);
      bonus(played(3), 1, g);
      bonus(played(4), 0, g);
      break;
    case 3:
      bonus(played(5), 3, g);
      bonus(played(4), 1, g);
      bonus(played(6), 0, g);
      bonus(b.outfieldGames > 0, 0, g);
      break;
    case 4:
      bonus(played(6), 1003, g);
      bonus(played(5), 501, g);
      bonus(played(3), 0, g);
      break;
    case 5:
      bonus(played(4), 3, g);
      bonus(played(6), 1, g);
      bonus(played(3), 0, g);
      bonus(b.outfieldGames > 0, 0, g);
      break;
    case 6:
      bonus(played(4), 1003, g);
      bonus(played(5), 501, g);
      bonus(played(3), 0, g);
      break;
    case 10:
      if (!pitched && hitterDepth == 0) g = p.SeasonBatting.AB;
      break;
    default:
      bonus(b.outfieldGames > 0, 2000, g);
      break;
  }
  if (e != 2 && (played(4) || played(6))) g += 1000;
  if (b.primary != 1) g += 1000;
  return PinchRunnerRule(p, g);
}

}  // namespace

void ChooseDesignatedHitter(BuilderContext& c) {
  game::GameState& game = game::Game();
  if (game.Lineup.LineupSpotCount[c.side] != 10 || game.Counts.Fielders(c.side, 10) != 0) return;
  if (c.inProgress) Lineups().OpposingPitcherHand = PitcherHand(c.other);
  int choice = 0;
  double best = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const BuilderPlayer& b = c.players[static_cast<std::size_t>(slot)];
    if (!b.hitterCandidate || AtPosition(c.side, slot, 10)) continue;
    if (b.primary == 1 && DepthAt(b, 10) == 0) continue;
    const double g = HitterScore(c, slot);
    if (g >= best) {
      best = g;
      choice = slot;
    }
  }
  if (choice > 0) game.Counts.Fielders(c.side, 10) = choice;
}

void FillStillVacant(BuilderContext& c) {
  game::GameCounts& counts = game::Game().Counts;
  const int last = game::Game().Lineup.LineupSpotCount[c.side];
  for (int e = 2; e <= last && e <= game::kLineupSpots; ++e) {
    if (counts.Fielders(c.side, e) != 0) continue;
    int choice = 0;
    double best = 0;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!c.players[static_cast<std::size_t>(slot)].lastResort) continue;
      if (InBattingOrder(c.side, slot, 10) || AtPosition(c.side, slot, 10)) continue;
      const double g = LastResortScore(c, slot, e);
      if (g >= best) {
        best = g;
        choice = slot;
      }
    }
    if (choice > 0) counts.Fielders(c.side, e) = choice;
  }
}

void TradeDesignatedHitter(BuilderContext& c) {
  game::GameCounts& counts = game::Game().Counts;
  const int u = counts.Fielders(c.side, 10);
  if (!c.beforeFirstPitch || !game::Game().Lineup.UseDHThisGame || !c.computer || u <= 0) return;
  const BuilderPlayer& bu = c.players[static_cast<std::size_t>(u)];
  int chosen = 0;
  int best = 0;
  for (int p = 2; p <= 9; ++p) {
    const int x = counts.Fielders(c.side, p);
    if (x <= 0) continue;
    const BuilderPlayer& bx = c.players[static_cast<std::size_t>(x)];
    if (!(DepthAt(bu, p) >= R(2) + 3 || GamesAt(bu, p) >= R(10) + 5)) continue;
    if (!(0.9 * GamesAt(bu, p) > GamesAt(bx, p) && DepthAt(bx, p) < DepthAt(bu, p) && RangeAt(bu, p) >= RangeAt(bx, p))) {
      continue;
    }
    const int value = DepthAt(bu, p) - DepthAt(bx, p);
    if (chosen == 0 || value > best) {
      chosen = p;
      best = value;
    }
  }
  if (chosen == 0 || best <= 0) return;
  const int x = counts.Fielders(c.side, chosen);
  counts.Fielders(c.side, 10) = x;
  counts.Fielders(c.side, chosen) = u;
  const int uSpot = SpotOf(c.side, u, game::kLineupSpots);
  const int xSpot = SpotOf(c.side, x, game::kLineupSpots);
  if (uSpot > 0) counts.BattingOrderPosition(c.side, uSpot) = chosen;
  if (xSpot > 0) counts.BattingOrderPosition(c.side, xSpot) = 10;
}

}  // namespace zephra::manager
