/*
 * Chooses a starting pitcher by scoring each active, unused player of the side and returning the
 * slot with the highest score. ChooseStartingPitcher first gathers the side's facts in Staff,
 * including how many rotation men are available, because StarterScore reads them for each
 * candidate. The score grows from real-life starts and is then moved by the bullpen spot, recent
 * pitches, the pace of starts and the date's actual lineup. The result is 0 when the team number
 * is not valid or no player qualifies.
 */
#include "manager/lineups/starter_choice.h"

#include "game/state.h"
#include "manager/lineups/lineup_facts.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// What the starter's score reads of the side, once per choice.
struct Staff {
  int side = 1;
  int team = 0;
  int rotation = 0;  // players not used in the game in the first six rotation places
  int gamesPlayed = 0;
  bool dailyLineups = false;
  bool playoff = false;
  int homePark = 0;
  int month = 0;
  int day = 0;
  int gameOfDay = 1;
};

// An empty batting spot holds 0 and counts as not on the home park, which also keeps 0 out of the
// roster lookup.
bool OnHomePark(const Staff& s, int slot) {
  return slot > 0 && store::Sides().SidePlayers(s.side, slot).HomePark == s.homePark;
}

// Whether he can start on his pitch count and the pitches of the last days.
bool Fit(const store::PlayerRecord& p, int count) {
  const store::PitchingStatLine& real = p.Pitching[1];
  const auto& y = p.RecentPitchCounts;
  const int eraGames = EraSeasonGames(p);
  // Below 50 only the recent days and the real-life games decide, and the exceptions further down
  // do not apply.
  if (count > 0 && count < 50) {
    return !((y[1] > 0 && real.G < 90) || (y[2] > 0 && real.G < 70) || (y[3] > 20 && real.G < 55));
  }
  // Starts per game of the season: 33 starts in 162 games give 33 / 163 = 0.2. It takes 49 starts
  // to pass the 0.3 used below, so the stricter rest rules spare only very heavy workloads.
  const double t = static_cast<double>(real.GS) / (eraGames + 1);
  bool fit = true;
  if (count < 100 && y[1] > 20 && real.G < 90 && t < 0.5) fit = false;
  if (count < 100 && y[2] > 20 && real.G < 70 && t < 0.3) fit = false;
  if (count < 100 && y[1] > 0 && y[2] > 0 && real.G < 70 && t < 0.3) fit = false;
  if (count < 105 && y[3] > 20 && real.G < 55 && t < 0.3) fit = false;
  if (count < 105 && y[4] > 35 && real.G < 40 && t < 0.3) fit = false;
  // Overrides the refusals above for a man who started that often, provided the last two days were
  // light, so it has to come after them.
  if (t > 0.3 && static_cast<double>(real.G) / (eraGames + 1) > 0.33 && y[1] + y[2] < 30 && (y[1] == 0 || y[2] == 0)) {
    fit = true;
  }
  if (p.Season <= 1905 && count > 100) fit = true;
  return fit;
}

int FreshnessWeight(int count) {
  static constexpr struct {
    int atLeast;
    int weight;
  } kWeights[] = {{75, 1000}, {70, 700}, {65, 500}, {60, 200}, {55, 100}, {50, 10}};
  // The rows run from the highest count down and the first match wins. A count of 72 gives 700,
  // which StarterScore multiplies by the bullpen spot, so spot 12 adds 8400.
  for (const auto& w : kWeights) {
    if (count >= w.atLeast) return w.weight;
  }
  return 0;
}

// Entries of the date's actual lineup that name him the pitcher.
int ActualStarts(const Staff& s, int slot) {
  if (s.month < 1 || s.month > 12 || s.day < 1 || s.day > 31) return 0;
  store::ManagerRecord& manager = store::Managers(s.team);
  store::TeamLineupRecord& lineups = store::TeamLineups(s.team);
  int starts = 0;
  for (int entry = 1; entry <= 10; ++entry) {
    if (store::DailyLineupSlot(manager, lineups, s.month, s.day, entry, s.gameOfDay) == slot &&
        store::DailyLineupMark(manager, lineups, s.month, s.day, entry, s.gameOfDay) == 1) {
      ++starts;
    }
  }
  return starts;
}

