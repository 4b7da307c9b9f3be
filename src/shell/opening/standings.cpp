/*
 * Turns the teams' records, the schedule, the rules and the setup into placed text cells, division
 * frames and a caption; nothing is drawn here. One Layout serves one build: it gathers the
 * records, settles which columns show, then lays out the divisions one after another. Each added
 * cell sets the running bottom edge, from which the next row or division takes its top, so the
 * order of calls decides the places on the screen.
 */
#include "shell/opening/standings.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/records/league/schedule_record.h"
#include "store/setup/setup_state.h"

namespace zephra::shell {

namespace {

constexpr int kDivisions = 12;
// The order in which divisions are drawn: league 1's six first, then league 2's six, which are the
// ones IsLeagueTwoSide accepts.
constexpr std::array<int, kDivisions> kPositions{1, 2, 3, 4, 9, 10, 5, 6, 7, 8, 11, 12};
constexpr double kFirstColumnLeft = 141;
constexpr double kSecondColumn = 0.51;
constexpr double kCellOverlap = 7;
constexpr int kMaxRowsBeforeStop = 60;

template <class T>
using PerDivision = std::array<T, kDivisions + 2>;  // 1..12, and 13 past the last

bool IsLeagueTwoSide(int division) { return (division >= 5 && division <= 8) || division >= 11; }

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// A stored text as the record holds it: its full width, never-written bytes
// read as blanks.
template <std::size_t N>
std::string Stored(const store::FixedText<N>& text) {
  std::string s(text.bytes.data(), N);
  std::replace(s.begin(), s.end(), '\0', ' ');
  return s;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

struct TeamFacts {
  int Wins = 0;
  int Losses = 0;
  int Remaining = 0;
};

// One column of a block: header text and alignment, width share, and how a
// team row's text is made.
struct Column {
  std::string Header;
  CellAlign HeaderAlign;
  double Share;
};

// Good for a single Build, since the counts, rows and cells pile up in its fields. It keeps
// references to the inputs and the grid, so both must outlive it.
class Layout {
 public:
  Layout(const StandingsInputs& in, const store::GridTable& grid) : in_(in), grid_(grid) {}

  StandingsPaint Build();

 private:
  void CountTeams();
  bool EliminationShown() const;
  std::vector<Column> Columns() const;
  void DrawDivision(int division, int blocksWithThis);
  bool MovesToSecondColumn(int division, int n) const;
  void AddRow(int team, bool leader, const TeamFacts& leaderFacts, int rival, DivisionBlock& block);
  StandingsCell& AddCell(std::string text, double left, double top, double width, CellAlign align);
  std::string TeamName(int team) const;
  bool RealForm() const;

  const StandingsInputs& in_;
  const store::GridTable& grid_;
  StandingsPaint paint_;
  std::vector<int> teams_;  // league teams in team-number order
  std::array<TeamFacts, store::kMaxTeamNumber + 1> facts_{};
  PerDivision<int> teamCount_{};
  PerDivision<bool> played_{};
  int divisionsInUse_ = 0;
  std::vector<Column> columns_;
  double left_ = kFirstColumnLeft;
  double top_ = 0;
  double lastBottom_ = 0;
  bool secondColumn_ = false;
  // Rows placed in the current column. This and countedRows_ grow together and restart at the
  // second column; this one can trigger the move there, the other ends the drawing.
  int columnRows_ = 0;
  int countedRows_ = 0;
};

int Division(int team) {
  const bool oneDivision = store::League().LeagueRules.StandingsOneDivision == 1;
  return TeamDivision(team, oneDivision);
}

// Two passes over the teams are needed: whether replay or real records show depends on whether any
// team has played, which is known only after the first.
void Layout::CountTeams() {
  const store::LeagueTables& league = store::League();
  bool anyGame = false;
  for (const int team : store::kTeamNumbers) {
    const store::TeamRecord& t = store::Teams(team);
    if (t.InLeague != 1) continue;
    teams_.push_back(team);
    const int d = Division(team);
    if (teamCount_[d]++ == 0) ++divisionsInUse_;
    // Rests on the replay record even when real standings are shown, so a division gets its
    // leader's logo only after replay games.
    if (t.Wins > 0 || t.Losses > 0) played_[d] = anyGame = true;
  }
  paint_.ReplayStandings = anyGame && !in_.ShowRealStandings;
  for (const int team : teams_) {
    const store::TeamRecord& t = store::Teams(team);
    facts_[team].Wins = paint_.ReplayStandings ? t.Wins : t.RealWins;
    facts_[team].Losses = paint_.ReplayStandings ? t.Losses : t.RealLosses;
  }
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& game = league.Schedule[n];
    // Each game with status U adds one to both of its teams' games left.
    if (!store::HasStatus(game, 'U')) continue;
    for (const int team : {int(game.VisitorTeam), int(game.HomeTeam)}) {
      if (store::IsTeamNumber(team)) ++facts_[team].Remaining;
    }
  }
}

// Options 1 to 3 show the column once that many quarters of the games are played: with option 2
// and 2430 games, from 1215 on. 4 and above show it from the start, 0 and below never. An empty
// schedule compares 0 with 0 and shows it.
bool Layout::EliminationShown() const {
  const int option = store::Setup().StandingsMagicChoice;
  if (option <= 0) return false;
  if (option >= 4) return true;
  const store::LeagueTables& league = store::League();
  int played = 0;
  int unplayed = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& game = league.Schedule[n];
    if (store::HasStatus(game, 'P')) ++played;
    if (store::HasStatus(game, 'U') || store::HasStatus(game, 'N')) ++unplayed;
  }
  return played >= 0.25 * option * (played + unplayed);
}

// Replay standings show each club's real record in place of its percentage
// when the league's "Include Real Records With Replay Standings" rule, kept
// in byte 472 of the rules, is checked.
bool Layout::RealForm() const {
  return paint_.ReplayStandings && store::League().LeagueRules.WindowChoice472 == 1;
}

// The order here must match the texts AddRow builds, which are paired with the columns by index.
// The elimination column's 0.05 is taken from the name column, so the total width stays the same.
std::vector<Column> Layout::Columns() const {
  const double e = paint_.EliminationShown ? 1 : 0;
  const bool realForm = RealForm();
  std::vector<Column> columns{{"", CellAlign::Left, 0.24 - 0.05 * e},
                              {"  W ", CellAlign::Right, 0.05},
                              {"  L ", CellAlign::Right, 0.05}};
  if (!realForm) columns.push_back({"  Pct ", CellAlign::Right, 0.07});
  columns.push_back({"  GB  ", CellAlign::Right, 0.07});
  if (realForm) columns.push_back({"Real", CellAlign::Centre, 0.075});
  if (paint_.EliminationShown) columns.push_back({"   E ", CellAlign::Right, 0.05});
  return columns;
}

// The returned reference holds only until the next AddCell, which may move the whole vector.
StandingsCell& Layout::AddCell(std::string text, double left, double top, double width, CellAlign align) {
  StandingsCell& cell = paint_.Cells.emplace_back();
  cell.Text = std::move(text);
  cell.Left = left;
  cell.Top = top;
  cell.Width = width;
  cell.Height = in_.RowHeight;
  cell.Align = align;
  lastBottom_ = top + in_.RowHeight;
  return cell;
}

std::string Layout::TeamName(int team) const {
  const store::TeamRecord& t = store::Teams(team);
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const bool favourite = rules.FavoriteTeamFlags[team] == 1;
  std::string name = Stored(t.City);
  // With years shown, the season and city are cut to 20 characters together. A nickname chosen
  // below replaces the whole text, year included.
  if (in_.ShowTeamYears) name = (std::to_string(t.Season) + " " + name).substr(0, 20);
  const int style = store::Setup().StandingsNameStyle;
  // Style 1 gives every team its nickname, style 2 only the favourites; any other value keeps the
  // city.
  if (style == 1 || (style == 2 && favourite)) name = Stored(t.Nickname);
  if (favourite && store::Setup().FavoriteTeamsUpperCase == 1) name = Upper(name);
  return name;
}

void Layout::AddRow(int team, bool leader, const TeamFacts& leaderFacts, int rival, DivisionBlock& block) {
  const TeamFacts& f = facts_[team];
  const store::TeamRecord& t = store::Teams(team);
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  std::string mark = "   ";
  double behind = 0;
  int elimination = 0;
  if (leader) {
    const int rivalLosses = rival > 0 ? facts_[rival].Losses : 0;
    // The mark appears when the leader, losing all its remaining games, would still have fewer
    // losses than the rival: 60 losses and 5 left against 66 gives 60 + 5 + 1 - 66 = 0 and "x-",
    // against 65 gives 1 and no mark. Without a rival the result is at least 1.
    const int magic = static_cast<int>(store::Int(0.5 + f.Losses + f.Remaining + 1 - rivalLosses));
    if (magic <= 0) mark = "x-";
  } else {
    // A 90-60 leader is 30 over and an 85-65 team 20 over, so the team is 5 games behind. With 10
    // games left for each, the next line gives 0.5 + 1 + 10 - 5 = 6.5, cut to 6.
    behind = ((leaderFacts.Wins - leaderFacts.Losses) - (f.Wins - f.Losses)) / 2.0;
    elimination = static_cast<int>(store::Int(0.5 + 1 + (f.Remaining + leaderFacts.Remaining) / 2.0 - behind));
  }
  // Taken once for the row, because AddCell moves lastBottom_. The 2 lets neighbouring rows
  // overlap slightly.
  const double top = lastBottom_ - 2;
  const int games = f.Wins + f.Losses;
  // The blanks and the mark always fill seven characters, so names line up with or without "x-".
  std::vector<std::string> texts{Blanks(7 - mark.size()) + mark + TeamName(team), std::to_string(f.Wins) + " ",
                                 std::to_string(f.Losses) + " "};
  const bool realForm = RealForm();
  if (!realForm) texts.push_back(store::FormatNumber(games > 0 ? double(f.Wins) / games : 0, "#.000") + " ");
  // The figure can be negative, since the leader is the first team in the grid's order and not
  // necessarily the one with the most games over even. Below -9 the cell stays empty.
  texts.push_back(behind == 0 ? "-  " : (behind < -9 ? "" : store::FormatNumber(behind, "#0.0") + "  "));
  if (realForm) texts.push_back(" " + std::to_string(t.RealWins) + "-" + std::to_string(t.RealLosses) + " ");
  if (paint_.EliminationShown) {
    texts.push_back(leader ? "  - " : (elimination <= 0 ? "  E " : " " + std::to_string(elimination) + " "));
  }
  const bool highlighted = rules.FavoriteTeamFlags[team] == 1 || rules.HighlightAllTeams == 1 ||
                           (rules.HighlightDivisionLeaders == 1 && leader && t.Wins >= 1);
  double left = block.Left;
  const std::size_t first = paint_.Cells.size();
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const CellAlign align = i == 0 ? CellAlign::Left : (columns_[i].HeaderAlign == CellAlign::Centre ? CellAlign::Centre
                                                                                                    : CellAlign::Right);
    StandingsCell& cell = AddCell(texts[i], left, top, columns_[i].Share * in_.Width, align);
    cell.Kind = 1;
    cell.Team = team;
    const bool eliminationCell = paint_.EliminationShown && i + 1 == columns_.size();
    if (highlighted && !eliminationCell) {
      cell.Back = static_cast<std::uint32_t>(t.HomeBackColor);
      cell.Fore = static_cast<std::uint32_t>(t.HomeForeColor);
    }
    left = cell.Left + cell.Width - kCellOverlap;
  }
  // The name cell is widened only after the loop, since the loop places each next column from the
  // width before it. Drawn behind, a long name can run on under the numbers instead of ending at
  // its column.
  StandingsCell& name = paint_.Cells[first];
  name.Width = 0.4 * in_.Width;
  name.Behind = true;
  const StandingsCell& last = paint_.Cells.back();
  block.Right = last.Left + last.Width;
  block.Bottom = last.Top + last.Height;
  if (leader && played_[block.Division]) {
    const double f2 = in_.WindowAspect >= 2.2 ? 1.4 * 0.85 : 1.4 * 0.98;
    block.LeaderLogo = true;
    block.LogoSize = 1.4 * f2 * in_.RowHeight;
    block.LogoLeft = name.Left - 65;
    // The logo's lower edge meets the top of the leader's row. At a row height of 232 in a wide
    // window its size is 1.4 * 1.19 * 232, about 387.
    block.LogoTop = top - block.LogoSize;
  }
}

