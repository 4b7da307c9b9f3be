/*
 * Refreshes the played-game scores, gathers the rows of all lists in a single call and lays the
 * lists out one after another, each placed from the last label written before it. `Entry` turns
 * one candidate into a row of chained labels, then goes back over that row to link it to a box
 * score. The panel carries the shared state: label index, row count and scratch left edge have to
 * be set before a list's rows are written.
 */
#include "shell/snapshot/games/high_team_view.h"

#include <cstdio>
#include <string>

#include "platform/text_helpers.h"
#include "season/archive/played_game_box.h"
#include "shell/snapshot/games/high_team_lists.h"
#include "shell/snapshot/slot_helpers.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/team_load/played_games_cache.h"

namespace zephra::shell {

namespace {

using store::ScheduleRecord;

constexpr double kColumns[] = {0.01, 0.34, 0.67};

std::string Abbreviation(int team) { return std::string(platform::TrimmedText(store::Teams(team).Abbreviation.Raw())); }

std::string MonthDay(const ScheduleRecord& g) { return std::to_string(g.Month) + "/" + std::to_string(g.Day); }

PanelLabel& Header(SnapshotPanel& panel, const char* caption, double left, double top) {
  return CaptionLabel(panel, caption, left, top, 0.325 * panel.NewsWidth - 14);
}

void Entry(SnapshotPanel& panel, const HighTeamList& list, const HighTeamCandidate& c) {
  // `Game` counts from 1 and the score table from 0, so game 1 is entry 0.
  const store::GameScoreRecord& score = store::League().GameScores[static_cast<std::size_t>(c.Game - 1)];
  const ScheduleRecord& g = score.Game;
  const double w = panel.NewsWidth;
  const bool oneTeam = list.Of == HighScope::OneTeam;
  // Taken before the row has any label, so the closing loop covers this row's labels and leaves
  // earlier rows alone.
  const int first = panel.LabelIndex + 1;
  PanelLabel& value = NewRowLabel(panel, w * (oneTeam ? 0.03 : 0.025));
  value.Caption = std::to_string(c.Value);
  value.Alignment = LabelAlignment::Right;
  // Stays 0 for a both-teams list: the labels then carry number 0 and no club's colours are looked
  // up.
  const int team = oneTeam ? (c.Side == 1 ? g.VisitorTeam : g.HomeTeam) : 0;
  if (oneTeam) {
    ChainedLabel(panel, w * 0.19).Caption =
        std::string(platform::TrimmedText(store::Teams(team).City.Raw())) + " ";
    // Sets the date right-aligned in five places: "4/7" gets two leading blanks, "10/12" none. The
    // buffer takes seven characters and the terminator.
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

}  // namespace

void DisplaySnapShotHighTeam(SnapshotPanel& panel, int, int) {
  store::RefreshGameScores();
  // No picture slot is taken, so the last view's photos are all hidden.
  panel.ImageIndex = 0;
  if (store::League().GameScoreCount == 0) {
    Header(panel, "No Games Played", kColumns[0] * panel.Width, panel.Top);
    return;
  }
  const auto found = HighTeamCandidates([&panel](int team) { return PanelKeeps(panel, team); },
                                        [](const HighTeamList& list) { return list.MaxEntries; });
  int column = -1;
  for (std::size_t l = 0; l < HighTeamLists().size(); ++l) {
    const HighTeamList& list = HighTeamLists()[l];
    // A copy, because writing the header below moves the panel on to another label.
    const PanelLabel last = panel.Current();
    const double left = kColumns[list.Column] * panel.Width;
    // After a label at top 200 with height 10, the next list of the same column starts at 223.
    // This relies on the lists of one column standing together in the table: a return to an
    // earlier column would start at the top again.
    const double top = list.Column != column ? panel.Top : last.Top + 2.3 * last.Height;
    column = list.Column;
    Header(panel, list.Caption, left, top);
    SetLeaderBorderSTART(panel);
    // Restarted per list, since `Entry` takes a count of 1 to mean the list's leading row.
    panel.RowCount = 0;
    panel.ScratchLeft = left;
    for (const HighTeamCandidate& c : found[l]) {
      ++panel.RowCount;
      Entry(panel, list, c);
    }
    SetLeaderBorderSTOP(panel);
  }
}

}  // namespace zephra::shell
