/*
 * Rates one player at one position as a single number in which bonuses add and drawbacks multiply
 * down or zero. PositionScore reads the start flags first, builds a base from DepthScore, then
 * passes the running score g through the helpers, which each take it and return the new value. A
 * score set to 0 can rise again through a later addition, so the order of the steps is part of the
 * result. The builder context and the bench tables are shared by all steps, and random draws run
 * through them, so two calls for the same player can differ.
 */
#include <array>

#include "game/state.h"
#include "manager/lineups/builder_context.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/state.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// Each call draws anew. A condition that writes R(50) twice compares against two separate numbers,
// and keeping one draw in a variable would change the odds.
int R(int n) { return store::RandomInt(n); }
double r() { return store::NextRandom(); }

int BenchAt(int position) { return Bench().BenchCountAtPosition[position]; }
int BackupAt(int position) { return Bench().QualifiedBackupCount[position]; }
bool BackupFlagged(int side, int slot, int position) { return Bench().QualifiedBackupFlags[position](side, slot) == 1; }

// The flags of a candidate at e: should start (S), held for another
// position (H) and kept at e (T).
struct StartFlags {
  bool S = false;
  bool H = false;
  bool T = false;
};

// A bonus for real games at another position; position 0 stands for any
// outfield position.
struct Versatility {
  int position;
  int bonus;
};
constexpr int kAnyOutfield = 0;
// Rows are indexed by e - 2, and a position of -1 ends a row early. A candidate for second base (e
// = 4) with games at 6 and at 3 collects 13 + 10, plus a small draw for each.
constexpr std::array<std::array<Versatility, 4>, 5> kVersatility = {{
    {{{5, 13}, {3, 11}, {4, 10}, {-1, 0}}},                      // catcher
    {{{5, 13}, {4, 11}, {6, 10}, {kAnyOutfield, 10}}},           // first base
    {{{6, 13}, {5, 11}, {3, 10}, {-1, 0}}},                      // second base
    {{{4, 13}, {6, 11}, {-1, 0}, {-1, 0}}},                      // third base
    {{{4, 13}, {-1, 0}, {-1, 0}, {-1, 0}}},                      // shortstop
}};

// `depth` is DepthAt(b, e), read once by PositionScore for every step.
StartFlags ReadStartFlags(BuilderContext& c, int slot, int e, int depth) {
  BuilderPlayer& b = c.players[static_cast<std::size_t>(slot)];
  const int gamesAtE = GamesAt(b, e);
  const int bench = BenchAt(e);
  const int top = c.topDepth[static_cast<std::size_t>(e)];
  StartFlags flags;
  bool& S = flags.S;
  const bool fewBehindHim = gamesAtE > 0 && bench < 2;
  // The tests that follow only ever set S, so one reason is enough and their order matters only
  // for the draws they use up.
  if (c.A > R(20)) S = true;
  if (fewBehindHim) S = true;
  if (c.outfieldersAnywhere && bench < 2 && e >= 7 && b.K >= 1) S = true;
  if (c.beforeFirstPitch && BackupAt(e) == 0 &&
      (fewBehindHim || (c.outfieldersAnywhere && bench < 2 && e >= 7 && b.outfieldGames > 0))) {
    S = true;
  }
  // A player half again past his real-life pace is not marked to start for
  // being rested or first on the chart either, or the usage checks below,
  // which pass over marked players, could never hold him back.
  const bool withinPace = b.usage < 1.5;
  if (withinPace && b.daysInRow == 0 && (depth == 7 || b.scaled > R(20) + 30)) S = true;
  // A run of fewer than ten days passes outright. From ten days on, the run is measured against
  // his scaled limit, with a draw that blurs the exact day.
  if (withinPace && (b.daysInRow < 10 || b.daysInRow < b.scaled * (0.7 + 0.3 * r()) || b.daysInRow < b.scaled + R(5))) {
    S = true;
  }
  // The test top > 0 keeps an empty chart from qualifying everybody, since a depth of 0 would
  // equal a top of 0. Without a ranked player at e, only the games can qualify him.
  if (withinPace && (gamesAtE >= 70 + R(50) || top > 0) && (gamesAtE >= 70 + R(50) || depth >= top) &&
      b.daysInRow < b.scaled) {
    S = true;
  }
  // The reset goes into the shared builder player, not a copy, so it outlasts this call. With
  // usage at 0 the overuse cuts in DepthScore and PositionScore cannot reach him.
  if (S) {
    b.usage = 0;
    b.usageCleared = true;
  }
  if (!c.inProgress) return flags;
  const BenchTables& tables = Bench();
  for (int m = 2; m <= 9; ++m) {
    // Holds him for a position m that has at most one qualified backup when he is such a backup
    // and has games there. Using him at e would leave m without cover.
    if (m != e && tables.QualifiedBackupCount[m] <= 1 && tables.QualifiedBackupFlags[m](c.side, slot) == 1 &&
        GamesAt(b, m) > 0) {
      flags.H = true;
    }
  }
  // Three games at e outweigh the hold, so H and T are never both set on return.
  if (gamesAtE > 2) {
    flags.T = true;
    flags.H = false;
  }
  return flags;
}