double StarterScore(const Staff& s, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(s.side, slot);
  const store::PitchingStatLine& real = p.Pitching[1];
  const int role = p.BullpenSpot;
  const int count = store::FatigueTables().EstimatedPitchCount(s.side, slot);
  const bool shortRest = store::FatigueTables().EstimatedPitchCountFlag(s.side, slot) == 1;
  const int seasonGames = store::UsageTables().SideSeasonGames(s.side, slot);
  const int eraGames = EraSeasonGames(p);
  const auto& y = p.RecentPitchCounts;
  // Scales real-life work to a season of 162 games, with starts counting far more than
  // appearances: 30 starts in 30 games over a season of 161 give (300 + 3) * 162 / 162 = 303.
  double score = (real.GS * 10 + real.G / 10.0) * 162 / (seasonGames + 1);
  if (count >= 50) {
    const bool fit = Fit(p, count);
    if (fit) score += role * FreshnessWeight(count);
    // Four days without a pitch lift the top of the rotation above the others. With only three
    // rotation men available the bar rises from above 10 to above 11.
    if (y[1] == 0 && y[2] == 0 && y[3] == 0 && y[4] == 0 &&
        ((s.rotation >= 4 && role > 10) || (s.rotation == 3 && role > 11))) {
      score += 50000;
    }
    if (s.rotation == 0 || (s.rotation >= 2 && s.rotation <= 5)) {
      for (int day = 1; day <= 4; ++day) {
        // Each day with pitches costs a factor of ten, so two such days leave a hundredth.
        if (y[day] > 0) score *= 0.1;
      }
    }
    // Applied after the bonuses, so an unfit man keeps only about 50 of the 50000.
    if (!fit) score *= 0.001;
  } else if (count > 0) {
    score = Fit(p, count) ? score + role * 50 : score * 0.001;
  }
  const int played = s.gamesPlayed;
  const int replayStarts = p.Pitching[2].GS;
  if (p.TargetStarts > 0 && p.TargetStarts < replayStarts && (played + 1.0) / eraGames < 1.01) score *= 0.25;
  const game::GameCounts& counts = game::Game().Counts;
  if (!s.dailyLineups && !s.playoff && played + 1 > 30 && static_cast<double>(played) / eraGames > 0.15 &&
      static_cast<double>(played) / eraGames < 1.01 && p.TargetStarts > 0 && OnHomePark(s, slot) &&
      OnHomePark(s, counts.BattingOrder(s.side, 1)) && OnHomePark(s, counts.BattingOrder(s.side, 2))) {
    // Ten starts in 40 games are 0.25 per game. Against a target of 30 in 162, about 0.185, the
    // pace is 1.35, which passes all four steps and leaves a sixteenth. The conditions above rule
    // out a division by zero.
    const double pace = (static_cast<double>(replayStarts) / played) /
                        (static_cast<double>(p.TargetStarts) / SeasonGamesOrFull(seasonGames));
    for (double over : {1.05, 1.1, 1.15, 1.2}) {
      if (pace > over) score *= 0.5;
    }
  }
  if (s.dailyLineups && !s.playoff && store::PitchesOn(store::Sides().SidePitchCounts(s.side, slot), s.month, s.day) == 0) {
    score += 10000.0 * ActualStarts(s, slot);
  }
  // Removes everything earned so far, but the small additions below still leave a positive score,
  // so a side without a rested starter still gets a choice.
  if (shortRest || (role == 0 && real.GS == 0)) score = 0;
  if (real.G > 1) score += 3;
  if (count < 50) score *= 0.0001;
  score += 3;
  if (role > 0) score += 50;
  if (!shortRest) {
    if (real.GS > 0) score += 100;
    if (role > 0) score += 1000;
  }
  return score;
}

}  // namespace

int ChooseStartingPitcher(int side) {
  const game::GameState& game = game::Game();
  Staff s;
  s.side = side;
  s.team = store::Sides().SideTeam[side];
  if (!store::IsTeamNumber(s.team)) return 0;
  s.gamesPlayed = TeamGamesPlayed(s.team);
  s.dailyLineups = store::League().LeagueRules.UseDailyLineups == 1;
  s.playoff = game.PlayoffGame;
  s.homePark = store::Teams(s.team).HomePark;
  s.month = game.CurrentMonth;
  s.day = game.CurrentDay;
  s.gameOfDay = game.ScheduleEntryMode == 2 ? 2 : 1;
  const store::LoadedSides& sides = store::Sides();
  // Must be complete before scoring starts, since the rest bonus and the cuts for recent pitches
  // depend on the total.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (store::IsTeamPlayer(side, slot) && sides.UsedInGame(side, slot) != 1 && sides.SidePlayers(side, slot).BullpenSpot > 8) {
      ++s.rotation;
    }
  }
  int choice = 0;
  double best = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot) || sides.UsedInGame(side, slot) == 1) continue;
    if (sides.SidePlayers(side, slot).Inactive != 0) continue;
    const double score = StarterScore(s, slot);
    // A strict comparison, so of two equal scores the lower slot is kept.
    if (score > best) {
      best = score;
      choice = slot;
    }
  }
  return choice;
}

}  // namespace zephra::manager