bool Layout::MovesToSecondColumn(int d, int n) const {
  const int count = divisionsInUse_;
  // These moves depend only on the block count n and the division: the second of two divisions
  // goes across, as does a league 2 division from the fifth block on. They are the only ones that
  // apply off page 1.
  if ((n >= 5 && IsLeagueTwoSide(d)) || (count == 2 && n == 2) || (count > 4 && n == 4 && d >= 5)) return true;
  if (in_.Page != 1) return false;
  const double t = in_.RowHeight;
  const double next = d < kDivisions ? teamCount_[d + 1] : 0;
  // A league 2 division also goes across when its header and rows, or those of the division
  // numbered after it, would pass 72 percent of the height.
  if (IsLeagueTwoSide(d) &&
      (top_ + (1 + teamCount_[d]) * t > 0.72 * in_.Height || top_ + (1 + next) * t > 0.72 * in_.Height)) {
    return true;
  }
  return (count == 4 && n == 3) || (n == 4 && top_ + (1 + teamCount_[d]) * t > 0.99 * in_.Height) ||
         columnRows_ >= 30;
}

void Layout::DrawDivision(int d, int n) {
  if (n > 1) {
    top_ = lastBottom_ + 189;
    if (top_ > 500) top_ += 150;
  }
  // The move happens at most once; whatever follows stays in the second column, which starts at
  // the same height as the first.
  if (!secondColumn_ && MovesToSecondColumn(d, n)) {
    secondColumn_ = true;
    left_ = kSecondColumn * in_.Width;
    top_ = in_.Height * 0.03456116416552979;
    columnRows_ = 0;
    countedRows_ = 0;
  }
  DivisionBlock block;
  block.Division = d;
  block.Left = left_;
  block.Top = top_;
  double left = left_;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const std::string text =
        i == 0 ? Blanks(8) + Stored(store::League().LeagueRules.DivisionNames[d]) : columns_[i].Header;
    StandingsCell& cell = AddCell(text, left, top_, columns_[i].Share * in_.Width, columns_[i].HeaderAlign);
    cell.Bold = true;
    cell.Back = 0;
    cell.Fore = 0xFFFFFF;
    left = cell.Left + cell.Width - kCellOverlap;
  }
  // The loop has stepped back by the overlap after the last header too, so it is added again to
  // reach the true right edge.
  block.Right = left + kCellOverlap;
  block.Bottom = lastBottom_;
  // The leader's rival: the most wins plus games left, the lowest number first.
  int leader = 0;
  int rival = 0;
  for (int row = 1; row < grid_.Rows(); ++row) {
    // Rows from 1 on must hold a team number in column 0: std::stoi throws on text that does not
    // begin with one.
    const int team = std::stoi(grid_.Cell(row, 0));
    if (!store::IsTeamNumber(team) || store::Teams(team).InLeague != 1 || Division(team) != d) continue;
    // The first of the division's teams in grid order leads, so the grid must come already sorted.
    if (leader == 0) leader = team;
  }
  for (const int team : teams_) {
    if (team == leader || Division(team) != d) continue;
    // Compares the most wins still within reach: 80 wins with 10 left beats 85 with 4 left, 90 to
    // 89.
    if (rival == 0 || facts_[team].Wins + facts_[team].Remaining > facts_[rival].Wins + facts_[rival].Remaining) {
      rival = team;
    }
  }
  block.Leader = leader;
  const TeamFacts leaderFacts = facts_[leader];
  for (int row = 1; row < grid_.Rows(); ++row) {
    const int team = std::stoi(grid_.Cell(row, 0));
    if (!store::IsTeamNumber(team) || store::Teams(team).InLeague != 1 || Division(team) != d) continue;
    AddRow(team, team == leader, leaderFacts, rival, block);
    ++columnRows_;
    ++countedRows_;
  }
  // Stored only now, because AddRow moves the frame's right and bottom edges and fills in the
  // logo.
  paint_.Blocks.push_back(block);
}