// The base is the chart rank times 1000, scaled by the square of b.P. Rank 7 with b.P at 1 gives
// 7000, and the cap of 32000 on return limits whatever the bonuses add.
double DepthScore(BuilderContext& c, int slot, int e, int depth, const StartFlags& flags) {
  const BuilderPlayer& b = c.players[static_cast<std::size_t>(slot)];
  const int gamesAtE = GamesAt(b, e);
  const int G = b.games;
  const double f = b.f;
  double D = depth * 1000 * b.P * b.P;
  // With at most one qualified backup the flagged man gets a million, far above any rank, which
  // the cap normally cuts back to 32000. Everyone else drops to a tenth.
  if (c.beforeFirstPitch && BackupAt(e) <= 1) D = BackupFlagged(c.side, slot, e) ? D + 1000000 : D * 0.1;
  if (c.A >= R(20)) D *= r();
  if (c.outsidePlay && gamesAtE > 0 && G < 50 + R(50) && G > 0) {
    // G > 0 in the condition above protects this division. At-bats and walks of 120 in 60 games
    // give 2.0, low enough to take both cuts, so a man used mostly for parts of games loses
    // ground.
    const double q = static_cast<double>(b.p->SeasonBatting.AB + b.p->SeasonBatting.BB) / G;
    if (q < 3 + r()) D *= 0.5 * r();
    if (q < 2.5 + r()) D *= 0.5 * r();
  }
  if (gamesAtE >= (25 + R(20)) * f && (c.teamGames <= 3 + R(3) || c.firstGame)) {
    if (G >= (100 + R(20)) * f) D += 1000;
    if (G >= (120 + R(20)) * f) D += 1000;
    if (depth == 7) D += 1000;
  }
  if (!flags.S && b.p->BattingExtra[2].G > 4 && G <= (150 + R(10)) * f && gamesAtE < (150 + R(12)) * f &&
      ReplayGamesAt(b, e) > 0.05 * r() * 0.1 * gamesAtE * b.P) {
    // The cuts compound: usage of 1.05 leaves 0.7 of the score, while 1.13 passes all three tests
    // and leaves 0.343.
    if (b.usage > 1.03) D *= 0.7;
    if (b.usage > 1.06) D *= 0.7;
    if (b.usage > 1.12) D *= 0.7;
  }
  return D > 32000 ? 32000 : D;
}

// The second game of a doubleheader rests the catcher of the first.
bool SecondGameOfDoubleheader(const BuilderContext& c) {
  const game::GameState& game = game::Game();
  const store::LeagueTables& league = store::League();
  const int scheduled = game.CurrentScheduleGame;
  // Schedule entries count from 1, so 0 or a number past ScheduleCount has no entry and must not
  // reach the lookup below.
  if (scheduled <= 0 || scheduled > league.ScheduleCount) return false;
  if (game.GameType == game::GameKind::Exhibition || c.playoff) return false;
  return league.Schedule[scheduled].GameOfDay == 2;
}

