/*
 * Lays out nine lists of single-game bests as three columns of three blocks. The performance table
 * is cleaned and saved first, then each block writes a heading and up to ten rows between a border
 * start and stop. Positions are chained through the panel: a block begins below the label that was
 * current before it, and a row's labels follow one another. The order of calls therefore decides
 * the layout.
 */
#include "shell/snapshot/games/high_player_view.h"

#include <string>

#include "platform/text_helpers.h"
#include "postgame/leaders/leader_boards.h"
#include "postgame/leaders/top_performances_cleanup.h"
#include "season/archive/played_game_box.h"
#include "shell/snapshot/slot_helpers.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/team_load/played_games_cache.h"

namespace zephra::shell {

namespace {

using store::LeaderTableEntry;

// `List` is the number of the list in the performance table, from which the entry index is worked
// out.
struct Block {
  const char* Caption;
  int List;
};

struct Column {
  double LeftOfPanel;  // a share of the panel's width; 0 for the fixed left
  // Taken off the heading's width, which is otherwise 0.325 of the news width.
  double HeadingLess;
  Block Blocks[3];
};

constexpr Column kColumns[] = {
    {0, 28, {{"Hits", 3}, {"RBI", 8}, {"Stolen Bases", 11}}},
    {0.343, 14, {{"Home Runs", 6}, {"Batting Game Score", 14}, {"Total Bases", 12}}},
    {0.67, 28, {{"Strikeouts", 25}, {"Pitching Game Score", 28}, {"Errors", 13}}},
};
constexpr double kFirstLeft = 141;
constexpr int kRowsAtMost = 10;

std::string Abbreviation(int team) {
  return store::IsTeamNumber(team) ? std::string(platform::TrimmedText(store::Teams(team).Abbreviation.Raw())) : "";
}

// An entry without a value or a month is empty, and the panel's own team filter can drop filled
// ones.
bool Shown(const SnapshotPanel& panel, const store::TopPerformancesRecord& t, int e) {
  return t.Values[e] != 0 && t.Months[e] != 0 && t.Months[e] < 32 && PanelKeeps(panel, t.TeamNumbers[e]);
}

void Row(SnapshotPanel& panel, const store::TopPerformancesRecord& t, int e, int entry) {
  const double w = panel.NewsWidth;
  const int team = t.TeamNumbers[e];
  // Remembers where the row starts, so the loop at the end can give each of its labels the same
  // link and colours.
  const int first = panel.LabelIndex + 1;
  PanelLabel& value = NewRowLabel(panel, w * 0.035);
  value.Caption = std::to_string(t.Values[e]) + " ";
  value.Alignment = LabelAlignment::Right;
  ChainedLabel(panel, w * 0.13).Caption = " " + std::string(platform::TrimmedText(t.ShortNames[e].Raw()));
  ChainedLabel(panel, w * 0.045).Caption = Abbreviation(team);
  std::string date = "     " + std::to_string(t.Months[e]) + "/" + std::to_string(t.Days[e]);
  // Keeps the last five characters, which right-aligns the dates: 4/7 becomes "  4/7", and 10/12
  // fills the width.
  date = date.substr(date.size() - 5);
  ChainedLabel(panel, w * 0.115).Caption = date + " " + Abbreviation(t.OpponentNumbers[e]);
  const std::string box = season::PlayedGameBoxName(t.GameNumbers[e]);
  // True for the list's first entry, not the first visible row. When the filter hides entry 1, the
  // row on top passes false.
  const bool colours = TakesTeamColours(team, entry == 1);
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

void DisplaySnapShotHighPlayer(SnapshotPanel& panel, int, int) {
  store::TopPerformancesRecord& table = postgame::TopPerformancesTable();
  postgame::CleanTopPerformances(table);
  postgame::WriteTopPerformancesTable();
  // A table without its mark holds nothing yet: the view shows no row of it.
  const bool valid = table.Marker == store::kTopPerformancesMarker;
  // No picture slot is taken, so the last view's photos are all hidden.
  panel.ImageIndex = 0;
  // The scores are refreshed before their count is tested below, where a league without games gets
  // a single caption and no lists.
  store::RefreshGameScores();
  const double w = panel.NewsWidth;
  if (store::League().GameScoreCount == 0) {
    CaptionLabel(panel, "No Games Played", kFirstLeft, panel.Top / 3, w * 0.325 - 14);
    return;
  }
  for (const Column& column : kColumns) {
    const double left = column.LeftOfPanel == 0 ? kFirstLeft : panel.Width * column.LeftOfPanel;
    bool firstBlock = true;
    for (const Block& block : column.Blocks) {
      // Copied before the new heading becomes the current label. With a top of 300 and a height of
      // 15 the next block starts at 318.
      const PanelLabel last = panel.Current();
      const double top = firstBlock ? panel.Top / 3 : last.Top + last.Height * 1.2;
      firstBlock = false;
      CaptionLabel(panel, block.Caption, left, top, w * 0.325 - column.HeadingLess);
      SetLeaderBorderSTART(panel);
      panel.RowCount = 0;
      panel.ScratchLeft = left;
      // Hidden entries do not use up the ten rows, so lower ranks move up in their place. A table
      // that is not valid still gets its headings and borders.
      for (int entry = 1; valid && entry <= store::kTopPerformanceRanks && panel.RowCount < kRowsAtMost; ++entry) {
        const int e = LeaderTableEntry(entry, block.List);
        if (!Shown(panel, table, e)) continue;
        ++panel.RowCount;
        Row(panel, table, e, entry);
      }
      SetLeaderBorderSTOP(panel);
    }
  }
}

}  // namespace zephra::shell
