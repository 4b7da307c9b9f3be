/*
 * Finishes the players of a rolled league and lists its rookies. LastPassPlayer changes one record
 * in place: season and age move on first, because the error limit that follows looks up the era by
 * the season just set, and the games figure is then raised from fielding and plate appearances.
 * RookieReportLines changes no record; it selects by the "R" tag that LastPassPlayer sets, so the
 * report belongs after that pass.
 */
#include "teams/legacy/legacy_last_pass.h"

#include <algorithm>

#include "store/eras_parks/era_tables.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "teams/legacy/legacy_draws.h"
#include "teams/legacy/legacy_fields.h"
#include "teams/legacy/legacy_text.h"

namespace zephra::teams {

namespace {

constexpr int kMostListedTime = 1000;
constexpr int kReportColumn = 30;  // the playing time starts at this column

// The era row the error limits are measured against.
constexpr int kErrorBaseSeason = 2025;

bool IsRookie(const std::string& tag) { return tag == "R-R" || tag == "R-F" || tag == "R"; }

// A position without games ends with no errors, and one with a single error is left alone by the
// era limit.
void HoldErrors(store::PlayerRecord& p) {
  const double base = store::EraTable(1, kErrorBaseSeason).ErrorRate;
  for (int pos = 1; pos <= 9; ++pos) {
    store::FieldingStatLine& f = p.Fielding(pos, 1);
    if (f.E > f.G) f.E = f.G;
    // An era table without its base row gives no limit.
    if (f.E <= 1 || base <= 0) continue;
    const double ratio = legacy::EraRow(p.Season).ErrorRate / base;
    const bool wide = pos == 1 || pos == 4 || pos == 5 || pos == 6;
    // With an era rate twice the base row's, the limit is 0.4 errors a game at positions 1, 4, 5
    // and 6: 50 errors in 100 games pass 40 and become 41.
    const double limit = ratio * (wide ? 0.2 : 0.08);
    if (f.E > limit * f.G) legacy::Store(f.E, legacy::Nearest(f.G * limit + 1));
  }
}

int BatterTime(const store::PlayerRecord& p) {
  const store::BattingStatLine& b = p.SeasonBatting;
  return b.AB + b.BB + b.HBP + b.SH + b.SF;
}

}  // namespace

void LastPassPlayer(store::PlayerRecord& p) {
  bool aged = true;
  if (p.Team == store::kFreeAgentTeam) {
    p.OriginalTeamMarker = 99;
    // These rookies keep their age and season, since they join the league in the very season it is
    // rolled to.
    if (IsRookie(legacy::RookieTag(p))) {
      p.OriginalTeam.Set("R");
      aged = false;
    }
  }
  if (aged) {
    ++p.Season;
    legacy::Store(p.Age, p.Age + 1);
  }
  HoldErrors(p);
  const int primary = legacy::LegacyPrimaryPosition(p);
  store::BattingExtraLine& x = p.BattingExtra[1];
  if (x.G < p.Fielding(primary, 1).G) x.G = p.Fielding(primary, 1).G;
  const int pa = p.SeasonBatting.AB + p.SeasonBatting.BB;
  // The 0.1 keeps zero games from dividing by zero. For a non-pitcher, 600 appearances in 100
  // games is over 5 a game, so he gets 600 / 4 = 150 games.
  if (primary != 1 && pa / (x.G + 0.1) > 5) legacy::Store(x.G, legacy::Nearest(pa / 4.0));
  p.AvailableFromMonth = 1;
  p.AvailableFromDay = 1;
  p.AvailableToMonth = 12;
  p.AvailableToDay = 31;
  for (int period = 1; period <= 5; ++period) {
    p.InactiveFromMonth[period] = 0;
    p.InactiveFromDay[period] = 0;
    p.InactiveToMonth[period] = 0;
    p.InactiveToDay[period] = 0;
  }
  p.ReturnMonth = 0;
  p.ReturnDay = 0;
}

std::string LegacyInningsText(int outs) { return std::to_string(outs / 3) + "." + std::to_string(outs % 3); }

std::vector<std::string> RookieReportLines(std::span<const store::PlayerRecord> players) {
  std::vector<std::string> lines{legacy::ReportHeading("Rookies"), ""};
  struct Listed {
    int group;
    int time;
    const store::PlayerRecord* player;
  };
  std::vector<Listed> rookies;
  for (const store::PlayerRecord& p : players) {
    if (p.Team != store::kFreeAgentTeam || legacy::RookieTag(p) != "R") continue;
    const int group = legacy::LegacyPrimaryPosition(p, 10);
    // Pitchers are measured in outs and the others in plate appearances, so the cap of 1000 means
    // 333.1 innings for a pitcher.
    const int time = group == 1 ? p.Pitching[1].Outs : BatterTime(p);
    if (time < 0 || time > kMostListedTime) continue;
    rookies.push_back({group, time, &p});
  }
  // Falling playing time, player-number order on ties.
  std::ranges::stable_sort(rookies, [](const Listed& a, const Listed& b) { return a.time > b.time; });
  for (int group = 1; group <= 10; ++group) {
    if (group > 1) lines.emplace_back();
    for (const Listed& r : rookies) {
      if (r.group != group) continue;
      const store::PlayerRecord& p = *r.player;
      std::string line = legacy::RightAligned(legacy::PositionAbbreviation(group), 2) + " " + p.LastName.Str() +
                         "," + p.FirstName.Str();
      if (group >= 2 && group <= 9) line += " (" + std::to_string(p.Range[group]) + ")";
      // Short names are padded to 29 characters; longer ones stay whole and push the figures to
      // the right.
      if (line.size() < kReportColumn - 1) line.resize(kReportColumn - 1, ' ');
      if (group == 1) {
        line += " IP: " + legacy::RightAligned(LegacyInningsText(r.time), 6) + " ";
      } else {
        line += " PA: " + legacy::RightAligned(std::to_string(r.time), 4) + " ";
      }
      lines.push_back(line);
    }
  }
  return lines;
}

}  // namespace zephra::teams