// Sits a player on pace to pass his real-life at-bats (the sit flag Q).
bool SitsForPace(BuilderContext& c, int slot, int e, const StartFlags& flags, double g) {
  const BuilderPlayer& b = c.players[static_cast<std::size_t>(slot)];
  const int bench = BenchAt(e);
  const int target = b.p->TargetAtBats;
  const double f = b.f;
  const int days = b.daysInRow;
  const int G = b.games;
  bool Q = false;
  if (!flags.S && days != 0 && c.beforeFirstPitch && c.teamGames >= R(5) + 5 && c.B < 5 && c.leagueGame &&
      !c.playoff && Bench().KeepAsBackupFlags(c.side, slot) != 1 && c.decidesDefence && g != 32000 && bench > 0) {
    // The part of the season done once today's game is played: 80 games played of 162 give 81 /
    // 162 = 0.5.
    const double share = (c.teamGames + 1.0) / b.eraGames;
    if (share < 1.1 && target > 1 && !flags.T && c.teamGames > R(5) + 5) {
      const double excess = b.replayAtBats - b.expectedAtBats;
      const double usage = b.usage;
      if (b.replayAtBats > 20 && b.replayAtBats > 0.03 * target && excess >= R(5) + 10 &&
          (R(2) == 1 || target < R(200) + 400)) {
        // The slighter the overuse, the more men must be on the bench: more than two at 1.01, more
        // than one at 1.05, one at 1.1. The draws also make sitting likelier as usage grows.
        if (R(10) <= 3 && usage > 1.01 && bench > 2) Q = true;
        if (R(10) <= 6 && usage > 1.05 && bench > 1) Q = true;
        if (R(10) <= 9 && usage > 1.1 && bench > 0) Q = true;
        for (const auto& [draw, over] : {std::pair{3, 1.01}, std::pair{6, 1.03}, std::pair{9, 1.05}}) {
          if (b.replayAtBats > (0.2 + r()) * target && bench > 1 && R(10) <= draw && usage > over) Q = true;
        }
        // From here on the tests only take the sit flag back, so they must follow the ones that
        // set it. The first spares a player whose usage is about the lowest among those at e.
        if (usage <= c.lowestUsage[static_cast<std::size_t>(e)] * (1 + 0.1 * r())) Q = false;
        if (usage < 1.05 && days <= R(5) + 5 &&
            (target >= R(200) + 500 || (target >= R(200) + 300 && bench < 2))) {
          Q = false;
        }
        if (days <= 3 && (target >= (R(200) + 300) * f || (target >= (R(150) + 200) * f && bench < 2))) Q = false;
        if (G >= R(5) + 150 * f && days <= R(5) + 7) Q = false;
        if (G >= R(5) + 157 * f && days <= R(10) + 20) Q = false;
      }
    }
  }
  return Q && !c.playoff;
}

// A good hitter who fields poorly is kept for the designated hitter's spot.
double SparePoorFielder(const BuilderPlayer& b, int e, int depth, double g) {
  const int hitter = DepthAt(b, 10);
  if (!game::Game().Lineup.UseDHThisGame || BenchAt(e) <= 1) return g;
  if (!(hitter >= R(2) + 5 || (hitter >= R(7) && R(10) == 1))) return g;
  if (!(depth <= R(2) + 3 && RangeAt(b, e) <= R(3) + 3)) return g;
  // Each test draws again, so the score may stay whole or shrink as far as 0.2 * 0.2 * 0.2 =
  // 0.008, which turns 100000 into 800.
  if (hitter >= R(2) + 5) g *= 0.2;
  if (depth <= R(5)) g *= 0.2;
  if (depth <= R(3)) g *= 0.2;
  return g;
}

