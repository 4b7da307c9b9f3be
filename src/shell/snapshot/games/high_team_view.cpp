#include "shell/snapshot/games/high_team_view.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/text_helpers.h"
#include "season/archive/played_game_box.h"
#include "shell/snapshot/slot_helpers.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/team_load/played_games_cache.h"

namespace zephra::shell {

namespace {

using store::ScheduleRecord;

enum class Scope { OneTeam, BothTeams };

struct HighList {
  const char* Caption;
  int Column;  // 0..2
  Scope Of;
  int (*Value)(const ScheduleRecord& g, int side);  // side 0 for both teams
  int First, Last;  // the values tried, in order
  int MaxEntries;
};

int Side(const store::Array1<std::uint8_t, 1, 2>& values, int side) {
  return side == 0 ? values[1] + values[2] : values[side];
}

constexpr HighList kLists[] = {
    {"Runs - One Team", 0, Scope::OneTeam, [](const ScheduleRecord& g, int s) { return Side(g.Runs, s); }, 59, 1, 10},
    {"Hits - One Team", 0, Scope::OneTeam, [](const ScheduleRecord& g, int s) { return Side(g.Hits, s); }, 99, 1, 5},
    {"Home Runs - One Team", 0, Scope::OneTeam, [](const ScheduleRecord& g, int s) { return Side(g.HomeRuns, s); }, 29,
     1, 5},
    {"Errors - One Team", 0, Scope::OneTeam, [](const ScheduleRecord& g, int s) { return Side(g.Errors, s); }, 29, 1, 5},
    {"Runs - Both Teams", 1, Scope::BothTeams, [](const ScheduleRecord& g, int s) { return Side(g.Runs, s); }, 69, 1,
     10},
    {"Hits - Both Teams", 1, Scope::BothTeams, [](const ScheduleRecord& g, int s) { return Side(g.Hits, s); }, 99, 1, 5},
    {"Home Runs - Both Teams", 1, Scope::BothTeams, [](const ScheduleRecord& g, int s) { return Side(g.HomeRuns, s); },
     29, 1, 5},
    {"Errors - Both Teams", 1, Scope::BothTeams, [](const ScheduleRecord& g, int s) { return Side(g.Errors, s); }, 29, 1,
     5},
    {"Low Runs - Both Teams", 2, Scope::BothTeams, [](const ScheduleRecord& g, int s) { return Side(g.Runs, s); }, 0, 49,
     10},
    {"Low Hits - Both Teams", 2, Scope::BothTeams, [](const ScheduleRecord& g, int s) { return Side(g.Hits, s); }, 0, 49,
     5},
    {"Long Games", 2, Scope::BothTeams, [](const ScheduleRecord& g, int) { return static_cast<int>(g.InningsPlayed); },
     49, 10, 10},
};

constexpr double kColumns[] = {0.01, 0.34, 0.67};

struct Candidate {
  int Value;
  int Game;  // record number in the played games
  int Side;  // 1 visitors, 2 home; 0 both
};

// Where the value stands in the list's order of tried values; -1 outside it.
int Place(const HighList& list, int value) {
  if (list.First >= list.Last) return value <= list.First && value >= list.Last ? list.First - value : -1;
  return value >= list.First && value <= list.Last ? value - list.First : -1;
}

std::string Abbreviation(int team) { return std::string(platform::TrimmedText(store::Teams(team).Abbreviation.Raw())); }

std::string MonthDay(const ScheduleRecord& g) { return std::to_string(g.Month) + "/" + std::to_string(g.Day); }

PanelLabel& Header(SnapshotPanel& panel, const char* caption, double left, double top) {
  return CaptionLabel(panel, caption, left, top, 0.325 * panel.NewsWidth - 14);
}

void Entry(SnapshotPanel& panel, const HighList& list, const Candidate& c) {
  const store::GameScoreRecord& score = store::League().GameScores[static_cast<std::size_t>(c.Game - 1)];
  const ScheduleRecord& g = score.Game;
  const double w = panel.NewsWidth;
  const bool oneTeam = list.Of == Scope::OneTeam;
  const int first = panel.LabelIndex + 1;
  PanelLabel& value = NewRowLabel(panel, w * (oneTeam ? 0.03 : 0.025));
  value.Caption = std::to_string(c.Value);
  value.Alignment = LabelAlignment::Right;
  const int team = oneTeam ? (c.Side == 1 ? g.VisitorTeam : g.HomeTeam) : 0;
  if (oneTeam) {
    ChainedLabel(panel, w * 0.19).Caption =
        std::string(platform::TrimmedText(store::Teams(team).City.Raw())) + " ";
    char date[8];
    std::snprintf(date, sizeof date, "%5s", MonthDay(g).c_str());
    ChainedLabel(panel, w * 0.105).Caption =
        std::string(date) + " " + Abbreviation(c.Side == 1 ? g.HomeTeam : g.VisitorTeam);
  } else {
    std::string teams = Abbreviation(g.VisitorTeam) + " @ " + Abbreviation(g.HomeTeam);
    if (teams.size() > 15) teams.resize(15);
    ChainedLabel(panel, w * 0.21).Caption = teams + "   ";
    ChainedLabel(panel, w * 0.09).Caption = " " + MonthDay(g);
  }
  // The box of the played game's own number: a stored name could point elsewhere.
  const std::string box = season::PlayedGameBoxName(c.Game);
  const bool colours = oneTeam && TakesTeamColours(team, panel.RowCount == 1);
  for (int i = first; i <= panel.LabelIndex; ++i) {
    PanelLabel& label = panel.Label(i);
    label.Kind = LinkKind::BoxScore;
    label.BoxFile = box;
    label.Number = team;
    if (colours) {
      label.BackColor = store::Teams(team).HomeBackColor;
      label.ForeColor = store::Teams(team).HomeForeColor;
    }
  }
}

// Every list's rows in one pass over the games, latest first and visitors
// before home, then ordered by the place of each value in the list's range.
std::array<std::vector<Candidate>, std::size(kLists)> Candidates(const SnapshotPanel& panel) {
  std::array<std::vector<Candidate>, std::size(kLists)> found;
  const store::LeagueTables& league = store::League();
  const int count = std::min<int>(league.GameScoreCount, static_cast<int>(league.GameScores.size()));
  for (int game = count; game >= 1; --game) {
    const ScheduleRecord& g = league.GameScores[static_cast<std::size_t>(game - 1)].Game;
    if (g.Month == 0) continue;
    const bool either = PanelKeeps(panel, g.VisitorTeam) || PanelKeeps(panel, g.HomeTeam);
    for (std::size_t l = 0; l < std::size(kLists); ++l) {
      const HighList& list = kLists[l];
      if (list.Of == Scope::BothTeams) {
        const int value = list.Value(g, 0);
        if (either && Place(list, value) >= 0) found[l].push_back({value, game, 0});
        continue;
      }
      for (int side = 1; side <= 2; ++side) {
        const int value = list.Value(g, side);
        if (PanelKeeps(panel, side == 1 ? g.VisitorTeam : g.HomeTeam) && Place(list, value) >= 0) {
          found[l].push_back({value, game, side});
        }
      }
    }
  }
  for (std::size_t l = 0; l < std::size(kLists); ++l) {
    const HighList& list = kLists[l];
    std::stable_sort(found[l].begin(), found[l].end(),
                     [&](const Candidate& a, const Candidate& b) { return Place(list, a.Value) < Place(list, b.Value); });
    if (static_cast<int>(found[l].size()) > list.MaxEntries) found[l].resize(static_cast<std::size_t>(list.MaxEntries));
  }
  return found;
}

}  // namespace

void DisplaySnapShotHighTeam(SnapshotPanel& panel, int, int) {
  store::RefreshGameScores();
  // No picture slot is taken, so the last view's photos are all hidden.
  panel.ImageIndex = 0;
  if (store::League().GameScoreCount == 0) {
    Header(panel, "No Games Played", kColumns[0] * panel.Width, panel.Top);
    return;
  }
  const auto found = Candidates(panel);
  int column = -1;
  for (std::size_t l = 0; l < std::size(kLists); ++l) {
    const HighList& list = kLists[l];
    const PanelLabel last = panel.Current();
    const double left = kColumns[list.Column] * panel.Width;
    const double top = list.Column != column ? panel.Top : last.Top + 2.3 * last.Height;
    column = list.Column;
    Header(panel, list.Caption, left, top);
    SetLeaderBorderSTART(panel);
    panel.RowCount = 0;
    panel.ScratchLeft = left;
    for (const Candidate& c : found[l]) {
      ++panel.RowCount;
      Entry(panel, list, c);
    }
    SetLeaderBorderSTOP(panel);
  }
}

}  // namespace zephra::shell
