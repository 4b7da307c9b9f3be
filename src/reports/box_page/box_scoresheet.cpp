#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/text_helpers.h"
#include "reports/box_page/box_tabs.h"
#include "reports/box_page/box_text_columns.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::reports {

using platform::Trimmed;

namespace {

constexpr double kGridLeft = 0.1;
constexpr double kGridLabelWidth = 0.13;
constexpr double kPitcherNameWidth = 0.11;
constexpr double kPitcherTimeWidth = 0.07;
constexpr int kCellsShown = 6;
constexpr int kFirstField = 22;
constexpr int kFieldWidth = 21;
constexpr int kHeadingOffset = 2;   // "Ab" stands two columns into its field
constexpr int kCellMark = 4;        // a cell is drawn when these are not all blank
constexpr int kCellLength = 18;
constexpr int kNameLength = 21;
constexpr int kShortCity = 7;       // the grid's second search
constexpr int kTableCity = 13;
constexpr int kPitcherNameLength = 15;
constexpr int kInStart = 16;
constexpr int kOutStart = 24;
constexpr int kTimeLength = 7;
constexpr int kCityColumn = 6;      // after the season in a grid's heading
constexpr std::string_view kAtBat = "Ab";
constexpr std::string_view kFirstAtBat = "Ab1";
constexpr std::string_view kTableEnd = "OUT";

std::string City(int team) {
  return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string();
}

std::string_view Prefix(std::string_view text, std::size_t length) { return text.substr(0, std::min(length, text.size())); }

// A line of `team`'s: it begins with the name, or holds it after the season.
bool MatchesTeam(std::string_view line, std::string_view team) {
  if (team.empty()) return false;
  return Trimmed(line).starts_with(team) || Cut(line, kCityColumn, static_cast<int>(team.size())) == team;
}

int FieldStart(int k) { return kFirstField + kFieldWidth * (k - 1); }

// The first grid heading of `team` from line `from`, by its whole name and
// then by its first characters; 0 when none.
int GridStart(const BoxPage& page, std::string_view team, int from) {
  for (const std::string_view name : {team, Prefix(team, kShortCity)}) {
    for (int i = from; i <= page.LineCount(); ++i) {
      const std::string& line = page.Line(i);
      if (Cut(line, FieldStart(1) + kHeadingOffset, 3) == kFirstAtBat && MatchesTeam(line, name)) return i;
    }
  }
  return 0;
}

// The at-bat number after "Ab" at `column`; 0 when none.
int AtBatNumber(std::string_view line, int column) {
  int number = 0;
  for (const char c : CutFrom(line, column + 2)) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) break;
    number = number * 10 + (c - '0');
  }
  return number;
}

BoxLabel& GridLabel(BoxPage& page, int k, std::string caption) {
  BoxLabel& label = IncrementBoxLabelCt(page);
  label.Caption = std::move(caption);
  label.Alignment = BoxAlignment::Left;
  label.Left = kGridLeft * page.Width + k * (kGridLabelWidth * page.Width + page.BoxColumnGap);
  label.Top = page.ScratchTop;
  label.Width = kGridLabelWidth * page.Width;
  return label;
}

void DrawGridLine(BoxPage& page, std::string_view line, const std::string& team) {
  const int side = page.CurrentSide;
  if (MatchesTeam(line, team) || Trimmed(line).starts_with(kAtBat)) {
    // Each later group of at-bats starts half a row lower.
    if (AtBatNumber(line, FieldStart(1) + kHeadingOffset) != 1) page.ScratchTop += page.BoxRowStep / 2;
    GridLabel(page, 0, " " + team);
    SetBoxHighlightColors(page);
    for (int k = 1; k <= kCellsShown; ++k) {
      const int s = FieldStart(k) + kHeadingOffset;
      if (Cut(line, s, 2) != kAtBat) continue;
      GridLabel(page, k, "     " + std::string(kAtBat) + std::to_string(AtBatNumber(line, s)));
      SetBoxHighlightColors(page);
    }
  } else if (!Trimmed(line).empty()) {
    GridLabel(page, 0, " " + std::string(Cut(line, 1, kNameLength)));
    SetBoxHighlightColors(page);
    for (int k = 1; k <= kCellsShown; ++k) {
      if (Trimmed(Cut(line, FieldStart(k), kCellMark)).empty()) continue;
      std::string caption = " " + std::string(Cut(line, FieldStart(k), kCellLength));
      const std::string_view shown = Trimmed(caption);
      if (shown.size() < 2 || shown[1] != '>') caption = "  " + caption;
      GridLabel(page, k, std::move(caption));
    }
  }
  page.CurrentSide = side;
}

