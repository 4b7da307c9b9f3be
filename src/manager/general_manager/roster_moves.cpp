/*
 * Brings one side's active roster to a target number for each group of players. Every player is
 * first measured against his depth rank, his targets and his real season's pace; then the targets
 * are set and the limits checked. If moves are due, the marks are reset by rule, surplus players
 * are cut group by group and gaps are filled up to the limit. The measures live in `GM()` and the
 * counts in `Roster()`, which `CountRosterByGroup` has to refresh after marks change, because each
 * phase derives its number of moves from them.
 */
#include <algorithm>
#include <array>
#include <limits>

#include "game/state.h"
#include "manager/general_manager/gm_state.h"
#include "manager/general_manager/move_steps.h"
#include "manager/gm_roster_moves.h"
#include "manager/roster_counts.h"
#include "manager/state.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

double R() { return store::NextRandom(); }

// An exhibition counts as begun from the start, so its rosters are left alone while it is in
// progress.
bool PlayHasBegun() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const bool runner = c.RunnerOnBase[1] != 0 || c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0;
  return g.GameType == game::GameKind::Exhibition || g.GameUnderWay || c.Inning > 1 || c.Outs > 0 || runner ||
         c.Balls > 0 || c.Strikes > 0;
}

// Highest depth-chart rank, fielding games and the provisional primary
// position (10 with no fielding games) of one player.
int PreparePlayer(int side, int slot) {
  GMTables& gm = GM();
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
  int bestRank = 0;
  for (int position = 2; position <= 10; ++position) {
    bestRank =
        std::max({bestRank, static_cast<int>(p.DepthRank(position, 1)), static_cast<int>(p.DepthRank(position, 2))});
  }
  gm.BestDepthRank(side, slot) = bestRank;
  // Replay at-bats are kept in two parts and have to be added before they meet the target.
  const int replayAtBats = p.Batting(2, 1).AB + p.Batting(2, 2).AB;
  const bool overAtBats = p2.DeactivateOverTargetAB == 1 && p.TargetAtBats > 0 && replayAtBats > p.TargetAtBats;
  // Outs are compared with three times the innings: a target of 100 innings is passed at 301 outs.
  const bool overInnings =
      p2.DeactivateOverTargetIP == 1 && p.TargetInnings > 0 && p.Pitching[2].Outs > 3 * p.TargetInnings;
  gm.OverTargetFlag(side, slot) = overAtBats || overInnings ? 1 : 0;
  int total = 0;
  int best = 0;
  int provisional = 10;
  for (int position = 1; position <= 9; ++position) {
    const int games = p.Fielding(position, 1).G;
    total += games;
    // A tie is settled by a draw. The test for `best > 0` keeps positions without games from tying
    // at 0, so a man who never fielded stays at 10.
    if (games > best || (games == best && best > 0 && store::RandomInt(2) == 1)) {
      best = games;
      provisional = position;
    }
  }
  gm.FieldingGamesTotal(side, slot) = total;
  return provisional;
}

// The part of the schedule already played, as 81 of 162 games give 0.5. Below 10 games, or with no
// schedule length, it is 0.
double SeasonShare(const store::TeamRecord& team) {
  const int played = team.Wins + team.Losses;
  if (played < 10) return 0;
  const int league = team.League >= 1 && team.League <= 5 ? team.League : 1;
  const int games = store::EraRowClamped(league, team.Season).SeasonGames;
  return games > 0 ? static_cast<double>(played) / games : 0;
}

// How far a player may run ahead of the season's share: `n` is the fixed part and `m` is
// multiplied by a random draw.
struct Margins {
  double n = 0.1;
  double m = 0.15;
};