StandingsPaint Layout::Build() {
  CountTeams();
  paint_.EliminationShown = EliminationShown();
  paint_.Caption = paint_.ReplayStandings ? " Replay Standings - " + in_.NextGameDateShort + " " : " Real Standings ";
  columns_ = Columns();
  top_ = in_.Height * 0.03456116416552979;
  PerDivision<bool> drawn{};
  int blocks = 0;
  const bool reverse = store::Setup().ReverseDivisionOrderInStandings == 1;
  for (std::size_t p = in_.Page == 2 ? 4 : 0; p < kPositions.size(); ++p) {
    int d = kPositions[p];
    if (in_.Page == 2 && (d <= 4 || d == 9 || d == 10)) continue;
    // Reversing mirrors 1 to 4 (1 becomes 4) and 5 to 8 (5 becomes 8) within their own league; 9
    // to 12 keep their places.
    if (reverse && d <= 4) d = 5 - d;
    if (reverse && d >= 5 && d <= 8) d = 13 - d;
    if (teamCount_[d] == 0 || drawn[d]) continue;
    drawn[d] = true;
    DrawDivision(d, ++blocks);
    if (blocks >= kDivisions || countedRows_ >= kMaxRowsBeforeStop) break;
  }
  // On page 2 any league 1 division in use makes blocks fall short of divisionsInUse_, so the
  // scroll bar stays and page 1 can be reached again.
  paint_.ScrollShown = teams_.size() >= 41 || blocks < divisionsInUse_;
  return paint_;
}

}  // namespace

int TeamDivision(int team, bool oneDivision) {
  if (!store::IsTeamNumber(team)) return 0;
  if (oneDivision) return (team >= 41 && team <= 80) || (team >= 221 && team <= 240) ? 2 : 1;
  const int number = team > 200 ? team - 200 : team;
  // Ten numbers make a division: 10 gives 1.999 and division 1, 11 gives 2.099 and division 2.
  // Numbers above 200 drop the 200 first and land 8 higher, so 205 is in division 9.
  const int division = static_cast<int>(store::Int(0.999 + number / 10.0));
  return team > 200 ? division + 8 : division;
}

StandingsPaint BuildStandings(const StandingsInputs& in, const store::GridTable& teamGrid) {
  return Layout(in, teamGrid).Build();
}

}  // namespace zephra::shell
