/*
 * Turns the roster loaded in side 1 into text lines for its injured players and joins the teams'
 * lists under a total. The team load is kept out of the line builder: it asks a callback for each
 * league team's players, and the callback loads the team and then reads side 1. That order
 * matters, because all teams pass through the same side.
 */
#include "reports/league/injury_report.h"

#include "narration/state.h"
#include "narration/vocabulary/word_lists.h"
#include "reports/report_file_text.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"

namespace zephra::reports {

namespace {

// The position 1..9 with the most real-season games, the first on a tie; 0
// for a player who has not fielded.
int MainPosition(const store::PlayerRecord& p) {
  int best = 0;
  int most = 0;
  for (int position = 1; position <= 9; ++position) {
    if (p.Fielding(position, 1).G > most) {
      most = p.Fielding(position, 1).G;
      best = position;
    }
  }
  return best;
}

}  // namespace

std::vector<InjuredPlayer> InjuredOfLoadedTeam(int team) {
  std::vector<InjuredPlayer> injured;
  const store::TeamRecord& t = store::Teams(team);
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    const store::PlayerRecord2& p2 = store::Sides().SidePlayers2(1, slot);
    // The month test does double duty: a return month outside 1..12 means the player is not
    // listed, and it keeps the index ReturnMonth - 1 below within 0..11.
    if (p.Team != team || p.ReturnMonth < 1 || p.ReturnMonth > 12 || p2.Suspended != 0) continue;
    InjuredPlayer entry;
    entry.Player = p.LastName.Str() + "," + p.FirstName.Str();
    if (const int position = MainPosition(p); position != 0) {
      entry.Player += " " + std::string(narration::kPositionAbbreviations[static_cast<std::size_t>(position)]);
    }
    entry.Player += " (" + t.Abbreviation.Str() + ")";
    entry.Return = std::string(narration::kMonthAbbreviations[static_cast<std::size_t>(p.ReturnMonth - 1)]) + " " +
                   std::to_string(p.ReturnDay);
    // Fills the date to nine characters so the injury names line up: "Apr 5" gets four blanks. The
    // max means longer text is kept whole.
    entry.Return.resize(std::max<std::size_t>(entry.Return.size(), 9), ' ');
    if (p2.InjuryType != 0) entry.Return += "(" + narration::Names().InjuryTypeNames[p2.InjuryType] + ")";
    injured.push_back(std::move(entry));
  }
  return injured;
}

std::vector<std::string> InjuryReportLines(const std::function<std::vector<InjuredPlayer>(int)>& injuredOf) {
  std::vector<InjuredPlayer> injured;
  int teams = 0;
  for (int team : store::kTeamNumbers) {
    const store::TeamRecord& t = store::Teams(team);
    if (t.InLeague != 0) ++teams;
    if (t.InLeague != 1) continue;
    const std::vector<InjuredPlayer> ofTeam = injuredOf(team);
    injured.insert(injured.end(), ofTeam.begin(), ofTeam.end());
  }
  std::vector<std::string> lines{"League Injury Report", ""};
  std::string total = "Total: " + std::to_string(injured.size());
  if (teams > 0) {
    // The cast keeps the fraction: 45 injured on 30 teams gives 1.5, where integer division would
    // give 1.
    total += " " + store::FormatNumber(static_cast<double>(injured.size()) / teams, "#0.0") + "/Team";
    lines.push_back(total);
    lines.emplace_back();
  } else {
    lines.push_back(total);
  }
  for (const InjuredPlayer& entry : injured) {
    std::string line = entry.Player;
    // A name entry longer than 32 characters is not cut; it pushes its return date to the right.
    line.resize(std::max<std::size_t>(line.size(), 32), ' ');
    lines.push_back(line + entry.Return);
  }
  return lines;
}

void InjuryReport(const TeamLoader& load) {
  WriteReportFile(InjuryReportLines([&load](int team) {
    load(team, 1);
    return InjuredOfLoadedTeam(team);
  }));
}

}  // namespace zephra::reports
