/*
 * Decides after a play of an unattended game whether to stop for the user. DecidePause asks
 * PauseRuleHolds, which tries the rule groups in turn until one holds, and then lets the overrides
 * cancel or force the pause. The rules compare totals that already include the play with the
 * league's limits, and a limit of 0 turns its rule off. Two things carry over between calls: the
 * runs batted in last seen for each batter, and the user's requests.
 */
#include "season/rules/pause_rules.h"

#include <array>
#include <cstdlib>

#include "store/league/teams/team_numbers.h"
#include "store/stats/batting_counts.h"

namespace zephra::season {

namespace {

using game::ResultCode;

constexpr int kSeason = 2;
constexpr int kGame = 3;
// The margin must be greater than this, so a lead of 4 runs still pauses and a lead of 5 is the
// first blowout.
constexpr int kBlowoutMargin = 4;

// Batter milestone numbers of the name tables.
enum BatterMilestone {
  // Each value is the index of the first flag in a run of consecutive levels. The home run flags
  // start at 2 and cover 30, 40, 50, 60 and 70 at indexes 2 to 6, so the triples begin at 7.
  // Changing a list of levels therefore shifts which flags it reads.
  k200Hits = 0,
  k30HomeRuns = 2,
  k10Triples = 7,
  k40Doubles = 9,
  k100Rbi = 13,
  k50StolenBases = 15,
  k100Walks = 20,
  k20HomeRuns20Steals = 21,
};
// Pitcher milestone numbers.
enum PitcherMilestone { k200Strikeouts = 0, k15Wins = 3, k30Saves = 7 };

// A batter's line of one stat set, both hands summed.
store::BattingCounts Totals(const store::PlayerRecord& player, int set) {
  return store::CountsOf(player.Batting(set, 1)) + store::CountsOf(player.Batting(set, 2));
}

// Like Totals, this adds the two hands, since the record keeps strikeouts split by them.
int PitcherStrikeouts(const store::PlayerRecord& pitcher, int set) {
  return pitcher.Against(set, 1).K + pitcher.Against(set, 2).K;
}

bool IsHit(ResultCode r) {
  return r == ResultCode::Single || r == ResultCode::Double || r == ResultCode::Triple || r == ResultCode::HomeRun;
}

// Milestone `first + i` is on and `value` equals `levels[i]`.
template <std::size_t N>
bool MilestoneReached(const store::Array1<std::uint8_t, 0, 50>& flags, int first, const std::array<int, N>& levels,
                      int value) {
  // The match is exact, so a milestone holds at its own total and not beyond it. With first = 2
  // and a value of 40, the second level matches and flags[3] decides. Callers ask only after a
  // play that raises the total, or the same total would pause again on later plays.
  for (std::size_t i = 0; i < N; ++i) {
    if (value == levels[i] && flags[first + static_cast<int>(i)] != 0) return true;
  }
  return false;
}

// Guards the player lookups: sides and slots count from 1, and a slot of 0 or past the roster
// makes the rule group fail instead of reading a player.
bool ValidSlot(int side, int slot) { return side >= 1 && side <= 2 && slot >= 1 && slot <= store::kRosterSlots; }

// The play's sides: the half inning may have turned over after the play.
struct PlaySides {
  int Batting = 1;
  int Fielding = 2;
};

PlaySides SidesOfPlay(const game::GameState& g) {
  const game::GameRecords& r = g.Records;
  // The side recorded with the play is preferred, and 3 - side turns 1 into 2 and 2 into 1. The
  // current counts serve when no valid side was recorded.
  if (r.VideoBattingSide >= 1 && r.VideoBattingSide <= 2) return {r.VideoBattingSide, 3 - r.VideoBattingSide};
  return {g.Counts.BattingSide, g.Counts.FieldingSide};
}

bool StrikeoutRules(const game::GameState& g, const store::LoadedSides& sides, const store::LeagueRulesRecord& rules,
                    int fieldingSide) {
  if (g.Play.Result != ResultCode::Strikeout || !ValidSlot(fieldingSide, g.Records.VideoPitcherSlot)) return false;
  const store::PlayerRecord& pitcher = sides.SidePlayers(fieldingSide, g.Records.VideoPitcherSlot);
  // The game limit is a minimum: with a limit of 10, the 10th strikeout pauses and so does each
  // one after it. The season milestones below need the exact total and are skipped in playoff
  // games.
  if (rules.PauseGamePitcherK != 0 && PitcherStrikeouts(pitcher, kGame) >= rules.PauseGamePitcherK) return true;
  return !g.PlayoffGame && MilestoneReached(rules.PitcherMilestonePauses, k200Strikeouts, std::array{200, 300, 400},
                                            PitcherStrikeouts(pitcher, kSeason));
}

// The runs-batted-in milestones fire on the play that takes the season
// total to the milestone or past it.
bool RbiMilestone(const game::GameState& g, const store::LeagueRulesRecord& rules, int side, int slot,
                  const store::BattingCounts& game, const store::BattingCounts& season, RbiSeen& rbi) {
  std::int16_t& seen = rbi.Season(side, slot);
  // A batter not yet seen gets his total from before this game. With 101 for the season and 3 in
  // this game, before is 98, so the level of 100 is crossed now; on the next check before is 101
  // and it cannot fire again.
  const int before = seen >= 0 ? seen : season.RBI - game.RBI;
  // Stored ahead of the returns below, so the memory advances even when the play cannot pause.
  seen = static_cast<std::int16_t>(season.RBI);
  const int column = game::LineScoreColumn(g.Counts.Inning);
  // A batter who has driven in no run this inning cannot have reached a milestone on this play.
  if (g.PlayoffGame || g.BoxTables.RbiInInning(column, side)[slot] == 0) return false;
  for (int i = 0; i < 2; ++i) {
    const int level = i == 0 ? 100 : 150;
    if (rules.BatterMilestonePauses[k100Rbi + i] != 0 && before < level && season.RBI >= level) return true;
  }
  return false;
}

bool BatterRules(const game::GameState& g, const store::LoadedSides& sides, const store::LeagueRulesRecord& rules,
                 int battingSide, RbiSeen& rbi) {
  const int slot = g.Records.VideoBatterSlot;
  if (!ValidSlot(battingSide, slot)) return false;
  const store::PlayerRecord& batter = sides.SidePlayers(battingSide, slot);
  const store::BattingCounts game = Totals(batter, kGame);
  const store::BattingCounts season = Totals(batter, kSeason);
  const int seasonSteals = batter.BattingExtra[kSeason].SB;
  const bool milestones = !g.PlayoffGame;
  const auto& flags = rules.BatterMilestonePauses;
  const ResultCode r = g.Play.Result;
  // Must stay ahead of the other rules here, because an earlier return would skip the update of
  // the remembered total.
  if (RbiMilestone(g, rules, battingSide, slot, game, season, rbi)) return true;
  if (r == ResultCode::HomeRun) {
    // The bases are taken from before the play, since the home run itself clears them.
    if (rules.PauseGrandSlam == 1 && g.Play.BasesBeforePlay == game::BaseState::Loaded) return true;
    if (rules.PauseGameHR != 0 && game.HR >= rules.PauseGameHR) return true;
    if (milestones && MilestoneReached(flags, k30HomeRuns, std::array{30, 40, 50, 60, 70}, season.HR)) return true;
    for (int i = 0; i < 3; ++i) {
      const int level = 20 + 10 * i;
      // Both totals must reach the level: the 30th home run pauses when the batter has at least 30
      // steals and the flag at 21 + 1 is on.
      if (milestones && season.HR == level && seasonSteals > level - 1 && flags[k20HomeRuns20Steals + i] != 0) {
        return true;
      }
    }
  }
  if (milestones && r == ResultCode::Double &&
      MilestoneReached(flags, k40Doubles, std::array{40, 50, 60, 70}, season.Doubles)) {
    return true;
  }
  if (milestones && r == ResultCode::Triple && MilestoneReached(flags, k10Triples, std::array{10, 20}, season.Triples)) {
    return true;
  }
  if (milestones && r == ResultCode::Walk && MilestoneReached(flags, k100Walks, std::array{100}, season.BB)) return true;
  if (IsHit(r)) {
    if (rules.PauseGameHits != 0 && game.H >= rules.PauseGameHits) return true;
    if (milestones && MilestoneReached(flags, k200Hits, std::array{200, 250}, season.H)) return true;
    // Requiring exactly one hit in the game limits this to the batter's first hit, so a long
    // streak pauses once a game.
    if (rules.PauseHittingStreak != 0 && game.H == 1 &&
        batter.BattingExtra[kSeason].HitStreak >= rules.PauseHittingStreak) {
      return true;
    }
  }
  return false;
}

bool StealRules(const game::GameState& g, const store::LoadedSides& sides, const store::LeagueRulesRecord& rules,
                int battingSide) {
  const int slot = g.Play.StealRunnerSlot;
  // A slot of 0 means the play had no stealing runner to check.
  if (slot <= 0 || !ValidSlot(battingSide, slot)) return false;
  const store::PlayerRecord& runner = sides.SidePlayers(battingSide, slot);
  if (rules.PauseGameSB != 0 && runner.BattingExtra[kGame].SB >= rules.PauseGameSB) return true;
  return !g.PlayoffGame && MilestoneReached(rules.BatterMilestonePauses, k50StolenBases, std::array{50, 60, 70, 80},
                                            runner.BattingExtra[kSeason].SB);
}

bool InningRules(const game::GameState& g, const store::LeagueRulesRecord& rules) {
  const game::GameCounts& c = g.Counts;
  const int column = game::LineScoreColumn(c.Inning);
  // Reads the current counts, not the sides of the play, so after a turnover it looks at the side
  // about to bat. It holds while that side is hitless and this half inning has no run, error or
  // out.
  if (rules.PauseNoHitterInning != 0 && c.TeamHits[c.BattingSide] == 0 && c.InningRuns(c.BattingSide, column) == 0 &&
      c.InningErrors(c.FieldingSide, column) == 0 && c.Outs == 0 && c.Inning >= rules.PauseNoHitterInning) {
    return true;
  }
  const bool topOfInning = c.Outs == 0 && c.BaseSituation == game::BaseState::Empty &&
                           c.InningRuns(c.BattingSide, column) == 0 && c.BattingSide == 1;
  if (topOfInning && c.Inning >= 5) {
    // Innings 5 to 8 use entries 1 to 4, and the 9th and later share entry 5. The setting is one
    // more than the margin allowed: 1 pauses only on a tie, 3 on a lead of up to 2 runs.
    const int within = rules.PauseScoreWithin[c.Inning >= 9 ? 5 : c.Inning - 4];
    if (within != 0 && std::abs(c.TeamRuns[1] - c.TeamRuns[2]) <= within - 1) return true;
  }
  return false;
}

bool GameOverRules(const game::GameState& g, const store::LoadedSides& sides, const store::LeagueRulesRecord& rules) {
  if (!g.GameOver) return false;
  const game::GameCounts& c = g.Counts;
  const int margin = std::abs(c.TeamRuns[1] - c.TeamRuns[2]);
  if (rules.GameOverScoreWithin != 0 && margin <= rules.GameOverScoreWithin) return true;
  if (rules.PauseCGShutout == 1) {
    for (int side = 1; side <= 2; ++side) {
      // The scoreless side's opponent must have used exactly one pitcher.
      if (c.TeamRuns[side] == 0 && g.PitchersUsedCount[3 - side] == 1) return true;
    }
  }
  if (rules.PauseNoHitter == 1 && (c.TeamHits[1] == 0 || c.TeamHits[2] == 0)) return true;
  if (g.PlayoffGame) return false;
  const game::PitchersOfRecord& record = g.Record;
  if (ValidSlot(record.WinningPitcherSide, record.WinningPitcherSlot)) {
    const int wins = sides.SidePlayers(record.WinningPitcherSide, record.WinningPitcherSlot).Pitching[kSeason].W;
    if (MilestoneReached(rules.PitcherMilestonePauses, k15Wins, std::array{14, 19, 24, 29}, wins)) return true;
  }
  // The saving pitcher is looked up on the winning pitcher's side.
  if (c.SavePitcherSlot > 0 && ValidSlot(record.WinningPitcherSide, c.SavePitcherSlot)) {
    const int saves = sides.SidePlayers(record.WinningPitcherSide, c.SavePitcherSlot).Pitching[kSeason].Sv;
    if (MilestoneReached(rules.PitcherMilestonePauses, k30Saves, std::array{29, 39, 49}, saves)) return true;
  }
  return false;
}

bool EventRules(const game::GameState& g, const store::LeagueRulesRecord& rules) {
  const game::CurrentPlay& p = g.Play;
  return (rules.PauseFight == 1 && p.BenchesClearedOnPlay) || (rules.PauseInjury == 1 && p.InjuryOnPlay) ||
         (rules.PauseEjection == 1 && p.EjectionOnPlay) || (rules.PauseTriplePlay == 1 && p.GroundBall.TriplePlayMade);
}

// One flagged team among the two is enough. With neither flagged, DecidePause cancels every pause,
// even one asked for by Next.
bool PauseTeamPlays(const store::LoadedSides& sides, const store::LeagueRulesRecord& rules) {
  for (int side = 1; side <= 2; ++side) {
    const int team = sides.SideTeam[side];
    if (team >= 1 && team <= store::kMaxTeamNumber && rules.PauseTeamFlags[team] != 0) return true;
  }
  return false;
}

}  // namespace

bool PauseRuleHolds(const game::GameState& g, const store::LoadedSides& sides, const store::LeagueRulesRecord& rules,
                    RbiSeen& rbi) {
  const PlaySides play = SidesOfPlay(g);
  // The batter's rules go first: they keep the runs-batted-in memory current.
  return BatterRules(g, sides, rules, play.Batting, rbi) || StrikeoutRules(g, sides, rules, play.Fielding) ||
         StealRules(g, sides, rules, play.Batting) || InningRules(g, rules) || GameOverRules(g, sides, rules) ||
         EventRules(g, rules);
}

bool DecidePause(const game::GameState& g, const store::LoadedSides& sides, const store::LeagueRulesRecord& rules,
                 RbiSeen& rbi, PauseRequests& requests) {
  // Finishing a game still in play returns before the rules run, so the remembered totals and a
  // waiting Next request stay as they were.
  if (!g.GameOver && requests.FinishRequested) return false;
  // Evaluated before the blowout test so that the runs-batted-in memory is kept current in
  // lopsided games too.
  bool paused = PauseRuleHolds(g, sides, rules, rbi);
  if (rules.SkipPausesInBlowouts == 1 && std::abs(g.Counts.TeamRuns[1] - g.Counts.TeamRuns[2]) > kBlowoutMargin) {
    paused = false;
  }
  // Next overrides the blowout skip, but the two tests after it can still cancel the pause. The
  // request is cleared whatever the outcome.
  if (requests.NextPlayRequested) paused = true;
  requests.NextPlayRequested = false;
  if (!PauseTeamPlays(sides, rules)) paused = false;
  if (requests.FinishRequested) paused = false;
  return paused;
}

}  // namespace zephra::season
