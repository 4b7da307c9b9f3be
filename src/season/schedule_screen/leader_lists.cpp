/*
 * Builds the ranked lists of one tab as rows of finished text. BuildLeaderLists picks the lists
 * for the tab and gives each its grid number. Player lists read ranks already worked out in the
 * leader table, while team lists are ranked here from the team records. The Batting and Pitching
 * tabs draw some categories from the display generator, so building the same tab twice can give
 * different lists.
 */
#include "season/schedule_screen/leader_lists.h"

#include <cmath>
#include <optional>
#include <set>

#include "store/basics/display_random.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"

namespace zephra::season {

namespace {

constexpr int kTeamRanks = 5;
constexpr char kMask[] = "*******************";

enum class Shown { Count, Thousandths, Era, Innings };

// The category decides how a stored integer is read; ValueText and the check for short innings
// both depend on this choice.
Shown ShownAs(int category) {
  if (category == 0 || category == 7) return Shown::Thousandths;
  if (category == 8) return Shown::Era;
  if (category == 11) return Shown::Innings;
  return Shown::Count;
}

std::string ValueText(int category, int value) {
  switch (ShownAs(category)) {
    case Shown::Thousandths:
      return store::FormatNumber(value / 1000.0, "#.000");
    case Shown::Era:
      // Stored as 10000 less a hundred times the average, so a better pitcher has the larger
      // value, as in the other categories: 9725 reads as 2.75.
      return store::FormatNumber((10000 - value) / 100.0, "##0.00");
    case Shown::Innings:
      // The value counts outs, and the integer division drops a part inning: 20 outs show as 6,
      // and 2 outs as 0.
      return std::to_string(value / 3);
    case Shown::Count:
      break;
  }
  return std::to_string(value);
}

// The drawn pitching category: 14 complete games, 15 shutouts, 11 innings
// pitched, 13 games.
int DrawPitchingCategory() {
  // The two rare categories take one value each; other draws up to 7 give 11 and higher ones 13.
  const int draw = store::DisplayRandomInt(10);
  if (draw == 1) return 14;
  if (draw == 2) return 15;
  return draw <= 7 ? 11 : 13;
}

// No value means the team has nothing to divide by yet. It is then left out of the ranking, which
// differs from having a value of 0.
std::optional<double> TeamValue(TeamListKind kind, const store::TeamRecord& t) {
  switch (kind) {
    case TeamListKind::Scoring:
      if (t.Wins + t.Losses < 1) return std::nullopt;
      return static_cast<double>(t.BattingTotals[2].R) / (t.Wins + t.Losses);
    case TeamListKind::Batting: {
      const int atBats = store::TeamBatting(t, 1, 2).AB + store::TeamBatting(t, 2, 2).AB;
      if (atBats < 1) return std::nullopt;
      return static_cast<double>(store::TeamBatting(t, 1, 2).H + store::TeamBatting(t, 2, 2).H) / atBats;
    }
    case TeamListKind::Era:
      if (t.PitchingTotals[2].Outs < 1) return std::nullopt;
      // Earned runs per 27 outs: 30 runs in 270 outs give 3.0. The 27.0 also keeps the division
      // from being an integer one.
      return t.PitchingTotals[2].ER * 27.0 / t.PitchingTotals[2].Outs;
  }
  return std::nullopt;
}

const char* TeamHeader(TeamListKind kind) {
  switch (kind) {
    case TeamListKind::Scoring:
      return "Team Scoring";
    case TeamListKind::Batting:
      return "Team Batting";
    case TeamListKind::Era:
      break;
  }
  return "Team ERA";
}

const char* TeamFormat(TeamListKind kind) {
  switch (kind) {
    case TeamListKind::Scoring:
      return "#0.0";
    case TeamListKind::Batting:
      return "#.000";
    case TeamListKind::Era:
      break;
  }
  return "###0.00";
}

const char* CategoryHeader(int category) {
  switch (category) {
    case 0: return "Batting Average";
    case 1: return "Home Runs";
    case 2: return "Runs Batted In";
    case 3: return "Stolen Bases";
    case 4: return "Doubles";
    case 5: return "Triples";
    case 6: return "Runs";
    case 7: return "OPS";
    case 8: return "ERA";
    case 9: return "Wins";
    case 10: return "Saves";
    case 11: return "Innings Pitched";
    case 12: return "Strikeouts";
    case 13: return "Games";
    case 14: return "Complete Games";
    case 15: return "Shutouts";
    default: return "";
  }
}

LeaderList Numbered(int grid, LeaderList list) {
  list.Grid = grid;
  return list;
}

}  // namespace

LeaderList PlayerLeaderList(const store::LeadersRecord& leaders, int category, int ranks, bool pitchingTab,
                            bool ticker) {
  LeaderList list{0, CategoryHeader(category), {}};
  for (int r = 1; r <= ranks; ++r) {
    const int entry = store::LeaderTableEntry(r, category);
    const int value = leaders.Values[entry];
    LeaderRow row;
    // A value of 0 or less marks a rank without a leader. Its empty row is still added, so the
    // list has `ranks` rows, and the ticker leaves that row empty.
    if (value > 0) {
      row = {leaders.Names[entry].Str(), leaders.Teams[entry].Str(), ValueText(category, value)};
      // Under one inning pitched the list shows nothing.
      if (pitchingTab && row[2] == "0") row = {};
      if (ticker) row = {kMask, kMask, kMask};
    }
    list.Rows.push_back(row);
  }
  return list;
}

// Each rank scans the teams again for the best one not yet listed, so a team appears once at most.
LeaderList TeamLeaderList(TeamListKind kind, bool ticker) {
  LeaderList list{0, TeamHeader(kind), {}};
  std::set<int> listed;
  const bool lowestFirst = kind == TeamListKind::Era;
  for (int r = 1; r <= kTeamRanks; ++r) {
    // Team 0 stands for no candidate yet. In the highest-first lists the first candidate must be
    // above 0, so a team without a run or a hit is not ranked; an ERA of 0.00 is accepted and
    // leads.
    int best = 0;
    double bestValue = 0;
    for (int t : store::kTeamNumbers) {
      const store::TeamRecord& team = store::Teams(t);
      if (team.InLeague != 1 || listed.contains(t)) continue;
      const std::optional<double> value = TeamValue(kind, team);
      if (!value) continue;
      // Ties: the two highest-first lists keep the lower team number, the
      // lowest-first list the higher one.
      const bool better = best == 0 ? (lowestFirst || *value > 0)
                                    : (lowestFirst ? *value <= bestValue : *value > bestValue);
      if (better) {
        best = t;
        bestValue = *value;
      }
    }
    LeaderRow row;
    // With fewer ranked teams than ranks, the remaining rows stay empty.
    if (best != 0) {
      listed.insert(best);
      row = {store::Teams(best).City.Str(), "", store::FormatNumber(bestValue, TeamFormat(kind))};
      if (ticker) row = {kMask, kMask, kMask};
    }
    list.Rows.push_back(row);
  }
  return list;
}

std::vector<LeaderList> BuildLeaderLists(LeaderTabKind tab, const store::LeadersRecord& leaders, bool ticker) {
  std::vector<LeaderList> lists;
  const auto player = [&](int grid, int category, int ranks, bool pitching) {
    lists.push_back(Numbered(grid, PlayerLeaderList(leaders, category, ranks, pitching, ticker)));
  };
  const auto teams = [&](int grid, TeamListKind kind) { lists.push_back(Numbered(grid, TeamLeaderList(kind, ticker))); };
  switch (tab) {
    case LeaderTabKind::Leaders:
      player(18, 0, 9, false);
      player(19, 8, 9, false);
      teams(20, TeamListKind::Batting);
      teams(21, TeamListKind::Era);
      break;
    case LeaderTabKind::Batting: {
      player(0, 0, 9, false);
      player(1, 1, 5, false);
      player(2, 2, 5, false);
      player(3, 7, 5, false);
      // The drawn number is added to 2, so a draw of 3 shows category 5, Triples.
      player(4, 2 + store::DisplayRandomInt(4), 5, false);
      teams(5, TeamListKind::Scoring);
      teams(6, TeamListKind::Batting);
      break;
    }
    case LeaderTabKind::Pitching: {
      player(8, 8, 9, true);
      player(9, 9, 5, true);
      player(10, 10, 5, true);
      player(11, 12, 5, true);
      const int seasonYear = store::Teams(1).Season;
      int drawn = 0;
      // Complete games and shutouts may be refused for later seasons. With keep 8 and year 5,
      // season 2005 draws again while 2004 keeps the category; a season before 2000 keeps it at
      // once.
      for (;;) {
        drawn = DrawPitchingCategory();
        if (drawn != 14 && drawn != 15) break;
        // Both numbers are drawn before the test, so the season does not change how many generator
        // calls one pass makes.
        const int keep = store::DisplayRandomInt(10);
        const int year = store::DisplayRandomInt(10);
        if (!(keep <= 8 && seasonYear >= 2000 + year)) break;
      }
      player(12, drawn, 5, true);
      // Starting equal makes the loop run at least once, and it repeats until the two drawn lists
      // differ. The season test is not applied to this second draw.
      int other = drawn;
      while (other == drawn) other = DrawPitchingCategory();
      player(13, other, 5, true);
      teams(14, TeamListKind::Era);
      break;
    }
  }
  return lists;
}

}  // namespace zephra::season