// Compares replay games with real ones; the 1 added to the real games avoids a division by zero. A
// pitcher with 59 real games and 36 replayed has 0.6; at a share of 0.4 and the default margins
// his bound lies between 0.5 and 0.65. Regulars and players with a heavy real workload are exempt.
bool AheadOfPace(const store::PlayerRecord& p, int bestRank, int provisional, double share) {
  if (p.Regular == 1) return false;
  double q = 0;
  Margins margins;
  if (provisional == 1) {
    const store::PitchingStatLine& real = p.Pitching[1];
    if (real.GS > 24 || real.G > 59) return false;
    q = p.Pitching[2].G / (real.G + 1.0);
    if (q < 0.15 + 0.15 * R()) return false;
    // Fewer real games bring wider margins, since a single game then moves the ratio more.
    if (real.G < store::RandomInt(25) + 30) {
      margins = real.G < store::RandomInt(20) + 15 ? Margins{0.2, 0.25} : Margins{0.15, 0.2};
    }
  } else {
    const int plate = p.SeasonBatting.AB + p.SeasonBatting.BB;
    // A high depth rank exempts him too, with the bound drawn anew for each player.
    if (plate >= 500 || bestRank > store::RandomInt(2) + 4) return false;
    q = p.BattingExtra[2].G / (p.BattingExtra[1].G + 1.0);
    if (q < 0.2 + 0.15 * R()) return false;
    if (plate < store::RandomInt(100) + 300) {
      margins = plate < store::RandomInt(100) + 150 ? Margins{0.2, 0.25} : Margins{0.15, 0.2};
    }
  }
  return q > share + margins.n + R() * margins.m;
}

int PitcherEstimate(int season, int limit) {
  double s = 0.442 + 0.071 * R();
  if (season <= 1929) {
    s -= 0.08;
  } else if (season <= 1959) {
    s -= 0.06;
  } else if (season <= 1979) {
    s -= 0.05;
  }
  const int available = Roster().AvailablePlayerCount;
  // The draw added before the cut to a whole number rounds up in proportion to the fraction: 10.3
  // becomes 11 about three times in ten.
  int estimate = static_cast<int>(store::Int(s * available + R()));
  // A short roster is measured by the limit instead, so missing players don't lower the pitchers'
  // number.
  if (available < limit) estimate = static_cast<int>(store::Int(s * limit + R()));
  // The caps hold back a large pool: 40 available players at a share of 0.45 give about 18, which
  // a limit of 25 reduces to 11 or 12.
  if (limit <= 23) return std::min(estimate, 10);
  if (limit == 24) return std::min(estimate, 11);
  if (limit == 25) return std::min(estimate, store::RandomInt(2) == 1 ? 11 : 12);
  if (limit <= 27) return std::min(estimate, 12);
  return estimate;
}

// A preference of 0 means none is set. The order matters, since the outfield and infield divide
// what pitchers and catchers leave. With a limit of 25, 11 pitchers and 2 catchers, the outfield
// gets 12 * 0.4 + 0.5 cut to 5 and the infield the other 7. Starters are part of the pitchers and
// aren't subtracted.
void SetTargets(const store::TeamRecord& team, const store::ManagerRecord& manager, int limit) {
  GMTables& gm = GM();
  const auto& pref = manager.GMRosterPreferences;
  gm.PitcherTarget = PitcherEstimate(team.Season, limit);
  if (pref[1] != 0) gm.PitcherTarget = pref[1];
  const int pitcherLimit = store::League().PitcherLimit;
  // A league limit on pitchers overrides even the manager's preference; 0 leaves the target as it
  // is.
  if (pitcherLimit > 0 && pitcherLimit < gm.PitcherTarget) gm.PitcherTarget = pitcherLimit;
  gm.StarterTarget = team.Season <= 1900 ? 3 : team.Season <= 1976 ? 4 : 5;
  if (pref[2] != 0) gm.StarterTarget = pref[2];
  gm.CatcherTarget = pref[3] != 0 ? pref[3] : 2;
  gm.OutfielderTarget =
      pref[5] != 0 ? pref[5] : static_cast<int>(store::Int((limit - gm.PitcherTarget - gm.CatcherTarget) * 0.4 + 0.5));
  gm.InfielderTarget = pref[4] != 0 ? pref[4] : limit - gm.PitcherTarget - gm.OutfielderTarget - gm.CatcherTarget;
  // The floors come last, so large preferences can't leave a group with a target of zero or less.
  gm.CatcherTarget = std::max(gm.CatcherTarget, 1);
  gm.InfielderTarget = std::max(gm.InfielderTarget, 1);
  gm.OutfielderTarget = std::max(gm.OutfielderTarget, 1);
}

