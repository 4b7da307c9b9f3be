#pragma once

#include <array>
#include <string>
#include <vector>

// The card's "History" tab: the player's seasons in the current
// encyclopedia, found by name and birth year. `DisplayHistory`
// (card_display.h) fills the grids "EncGridBatting", "EncGridPitching" and
// "EncGridFielding" and the label "HistoryLabel" of `PlayerCard()`.
namespace zephra::teams {

// `EncyclopediaZlist`: which statistics of each season are shown.
enum class HistoryKind { Real = 0, Replay = 1, Playoff = 2 };

struct HistoryFieldingCounts {
  int G = 0, PO = 0, A = 0, E = 0, DP = 0, TP = 0, Great = 0;
};

// One batting-grid row as it was added: its season, team and fielding.
struct HistoryRow {
  std::string Season;
  std::string Team;
  std::array<HistoryFieldingCounts, 9> Fielding{};  // positions 1..9
  // The catcher's counts of the season.
  int PassedBalls = 0;
  int StolenBasesAllowed = 0;
  int RunnersCaughtStealing = 0;
};

// The tab's per-row tables and the sub-tabs chosen; rebuilt by each refresh
// (the tabs are kept).
struct CardHistoryState {
  std::vector<HistoryRow> Rows;  // in the order added; the last is the current season
  int RecordsFound = 0;
  int AccumulatedOuts = 0;
  int AccumulatedAtBatsAgainst = 0;
  int EncyclopediaTab = 0;  // 0 "Batting", 1 "Pitching", 2 "Fielding"
  int FieldingTab = 0;      // position - 1
};

CardHistoryState& CardHistory();

// The history kind and seasons choice as the setup record keeps them.
HistoryKind CurrentHistoryKind();
bool PreviousSeasonsOnly();

// The stat set of a kind: 1 for real history, 2 for replay and playoffs.
int HistoryStatSet(HistoryKind kind);

// The card's History tab chosen: its "Pitching" sub-tab for a player who
// faced at least as many real batters as he batted, else "Batting"; then
// `DisplayHistory`.
void OpenHistoryTab();

// The fielding grid for position `FieldingTab` + 1, from the per-row tables.
void DisplayHistoryFielding();

// The list handlers of the tab: each stores the choice, saves the setup
// record and refreshes.
void EncyclopediaListClick(int index);
void EncyclopediaZlistClick(int index);
void HistorySeasonsClick(int index);
void FieldingHistoryTabClick(int index);

}  // namespace zephra::teams