// The heading line of the pitchers' table of `side`: the last line that
// begins with its city and ends with "OUT". Teams of one city share those
// lines; the visitors' table is then the one before the last.
int PitcherTableLine(const BoxPage& page, int side) {
  const std::string name(Prefix(City(page.SideTeam[side]), kTableCity));
  const std::string other(Prefix(City(page.SideTeam[3 - side]), kTableCity));
  std::vector<int> found;
  for (int i = 1; i <= page.LineCount(); ++i) {
    const std::string_view text = Trimmed(page.Line(i));
    if (text.starts_with(name) && text.ends_with(kTableEnd)) found.push_back(i);
  }
  if (found.empty()) return 0;
  if (side == 1 && name == other && found.size() >= 2) return found[found.size() - 2];
  return found.back();
}

// False when the side has no table, which ends the tab.
bool DrawPitcherTable(BoxPage& page, int side) {
  page.CurrentSide = side;
  const int heading = PitcherTableLine(page, side);
  if (heading == 0) return false;
  page.ScratchTop += page.BoxRowStep / 2;
  for (int i = heading; i <= page.LineCount() && !Trimmed(page.Line(i)).empty(); ++i) {
    const std::string& line = page.Line(i);
    const bool first = i == heading;
    const std::string name = first ? City(page.SideTeam[side]) : std::string(Cut(line, 1, kPitcherNameLength));
    TeamRowStart(page, side, " " + name, kGridLeft * page.Width, kPitcherNameWidth * page.Width);
    for (const int start : {kInStart, kOutStart}) {
      BoxLabel& time = NextInRow(page, kPitcherTimeWidth * page.Width);
      time.Alignment = BoxAlignment::Left;
      if (first) {
        time.Caption = start == kInStart ? " IN" : " OUT";
        SetBoxHighlightColors(page);
      } else {
        time.Caption = " " + std::string(Trimmed(Cut(line, start, kTimeLength)));
      }
    }
    page.ScratchTop += page.BoxRowStep;
  }
  return true;
}

}  // namespace

void DisplayBoxScoreSheet(BoxPage& page) {
  const int side = std::clamp(page.CurrentSide, 1, 2);
  const int other = 3 - side;
  const std::string team = City(page.SideTeam[side]);
  // The home grid is the page's second: with one city for both teams, the
  // first grid that names it is the visitors'.
  int from = 1;
  if (side == 2) from = GridStart(page, City(page.SideTeam[1]), 1) + 1;
  const int first = GridStart(page, team, from);
  if (first == 0) return;
  const std::string otherTeam(Prefix(City(page.SideTeam[other]), kTableCity));
  int last = 0;
  for (int i = first + 1; i <= page.LineCount() && last == 0; ++i) {
    if (MatchesTeam(page.Line(i), otherTeam)) last = i - 1;
  }
  if (last == 0) return;
  page.CurrentSide = side;
  for (int i = first; i <= last; ++i) {
    DrawGridLine(page, page.Line(i), team);
    page.ScratchTop += page.BoxRowStep;
  }
  if (DrawPitcherTable(page, other)) DrawPitcherTable(page, side);
  page.CurrentSide = side;
}

}  // namespace zephra::reports