// Widens the targets for large rosters: at a limit of 40, 11 pitchers become 16 and 2 catchers 3.
// A limit of 27 changes nothing.
void ScaleTargets(int limit) {
  if (limit <= 26) return;
  GMTables& gm = GM();
  for (int* target :
       {&gm.PitcherTarget, &gm.StarterTarget, &gm.CatcherTarget, &gm.InfielderTarget, &gm.OutfielderTarget}) {
    *target = static_cast<int>(store::Int(*target * static_cast<double>(limit) / 27 + 0.5));
  }
}

// A player of today's daily lineup is active.
void ActivateDailyLineup(int side, int team) {
  const game::GameState& g = game::Game();
  if (!g.GameInProgress || store::League().LeagueRules.UseDailyLineups != 1) return;
  // The month and day pick the lineup entry, so a date outside the calendar is turned away first.
  if (g.CurrentMonth < 1 || g.CurrentMonth > 12 || g.CurrentDay < 1 || g.CurrentDay > 31) return;
  for (int entry = 1; entry <= 10; ++entry) {
    const int slot =
        store::DailyLineupSlot(store::Managers(team), store::TeamLineups(team), g.CurrentMonth, g.CurrentDay, entry, 1);
    if (store::IsTeamPlayer(side, slot)) store::Sides().SidePlayers(side, slot).Inactive = 0;
  }
}

void OverUnderTest(int limit) {
  GMTables& gm = GM();
  const RosterCounts& counts = Roster();
  if (counts.AvailablePlayerCount > limit || counts.AvailablePitcherCount > store::League().PitcherLimit) {
    gm.RosterOverLimit = true;
  }
  // At a limit of 25, 19 players are too few and 20 are not.
  if (counts.AvailablePlayerCount + 5 < limit && counts.AvailablePlayerCount < 23) gm.RosterUnderLimit = true;
}

// Sets the flags that decide whether moves are made. Without a computer general manager just the
// over and under test counts; with one, a side that isn't run by the computer is left alone.
void CheckLimits(int side, bool gmAllowed, int limit) {
  GMTables& gm = GM();
  if (gm.ApplyRosterLimits || !game::Game().GameInProgress) return;
  if (!gmAllowed || store::League().LeagueRules.ComputerGMOn == 0) {
    OverUnderTest(limit);
    return;
  }
  if (game::Game().SideManagerType[side] != game::ManagerType::Computer) return;
  OverUnderTest(limit);
  const RosterCounts& counts = Roster();
  // The general manager acts sooner than the plain test: at a limit of 25, 22 players are enough
  // to force the moves.
  if (gm.RosterOverLimit || gm.RosterUnderLimit || counts.AvailablePlayerCount + 2 < limit) gm.ApplyRosterLimits = true;
  // Stands after the forcing test, so a lack of pitchers doesn't force moves here; the caller does
  // that when the roster is already full.
  if (counts.AvailablePitcherCount < gm.PitcherTarget) gm.RosterUnderLimit = true;
}

