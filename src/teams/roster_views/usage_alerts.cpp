/*
 * Compares replay usage with real usage to write the usage report, and carries out the day off and
 * pitch estimate commands. `UsageAlertLines` works out season factors player by player, because
 * the era's season length depends on the player's league and season, and `PlayerLines` turns them
 * into sentences. The two commands change the shared side and fatigue tables directly.
 * `SetTodaysEpc` stores what it is given, so the checks in `EditEpcRefusal` and `ParseEpcText`
 * have to come before it.
 */
#include "teams/roster_views/usage_alerts.h"

#include <charconv>

#include "game/state.h"
#include "store/eras_parks/era_tables.h"
#include "store/files/file_names.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "teams/roster_views/usage_counts.h"

namespace zephra::teams {

namespace {

constexpr int kDefaultSeasonGames = 162;

// `Real` is already multiplied by the season scale, while `Replay` is the plain count.
struct Usage {
  double Real = 0;
  double Replay = 0;
};

// At most one of the two is true, because the pace is tested only when the usage isn't already
// exceeded.
struct Alert {
  bool Exceeded = false;
  bool OnPace = false;
};

// Real usage must be above `exceedFloor` before passing it is reported, which keeps tiny real
// totals out. `paceExcluded` stops only the pace alert, and `mayExceed` only the exceeded one.
Alert UsageAlert(const Usage& u, double share, double exceedFloor, bool mayExceed, bool paceExcluded) {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  Alert alert;
  alert.Exceeded = (u.Real > 0 || u.Replay > 0) && rules.WarnExceededRealLife != 0 && u.Real > exceedFloor &&
                   u.Replay > u.Real && mayExceed;
  // Stays 0 unless both usages are positive, which avoids a division by 0 and can't satisfy the
  // pace test.
  const double ratio = u.Real > 0 && u.Replay > 0 ? u.Replay / u.Real : 0;
  alert.OnPace = !alert.Exceeded && !paceExcluded && OnPaceToExceed(share, ratio);
  return alert;
}

// The checks are independent, so one player may add several lines or none.
void PlayerLines(int side, int slot, const SeasonFactors& factors, std::vector<std::string>& lines) {
  const store::LoadedSides& sides = store::Sides();
  const store::PlayerRecord& p = sides.SidePlayers(side, slot);
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const std::string name = p.FirstName.Str() + " " + p.LastName.Str();
  if (rules.WarnRequiredRest != 0) {
    // The same field holds return months and rest codes: 99 to 101 is the mild warning, 102
    // upwards the strong one.
    if (p.ReturnMonth > 101) {
      lines.push_back(name + " REALLY needs a day off.");
    } else if (p.ReturnMonth > 98) {
      lines.push_back(name + " needs a day off.");
    }
  }
  if (rules.WarnCatchingStreak != 0 && sides.PlayerFatigue(side, slot) == 1) {
    lines.push_back(name + " needs a day off from catching!");
  }
  const bool pa = rules.BattingQualifierBasis == 1;
  // Scaling fits real usage to the length of the replay season: at a scale of 0.5, 500 real AB are
  // compared as 250.
  const Usage batting{factors.Scale * BattingUsage(p, 1, rules.BattingQualifierBasis),
                      static_cast<double>(BattingUsage(p, 2, rules.BattingQualifierBasis))};
  // No pace alert for players with little real batting, or for those with more than 5 real outs
  // pitched, whose batting usage would mislead.
  const bool battingExcluded = p.BattingExtra[1].G < 10 || p.SeasonBatting.AB < 50 || p.Pitching[1].Outs > 5;
  // The exceeded alert has its own pitcher test: it needs fewer than 4 real pitching games.
  const Alert bat = UsageAlert(batting, factors.Share, 30, p.Pitching[1].G < 4, battingExcluded);
  if (bat.Exceeded) lines.push_back(name + (pa ? " has exceeded his real life PA." : " has exceeded his real life AB."));
  if (bat.OnPace) {
    lines.push_back(name + (pa ? " is on pace to exceed real life PA." : " is on pace to exceed his real life AB."));
  }
  const bool bf = rules.PitchingQualifierBasis != 0;
  const Usage pitching{factors.Scale * PitchingUsage(p.Pitching[1], rules.PitchingQualifierBasis),
                       static_cast<double>(PitchingUsage(p.Pitching[2], rules.PitchingQualifierBasis))};
  // 30 outs are 10 innings; with less real work than that, or under 10 games, the pace isn't
  // judged.
  const bool pitchingExcluded = p.Pitching[1].G < 10 || p.Pitching[1].Outs < 30;
  const Alert pitch = UsageAlert(pitching, factors.Share, 20, true, pitchingExcluded);
  if (pitch.Exceeded) lines.push_back(name + (bf ? " has exceeded his real life BF." : " has exceeded his real life IP."));
  if (pitch.OnPace) {
    lines.push_back(name + (bf ? " is on pace to exceed real life BF." : " is on pace to exceed his real life IP."));
  }
}

}  // namespace

// With 81 games played, 162 in the rules and 154 in the era, the share is 0.5 and the scale 162 /
// 154, about 1.05. When the rules give no length, the era's length sets the share and the scale
// stays 1.
SeasonFactors UsageSeasonFactors(int played, int rulesGames, int eraGames) {
  // An era row without a season length counts as a full modern season, so
  // the report never divides by 0.
  const double era = eraGames > 0 ? eraGames : kDefaultSeasonGames;
  SeasonFactors factors;
  if (rulesGames != 0) {
    factors.Share = static_cast<double>(played) / rulesGames;
    factors.Scale = rulesGames / era;
  } else {
    factors.Share = played / era;
  }
  // A scale out of this range is dropped, not clamped: 162 rules games over 140 era games is about
  // 1.16 and becomes 1.
  if (factors.Scale < 0.1 || factors.Scale > 1.1) factors.Scale = 1;
  return factors;
}

bool OnPaceToExceed(double share, double ratio) {
  return (share > 0.2 && ratio > 1.5 * share) || (share > 0.4 && ratio > 1.4 * share);
}

std::vector<std::string> UsageAlertLines(int side) {
  std::vector<std::string> lines;
  const int team = store::Sides().SideTeam[side];
  // Guards each read of the team table. An unknown team gets no city and 0 games played, so its
  // share is 0 and no pace line can appear.
  const bool known = store::IsTeamNumber(team);
  lines.push_back((known ? store::Teams(team).City.Str() : std::string()) + " Usage Report");
  lines.emplace_back();
  const int played = known ? store::Teams(team).Wins + store::Teams(team).Losses : 0;
  const int rulesGames = store::League().LeagueRules.RulesSeasonGames;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    const int eraGames = store::EraRowClamped(p.League, p.Season).SeasonGames;
    PlayerLines(side, slot, UsageSeasonFactors(played, rulesGames, eraGames), lines);
  }
  return lines;
}

