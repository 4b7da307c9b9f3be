#pragma once

#include <span>
#include <string>

#include "shell/snapshot/panel_model.h"
#include "shell/snapshot/players/player_view_keys.h"
#include "store/records/players/player_record.h"

// The ranked player blocks of the right half's leader views: a table of
// the best qualified players with a row of statistics each, and a short
// list of one value. The order comes from the view keys; every value shown
// is worked out again from the player's lines of the stat set shown.
namespace zephra::shell {

// One player's lines of a stat set, both splits added.
struct PlayerLine {
  // As a batter; games, runs and stolen bases from the extra line.
  int G = 0, AB = 0, R = 0, H = 0, D = 0, T = 0, HR = 0, RBI = 0, BB = 0, K = 0, SB = 0, HBP = 0, SF = 0;
  int GrandSlams = 0;  // extra line
  // As a pitcher, and the lines of the batters he faced.
  int PitchedG = 0, GS = 0, CG = 0, Sv = 0, W = 0, L = 0, ER = 0, WP = 0, Outs = 0;
  int HitsAgainst = 0, AtBatsAgainst = 0, HomeRunsAgainst = 0, WalksAgainst = 0, StrikeoutsAgainst = 0;
};

PlayerLine LineOf(const store::PlayerRecord& p, int statSet);

double AverageOf(const PlayerLine& l);
double OnBaseOf(const PlayerLine& l);   // 0 below one chance
double SluggingOf(const PlayerLine& l);
double OpsOf(const PlayerLine& l);      // 0 without at-bats or chances
double EraOf(const PlayerLine& l);      // 0 without outs, at most 999
double OpponentAverageOf(const PlayerLine& l);

// "#.000", ERA "##0.00", innings as whole innings, a point and the outs
// beyond them ("200.2"), WHIP "#####.000" or empty without outs.
std::string RateText(double value);
std::string EraText(const PlayerLine& l);
std::string InningsText(int outs);
std::string WhipText(const PlayerLine& l);
std::string Count(int value);
std::string BlankCount(int value);  // with one leading blank

struct StatColumn {
  const char* Header;
  double Width;  // of the panel's width
  std::string (*Text)(const PlayerLine&);
};

struct LeaderTable {
  const char* Title;
  double TitleWidth;  // of the left half's width, less 14
  const char* NameLead;
  double NameWidth;
  double TeamWidth;
  std::span<const StatColumn> Columns;
  int Entries;
  bool Pitchers;  // which generic photo a leader without his own takes
};

struct LeaderList {
  const char* Caption;
  int Column;
  double (*Value)(const PlayerLine&);
  bool Always;  // every row counts, not only those with a value above 0
  std::string (*Text)(double value);
  double CaptionLess = 21;  // the caption is 0.315 of the left half less this
  bool CombinedLines = true;  // a traded player's line across both leagues shows
};

// The block's title over its column headers at (141, `top`), framed, then
// its qualified rows in `column`'s order; the first row's player gets the
// photo of slot `panel.ImageIndex`.
void DrawLeaderTable(SnapshotPanel& panel, PlayerKeyTable& keys, int column, const LeaderTable& table, int statSet,
                     double top);

// A list's caption at (`left`, `top`), framed, and its first `entries`.
void DrawLeaderList(SnapshotPanel& panel, PlayerKeyTable& keys, const LeaderList& list, int statSet, double left,
                    double top, int entries);

// The top `factor` heights below the label written last.
double BelowLast(const SnapshotPanel& panel, double factor);

}  // namespace zephra::shell