// A rested regular may sit a game now and then.
bool RandomRest(int side, int slot, const store::TeamRecord& team) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  // The chance is about one in `k`: one in 100 at the season's start, rising to one in 20 from 80
  // games on.
  const int k = std::max(100 - team.Wins - team.Losses, 20);
  const int first = store::RandomInt(k);
  const int second = store::RandomInt(5);
  const int third = store::RandomInt(3);
  // Two times in three he also needs fewer past deactivations than the second draw, which spreads
  // the rests over the roster.
  if (first != 1 || (third != 1 && p.TimesDeactivated >= second)) return false;
  if (Roster().PrimaryPosition(side, slot) == 1) {
    const store::PitchingStatLine& real = p.Pitching[1];
    return (store::RandomInt(10) == 1 || GM().PitcherTarget < Roster().AvailablePitcherCount) &&
           p.Pitching[2].G >= (0.2 + 0.3 * R()) * real.G && real.GS < store::RandomInt(5) + 25 &&
           real.G <= store::RandomInt(15) + 45;
  }
  const int replayGames = p.BattingExtra[2].G;
  return replayGames >= store::RandomInt(10) + 10 && replayGames >= (0.1 + 0.2 * R()) * p.BattingExtra[1].G &&
         GM().BestDepthRank(side, slot) <= store::RandomInt(2) + 3;
}

// Later rules override earlier ones: a depth rank of 6 activates a player, but being fringe, over
// target or ahead of pace takes him out again, and `NoComputerGMActivate` benches even a regular.
// A player no rule touches keeps his mark.
void ResetPass(int side, const store::TeamRecord& team) {
  const GMTables& gm = GM();
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot) || store::Sides().PlayerAvailability(side, slot) != 0) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    if (p.Regular == 1) {
      SetActive(side, slot, true);
    } else {
      if (gm.BestDepthRank(side, slot) >= 6) SetActive(side, slot, true);
      const bool neverPlayed = p.Pitching[1].G == 0 && p.BattingExtra[1].G == 0;
      if (neverPlayed || p.Fringe == 1 || gm.OverTargetFlag(side, slot) != 0 || gm.AheadOfPaceFlag(side, slot) != 0) {
        SetActive(side, slot, false);
      }
    }
    if (store::Sides().SidePlayers2(side, slot).NoComputerGMActivate == 1) SetActive(side, slot, false);
    if (p.Regular != 1 && RandomRest(side, slot, team)) SetActive(side, slot, false);
  }
}

// Runs `step` `times` times, surveying after each run; stops once the
// active roster reaches `limit`.
void Repeat(int times, void (*step)(), int limit = std::numeric_limits<int>::max()) {
  // `times` is fixed before the first run, and a negative number means no run. A step that finds
  // nobody still uses up one of them.
  for (int run = 0; run < times && Roster().AvailablePlayerCount < limit; ++run) {
    step();
    CountRosterByGroup();
  }
}

// `counts` refers to the live survey, so each line sees the cuts of the one before. Starters go
// first because each one cut also lowers the pitcher count: with 7 starters and 13 pitchers
// against targets of 5 and 11, two starter cuts can settle both.
void CutPhase() {
  GMTables& gm = GM();
  const RosterCounts& counts = Roster();
  gm.GMMoveMode = 0;
  Repeat(counts.StarterCount - gm.StarterTarget, PickStarterToMove);
  Repeat(counts.AvailablePitcherCount - gm.PitcherTarget, PickPitcherToCut);
  Repeat(counts.CatcherCount - gm.CatcherTarget, PickCatcherToMove);
  Repeat(counts.InfielderCount - gm.InfielderTarget, PickInfielderToMove);
  Repeat(counts.OutfielderCount - gm.OutfielderTarget, PickOutfielderToMove);
}

// The add steps never take the active roster past the limit: the groups are
// filled one after another and a starter brought in counts among the
// pitchers too, so filling every group's target could overshoot it.
void AddPhase(int limit) {
  GMTables& gm = GM();
  const RosterCounts& counts = Roster();
  gm.GMMoveMode = 1;
  Repeat(gm.StarterTarget - counts.StarterCount, PickStarterToMove, limit);
  Repeat(gm.PitcherTarget - counts.AvailablePitcherCount, PickPitcherToAdd, limit);
  Repeat(gm.CatcherTarget - counts.CatcherCount, PickCatcherToMove, limit);
  Repeat(gm.InfielderTarget - counts.InfielderCount, PickInfielderToMove, limit);
  Repeat(gm.OutfielderTarget - counts.OutfielderCount, PickOutfielderToMove, limit);
  // Fills the places still open with players of any group, once the groups have had their turn.
  Repeat(limit - counts.AvailablePlayerCount, PickPlayerToAdd, limit);
}

}  // namespace