void WriteUsageAlertsReport(int side) {
  std::string text;
  for (const std::string& line : UsageAlertLines(side)) text += line + "\r\n";
  store::WriteFileAtomically(store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile), text);
  store::NoteReportWritten();
}

// Copies from the oldest day down, since the other direction would spread day 1 over all four.
// Counts of 95, 0, 20, 0 become 0, 95, 0, 20, and the old day 4 is lost.
void RestAllPitchersOneDay(int side) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    p.RecentPitchCounts[4] = p.RecentPitchCounts[3];
    p.RecentPitchCounts[3] = p.RecentPitchCounts[2];
    p.RecentPitchCounts[2] = p.RecentPitchCounts[1];
    p.RecentPitchCounts[1] = 0;
  }
}

std::optional<int> ParseEpcText(std::string_view text) {
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: an empty box, "95 " and "+5" are refused, as are 300 and
  // values too large for an int.
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 255) return std::nullopt;
  return value;
}

void SetTodaysEpc(int side, int slot, int pitches) {
  store::SideFatigueTables& fatigue = store::FatigueTables();
  fatigue.EstimatedPitchCount(side, slot) = pitches;
  fatigue.PitchLimitToday(side, slot) = pitches;
  fatigue.EstimatedPitchCountFlag(side, slot) = 0;
}

// The first failing check decides the message, so a missing highlight is reported ahead of any
// league or game restriction.
std::optional<RefusedCommand> EditEpcRefusal(int pickedSlot) {
  const game::GameState& g = game::Game();
  if (pickedSlot < 1 || pickedSlot > store::kRosterSlots) {
    return RefusedCommand{"You must highlight a player!", "No Player Highlighted!"};
  }
  if (store::League().LeagueRules.EditEPC == 0) {
    return RefusedCommand{"This function is not allowed by this league!", "Warning!"};
  }
  if (!g.GameInProgress) return RefusedCommand{"This function is only available when playing a game!", "Warning!"};
  if (g.IsInternetClient || g.IsInternetHost) {
    return RefusedCommand{"This function is not available when playing an internet game!", "Warning!"};
  }
  return std::nullopt;
}

}  // namespace zephra::teams