// The catcher's streak against the most games in a row he may catch.
double CatcherStreakScore(const BuilderPlayer& b, double g) {
  double M = CatcherMaxConsecutive(b);
  if (M >= R(5) + 9 && R(4) == 1) M -= R(2);
  const int streak = b.catcherStreak;
  // The last game before the limit already counts as too many: with M at 10, a streak of 9 all but
  // wipes out the score.
  if (b.fatigue != 0 || streak >= M - 1) {
    g *= 0.00001;
  } else if (streak <= M * (0.7 + 0.25 * r())) {
    g += 100000;
  }
  if (M < R(60) + 80) {
    // Picks a random rest day at an earlier point of the streak. With M at 20 and a draw of 0.4,
    // 0.62 * 20 = 12.4 becomes 12, and only a streak of exactly 12 is cut.
    if (streak == store::Int((0.5 + 0.3 * r()) * M)) {
      g *= 0.0001;
    } else {
      g += 100000;
    }
  }
  return g;
}

bool Experienced(const BuilderContext& c, const BuilderPlayer& b, int e) {
  return GamesAt(b, e) > 0 || (c.outfieldersAnywhere && e >= 7 && b.K > 0);
}

// An experienced player passes through here twice, once from ExperienceBonus and once near the end
// of PositionScore. For a tired catcher with c.B under 30 the final 0 replaces both deductions.
double RestDeduction(const BuilderContext& c, const BuilderPlayer& b, int e, double g) {
  if (b.rest >= 99) g -= 99999;
  if (e == 2 && b.fatigue == 1 && c.inning < 5) {
    g -= 5000;
    if (c.B < 30) g = 0;
  }
  return g;
}

// Outfield positions return before the table is read, which has rows only for e from 2 to 6. A
// smaller e would index before its start.
double VersatilityBonus(const BuilderContext& c, const BuilderPlayer& b, int e, double g) {
  if (e >= 7) {
    if (b.outfieldGames > 0 || (c.outfieldersAnywhere && b.K > 0)) g += 1000 + R(3);
    return g;
  }
  for (const Versatility& v : kVersatility[static_cast<std::size_t>(e - 2)]) {
    if (v.position < 0) break;
    const bool played = v.position == kAnyOutfield ? b.outfieldGames > 0 : GamesAt(b, v.position) > 0;
    if (played) g += v.bonus + R(3);
  }
  return g;
}

// An outfielder can earn both additions, 2000 in all, for games at e and for games anywhere in the
// outfield. The second branch grants a single 1000. PositionScore does not call this for catchers.
double Familiarity(const BuilderContext& c, const BuilderPlayer& b, int e, double g) {
  if (e >= 7 && !c.outfieldersAnywhere) {
    if (GamesAt(b, e) > 0) g += 1000;
    if (b.outfieldGames > 0) g += 1000;
  } else if (e >= 7) {
    if (b.K > 0) g += 1000;
  } else if (e >= 3 && GamesAt(b, e) == 0 && GamesAt(b, 2) == 0) {
    g += 1000;
  }
  return g;
}

// The bonuses stack: a rested catcher with three games there gains 100000 + 100000 + 99999. A man
// with one game whose rest is 99 or more loses 99999 again and keeps just 1 of the first bonus.
double ExperienceBonus(const BuilderContext& c, const BuilderPlayer& b, int e, double g) {
  g += 100000;
  if (GamesAt(b, e) > 2) g += 100000;
  if (e == 2 && GamesAt(b, 2) > 1) {
    bool tired = false;
    if (c.inning < 5) {
      const double M = CatcherMaxConsecutive(b);
      tired = b.fatigue != 0 || b.catcherStreak >= M - 1 ||
              (M < R(60) + 80 && store::Int(M + 0.5 + 0.3 * r()) == b.catcherStreak);
    }
    if (!tired) g += 99999;
  }
  return RestDeduction(c, b, e, g);
}

}  // namespace