void ComputerGMRosterMoves(int team, int side) {
  // The moves' steps read the team and side from the cursor.
  const store::TeamSideScope working(team, side);
  ComputerGMRosterMoves();
}

void ComputerGMRosterMoves() {
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  const int team = cursor.CurrentTeam;
  if (team == 0 || side < 1 || side > store::kSideCount) return;
  // Once play has begun the roster is frozen; outside a game the moves may run at any time.
  if (game::Game().GameInProgress && PlayHasBegun()) return;
  GMTables& gm = GM();
  const store::TeamRecord& teamRecord = store::Teams(team);
  const store::ManagerRecord& manager = store::Managers(team);
  const bool gmAllowed = manager.ComputerGM == 1;
  const bool gmOn = store::League().LeagueRules.ComputerGMOn != 0;
  const int limit = store::League().ActiveRosterLimit;

  // Holds the positions found by fielding games, because this call's roster survey has not run
  // yet. Index 0 stays unused, as slots count from 1.
  std::array<int, store::kRosterSlots + 1> provisional{};
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (store::IsTeamPlayer(side, slot)) provisional[slot] = PreparePlayer(side, slot);
  }
  const double share = SeasonShare(teamRecord);
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    gm.AheadOfPaceFlag(side, slot) = 0;
    if (!store::IsTeamPlayer(side, slot)) continue;
    const bool ahead =
        AheadOfPace(store::Sides().SidePlayers(side, slot), gm.BestDepthRank(side, slot), provisional[slot], share);
    gm.AheadOfPaceFlag(side, slot) = ahead ? 1 : 0;
  }
  // Taken before any mark changes, so that the end of the method can tell who was sent down.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot)
    gm.UsedBeforeMoves(side, slot) = store::Sides().UsedInGame(side, slot);
  SetTargets(teamRecord, manager, limit);
  ActivateDailyLineup(side, team);

  // Follows the daily lineup, so that its players are counted when the limits are checked.
  CountRosterByGroup();
  gm.RosterOverLimit = gm.RosterUnderLimit = false;
  CheckLimits(side, gmAllowed, limit);
  // A full roster can still be short of pitchers; forcing the moves makes room for them.
  if (gm.RosterUnderLimit && Roster().AvailablePlayerCount >= limit) gm.ApplyRosterLimits = true;
  // Without a breach or a forced run, moves need both the league setting and the manager's
  // consent.
  if (!gm.RosterOverLimit && !gm.RosterUnderLimit && !gm.ApplyRosterLimits && !(gmOn && gmAllowed)) return;
  if (gm.ApplyRosterLimits || gmAllowed) ResetPass(side, teamRecord);

  // The reset has changed marks, and the cuts are worked out from these counts.
  CountRosterByGroup();
  ScaleTargets(limit);
  CutPhase();
  AddPhase(limit);

  // Before the first decision of the season, setting up the roster doesn't count as sending anyone
  // down.
  if (teamRecord.Wins + teamRecord.Losses <= 0) return;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    // Compares just the start and the end, so a player cut and brought back in the same call isn't
    // counted.
    if (gm.UsedBeforeMoves(side, slot) == 0 && store::Sides().UsedInGame(side, slot) == 1) {
      std::uint8_t& demotions = store::Sides().SidePlayers(side, slot).TimesDeactivated;
      // Held within a byte, so a long season can't wrap the count back to 0.
      demotions = store::ClampToByte(demotions + 1);
    }
  }
}

}  // namespace zephra::manager
