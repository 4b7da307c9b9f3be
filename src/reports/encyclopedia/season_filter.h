#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/records/players/player_record.h"

// The encyclopedia window's filter: the texts of its boxes and the choices
// of its lists, and the test of one player season against them.
namespace zephra::reports {

// `ReportList` by index.
enum class EncReport { Batting, Pitching, Fielding, OffensiveRatings, PitchingRatings, DefensiveRatings, Team };

inline constexpr int kRealStatistics = 0;
inline constexpr int kReplayStatistics = 1;
inline constexpr int kPlayoffStatistics = 2;

struct EncyclopediaBoxes {
  std::string FirstText, LastText;
  std::array<std::string, 6> AbbrevText;  // AbbrevText(1) .. AbbrevText(6)
  std::string FirstYearText, LastYearText;
  bool ComboSearch = false;
  int Position = 0;  // `PositionList` index: 0 "All", 1..9 the positions
  std::string FldGText, FldEText;
  std::string ABText, Rtext, Htext, DText, TText, HRText, RBItext, SBtext, AvgText;
  std::string Gtext, IPText, WINText, LOSSText, SAVEText, CGtext, KText, BBtext, ERAText;
  EncReport Report = EncReport::Batting;
  int Statistics = kReplayStatistics;  // `Zlist` index; -1 when none is chosen
};

// The stat set a search reads: the statistics index + 1, at most 2 (the
// playoff copies keep their playoff lines in stat set 2).
int SearchStatSet(int statistics);

// The figures of a season the filter and the layouts count, in the stat set.
struct SeasonFigures {
  int AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, BB = 0, K = 0, HBP = 0, SH = 0, SF = 0, IBB = 0;
  int AgainstAB = 0, AgainstH = 0, AgainstDoubles = 0, AgainstTriples = 0, AgainstHR = 0, AgainstBB = 0,
      AgainstK = 0, AgainstHBP = 0, AgainstSH = 0, AgainstSF = 0, AgainstIBB = 0;
};
SeasonFigures FiguresOf(const store::PlayerRecord& p, int statSet);

// Which minimum a search raises when it finds too many rows.
enum class RaisedMinimum { None, AtBats, Innings };
RaisedMinimum RaisedMinimumOf(EncReport report);

// Whether the season passes the filter, tested in order and stopped at the
// first failure. The old team number is taken first (in memory only); the
// Avg and Fld G boxes are rewritten when a season reaches their tests. With
// `skipRaised`, the minimum a search raises is left out, so the caller can
// count the seasons of every raised value in one pass.
bool PassesSeasonFilter(store::PlayerRecord& p, EncyclopediaBoxes& boxes, bool skipRaised = false);

// The figure the raised minimum is compared with: at-bats, or innings.
double RaisedFigure(const store::PlayerRecord& p, RaisedMinimum raised, int statSet);

// The box tests every encyclopedia filter shares: a blank box; a name that
// begins with the box's trimmed text, ignoring case; a minimum box above 0
// that the figure falls short of; the six abbreviation boxes, of which a
// non-blank one must hold the code when any is filled.
bool BoxBlank(const std::string& box);
bool BeginsWithBox(std::string_view name, const std::string& box);
bool BelowMinimum(const std::string& box, double figure);
bool AbbreviationPasses(std::string_view code, const std::array<std::string, 6>& boxes);
// An average box above 1 is read as thousandths: "300" becomes ".300".
void NormaliseAverageBox(std::string& box);

// Records the filter skips before any box is read: no last name, no team
// or a free agent.
bool IsListableSeason(store::PlayerRecord& p);

}  // namespace zephra::reports
