#pragma once

#include <array>
#include <string>
#include <vector>

#include "postgame/box_file/box_score_record.h"

// What the box search looks for: the window's boxes, lists and check boxes
// as texts and indexes, and the tests of one side or one lineup entry of a
// played game against them.
namespace zephra::season {

// A "Team Minimums" box: entry 0 the "One Team" row, entry 1 "Both Teams".
using TeamBox = std::array<std::string, 2>;

struct BoxSearchCriteria {
  int View = 0;          // `ViewList`: 0 "Batting", 1 "Pitching", 2 "Fielding"
  bool MeetOne = false;  // `QualifierOption` 1: "ONE Or More Minimum"
  std::string FirstText, LastText;
  bool GameLogRegularCheck = true, GameLogPlayoffCheck = false;
  bool InjuryCheck = false, RainDelayCheck = false;
  bool ExcludeExtraInningsCheck = false, ExtraInningGamesCheck = false;
  // List indexes: month k + 1, day k + 1.
  int FirstMonth = 0, FirstDay = 0, LastMonth = 11, LastDay = 30;
  int MinimumGameLength = -1;  // -1: no entry chosen, no minimum
  // `TeamList` and `OpponentList`: 0 any, 1 league 1, 2 league 2, k >= 3
  // the team of `SearchTeams` entry k - 3.
  int Team = 0, Opponent = 0;
  std::vector<int> SearchTeams;
  int Position = 0;  // `PositionList`: 0 "All", else the position
  bool OldestFirst = false;  // `GameLogSortChoice` not 0

  TeamBox OneTeamRunsText, OneTeamHitsText, OneTeamHRText, OneTeamErrorText, OneTeam2bText, OneTeam3bText,
      OneTeamSBText, OneTeamKText, OneTeamBBText, OneTeamHbpText, OneTeamCSText, OneTeamSHText, OneTeamGSText,
      OneTeamTbText, OneTeamDpText, MaxRunsBothTeamsText, MaxHitsBothTeamsText;
  std::string ABText, HText, DText, TText, HRText, RText, RBIText, BBText, KText, HbpText, SBText, CStext, SHText,
      GStext, TBtext;
  std::string IPText, PITCHHText, PITCHRtext, PITCHERtext, PITCHKText, PitchBBText, PitchHbpText, WpText, BFtext,
      PitchCountText, GameScoreText;
  std::string MaxIpText, PitchHMax, PitchRMax, PitchERMax, PitchBBMax;
  std::string EText, AText, PoText, DpText, TpText, PbText, TcText, GreatText, OfAtext;
};

// The boxes of each frame, for the window's binding and for "Clear Filter".
struct TeamBoxField {
  const char* Name;
  const char* Caption;
  TeamBox BoxSearchCriteria::*Field;
};
struct BoxField {
  const char* Name;
  const char* Caption;
  std::string BoxSearchCriteria::*Field;
};
extern const std::array<TeamBoxField, 17> kTeamBoxes;
extern const std::array<BoxField, 15> kBattingBoxes;
extern const std::array<BoxField, 11> kPitchingBoxes;
extern const std::array<BoxField, 5> kPitchingMaxBoxes;
extern const std::array<BoxField, 9> kFieldingBoxes;

// Empties every criterion box ("Clear Filter" does also more).
void ClearCriterionBoxes(BoxSearchCriteria& c);
// Every criterion box is empty: the search refuses.
bool NoCriterion(const BoxSearchCriteria& c);
// A "Team Minimums" box is not empty: one line per game.
bool AnyTeamBox(const BoxSearchCriteria& c);
// A team minimum above 0 or a maximum box with text: the game is examined
// as a whole.
bool TeamConditionAsked(const BoxSearchCriteria& c);
// One of the boxes that keep a list in its search order is not empty.
bool KeepsSearchOrder(const BoxSearchCriteria& c);

// A side's values in one box: runs, hits and errors as stored, DP, and the
// totals of its 25 entries.
enum TeamStat { kRuns, kHits, kErrors, kHR, k2B, k3B, kHBP, kBB, kK, kSH, kSB, kCS, kGS, kTB, kDP, kTeamStats };
using SideValues = std::array<int, kTeamStats>;
SideValues SideTotals(const postgame::BoxScoreRecord& box, int side);

// The game score of entry `k`: 0 unless he started the game.
int GameScore(const postgame::BoxScoreRecord& box, int k);

// A criterion box read once for a search: whether it holds any text, and
// the number its text begins with.
struct Limit {
  bool Filled = false;
  double V = 0;
};
struct SearchLimits {
  bool MeetOne = false;
  int Position = 0;
  // The "Team Minimums" minimums by `TeamStat`, each row; the two maxima.
  std::array<std::array<Limit, 2>, kTeamStats> Team{};
  std::array<Limit, 2> MaxRuns{}, MaxHits{};
  // As `kBattingBoxes`, `kPitchingBoxes`, `kPitchingMaxBoxes` and
  // `kFieldingBoxes` list them.
  std::array<Limit, 15> Batting{};
  std::array<Limit, 11> Pitching{};
  std::array<Limit, 5> PitchingMax{};
  std::array<Limit, 9> Fielding{};
};
SearchLimits ReadLimits(const BoxSearchCriteria& c);

// The outcome of the tests for one entry.
enum class Qualified { Yes, NextEntry, NextSide };

// The qualification (ALL or ONE) of entry `k` of `side`, its values from
// `box`, the sides' totals from `totals`.
Qualified Qualify(const SearchLimits& c, const postgame::BoxScoreRecord& box, int side, int k,
                  const std::array<SideValues, 3>& totals);

// The game-line "Details" of the "Team Minimums" conditions `side` met,
// before the injury and rain items.
std::string TeamDetails(const SearchLimits& c, const std::array<SideValues, 3>& totals, int side,
                        const std::string& abbreviation);

}  // namespace zephra::season