// Expects e from 2 to 9. ReadStartFlags has to run before DepthScore and SitsForPace, because it
// may clear the usage that both of them read. The call also changes shared state: that usage, and
// an unset alternate reality factor.
double PositionScore(BuilderContext& c, int slot, int e) {
  BuilderPlayer& b = c.players[static_cast<std::size_t>(slot)];
  const int depth = DepthAt(b, e);
  const StartFlags flags = ReadStartFlags(c, slot, e, depth);
  const store::PlayerRecord& p = *b.p;
  const int gamesAtE = GamesAt(b, e);
  const int G = b.games;
  const double f = b.f;
  const int catcherGames = GamesAt(b, 2);
  const double D = DepthScore(c, slot, e, depth, flags);

  // The draw is sized by D itself, so a rank of 7 improves the odds without settling the order: a
  // lower rank with a lucky draw can still come out ahead.
  double g = 100 + 100 * (D + R(static_cast<int>(store::RoundHalfEven(D))));
  if (gamesAtE > 9) g += G * b.P;
  g += gamesAtE / 3.0 * b.P;
  if (depth == 7 && c.A <= R(20) && gamesAtE >= (25 + R(20)) * f) {
    if (b.utility && depth < R(2) + 4) g *= r();
    const int gamesThere = c.outfieldersAnywhere && e >= 7 ? b.K : gamesAtE;
    if (flags.S && depth == 7 && (gamesThere >= (R(100) + R(50)) * f || b.usage < 1 + 0.05 * r())) g += 1000;
    if (flags.S || b.daysInRow < 4) g += 1000000;
  }
  if (c.firstGame && depth >= R(2) + 5 && gamesAtE >= R(20) + 100 && G >= (140 + R(10)) * f) g *= 1.2;
  if (b.named && ((e == 7 && c.visiting) || (e == 9 && !c.visiting))) g *= 3;
  // Marks the everyday man: in a season of 162 games, 0.98 * 162 = 158.76, so he needs at least
  // 159 games at e.
  if (depth == 7 && gamesAtE > 0.98 * b.eraGames) g += 99999;
  if (c.outsidePlay) {
    // DepthAt for the eight positions, the opposing hand read once.
    const int hand = DepthHand();
    for (int m = 2; m <= 9; ++m) {
      // A top rank at another position where he played most of his games rules him out here and
      // leaves him for that position.
      if (m != e && p.DepthRank(m, hand) == 7 && GamesAt(b, m) > (0.75 + 0.15 * r()) * G) g = 0;
    }
  }
  if (e <= 6 && !flags.S && gamesAtE <= R(10) * f) {
    if (ReplayGamesAt(b, e) >= (0.5 + 0.5 * r()) * gamesAtE) g *= 0.3;
    if (ReplayGamesAt(b, e) >= (1 + 0.5 * r()) * gamesAtE) g *= 0.3;
  }
  // The limit grows with the streak. With f at 1 and a streak of 5, a catcher with fewer than 150
  // games is rested, while one with 156 or more is exempt.
  if (c.outsidePlay && e == 2 && catcherGames > 0 && 156 * f > catcherGames && SecondGameOfDoubleheader(c) &&
      b.catcherStreak > 0 && (140 * f > catcherGames || catcherGames < 140 * f + 2 * b.catcherStreak)) {
    g *= 0.0001;
  }
  if (c.inning < 5 && e == 2 && b.catcherStreak > 2 && b.catcherStreak >= b.scaled * (0.4 + 0.2 * r()) &&
      b.usage >= 0.99) {
    g *= 0.001;
  }
  g = VersatilityBonus(c, b, e, g);
  if (e != 2) g = Familiarity(c, b, e, g);
  // Left-handed throwers are kept away from catcher, second, third and short unless the chart
  // ranks them there. Seasons up to 1920 are exempt.
  if ((e == 2 || e == 4 || e == 5 || e == 6) && p.Throws.bytes[0] == 'L' && depth == 0 && p.Season > 1920) g = 0;
  if (flags.H) g = 0;
  if (e == 2) {
    if (catcherGames < 3 && p.BattingExtra[2].G > 50 * f) g *= 0.5;
    // Leaves a tired catcher a small positive score instead of 0, so he can still be told apart
    // from men who were ruled out.
    if (b.fatigue == 1 && g >= 1) g = 1 + R(3);
    if (catcherGames > 4) g += 1000;
    if (catcherGames > 0 && game::Game().CurrentScheduleGame > 0 && c.inning < 6) g = CatcherStreakScore(b, g);
  }
  // Rests a man shortly before his limit when somebody can replace him. With b.scaled at 20 and a
  // draw of 3, the cut starts at 18 days in a row.
  if (!flags.S && e != 2 && c.outsidePlay && c.B < 5 && c.requireRest && BenchAt(e) > 1 && g >= 1 && c.inProgress &&
      !c.playoff && Bench().KeepAsBackupFlags(c.side, slot) != 1 && b.daysInRow >= b.scaled - R(4) + 1) {
    g *= 0.001;
  }
  if (b.rest == 0) g += 1;
  if (e == 2 && c.beforeFirstPitch && c.decidesDefence && b.fatigue == 1 && BenchAt(2) > 1) g *= 0.001;
  if (SitsForPace(c, slot, e, flags, g)) g = 0;
  if (b.rest >= 99) g = 0;
  g = SparePoorFielder(b, e, depth, g);
  const bool experienced = Experienced(c, b, e);
  if (experienced) g = ExperienceBonus(c, b, e, g);
  if (c.inProgress && BenchAt(e) < 2 && gamesAtE > 0) g += 32000;
  if (BenchAt(e) > 0 && p.Season > 1950 && store::FatigueTables().EstimatedPitchCount(c.side, slot) > 0 &&
      b.primary == 1 && RangeAt(b, e) > 0) {
    g = 0;
  }
  double& factor = store::UsageTables().AlternateRealityFactor(c.side, slot);
  // The factor is a reference into the usage tables, so an unset 0 is stored there as 1. Without
  // this the multiplication below would wipe out the score.
  if (factor == 0) factor = 1;
  if (c.altReality) g *= factor;
  // Lifts zeros and negative values to 1 before the next round of additions and cuts, some of
  // which can set 0 again.
  if (g < 1) g = 1;
  if (experienced) g += 1000 + R(3);
  if (flags.T) g += 99999;
  if (b.rest >= 99) g = g > 0 ? R(3) : 0;
  if (c.outsidePlay && ((Lineups().OpposingPitcherHand == 1 && p.LimitBattingVsLHP == 1) ||
                        (Lineups().OpposingPitcherHand == 2 && p.LimitBattingVsRHP == 1))) {
    g = 0;
  }
  if (experienced) {
    g += 100000;
    if (gamesAtE > 2 || (c.outfieldersAnywhere && e >= 7 && b.K > 0)) g += 100000;
    g = RestDeduction(c, b, e, g);
  }
  if (b.primary > 1) g += 10;
  if (gamesAtE == 0 && depth == 0) {
    g *= 0.01;
    if (b.primary == 1) g = 0;
  }
  g = PinchRunnerRule(p, g);
  // Separates marked starters from the rest: at 300000 each, the marked man ends at 310000 and the
  // other at 30000.
  g = flags.S ? g + 10000 : g * 0.1;
  if (c.beforeFirstPitch) {
    // Two rounds, one for the bench and one for qualified backups. Missing both leaves a
    // hundredth, so 30000 becomes 300, while scores under 10 are left alone.
    if (BenchAt(e) <= 1 && gamesAtE > 0) {
      g += 10000;
    } else if (g >= 10) {
      g *= 0.1;
    }
    if (BackupAt(e) <= 1 && BackupFlagged(c.side, slot, e)) {
      g += 10000;
    } else if (g >= 10) {
      g *= 0.1;
    }
  }
  if (c.inProgress && c.computer && c.subForTired) {
    const bool dueRest = b.rest >= 99 || b.daysInRow >= b.scaled || (e == 2 && b.fatigue == 1);
    if (dueRest) {
      // Men due for rest fall back to their plain game count, so they rank among themselves by
      // experience and below the others, who gain 10000 for games or a chart rank.
      g = gamesAtE;
    } else if (gamesAtE > 0 || OnEitherChart(b, e)) {
      g += 10000;
    }
  }
  return g;
}

}  // namespace zephra::manager
