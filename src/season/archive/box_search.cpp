/*
 * Searches the played games' box scores and gathers the matches as text rows in a grid.
 * RunBoxSearch lays out the headings, turns down a search it can't run, then hands the games one
 * by one to Search, which tests the whole game before its player entries and adds a row for each
 * match until the list is full. A search by name ends with a total row. SortBoxSearch and
 * BoxSearchReport work later on the finished grid alone, so they rely on its layout: headings in
 * row 0, game numbers in column 0 and the total last.
 */
#include "season/archive/box_search.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/text_helpers.h"
#include "postgame/box_file/box_lines.h"
#include "postgame/box_file/played_boxes.h"
#include "season/archive/archive_text.h"
#include "season/archive/game_log_builder.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/line_writer.h"
#include "store/basics/numbers.h"

namespace zephra::season {

namespace {

using postgame::BoxScoreRecord;

// The first column of both layouts has no heading and width 0, yet its cells hold the game number.
struct Column {
  std::string_view Heading;
  int Width;
};

constexpr int kStatWidth = 475;
constexpr std::array<Column, 5> kCommonColumns{{{"", 0}, {"Date", 900}, {"Player", 1400}, {"Team", 1650}, {"Opp", 1650}}};
// The order of these headings and of the two lists below must match the order in which StatCells
// adds its values, since cells are placed by position alone. The leading blanks belong to the
// heading; ReportWidth trims them before it compares.
constexpr std::array<std::string_view, 14> kBattingHeadings{"   AB", "     H", "   2B", "   3B", "   HR", "     R", "  RBI",
                                                            "   BB", "     K", " HBP", "   SH", "   SF", "   SB", "   CS"};
constexpr std::array<std::string_view, 12> kPitchingHeadings{"  IP", "   BF", "   CT", "     H", "     R", "   ER",
                                                             "   HR", " HBP", "   BB", "     K", "  WP", " GSc"};
constexpr std::array<std::string_view, 8> kFieldingHeadings{"   TC", "  PO", "  Ast", "     E", "   DP", " OFA", "   PB", "Great"};
constexpr std::array<Column, 5> kGameLineColumns{{{"", 0}, {"Date", 900}, {"Team", 1650}, {"Opponent", 1650}, {"Details", 12000}}};
constexpr int kFirstStat = 5;
constexpr int kPitchingIp = 5;
// The last summed column of each view; GSc is not summed.
constexpr std::array<int, 3> kLastSummed{18, 15, 12};

// Fills row 0 only; the grid must already have at least N columns.
template <std::size_t N>
void Lay(store::GridTable& grid, const std::array<Column, N>& columns) {
  for (std::size_t c = 0; c < N; ++c) {
    grid.Cell(0, static_cast<int>(c)) = std::string(columns[c].Heading);
    grid.SetColWidth(static_cast<int>(c), columns[c].Width);
  }
}

std::string Upper(std::string_view text) {
  std::string s(text);
  // The cast to unsigned char is needed because toupper is undefined for negative char values,
  // which accented letters can have.
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

struct Names {
  std::string Last, First, Third;
};

// The names by player number, as each record of the player file holds it.
std::vector<Names> NameTables() {
  // The player file has to be read before its tables are used.
  store::ReadLeaguePlayers();
  const store::LeaguePlayerTables& players = store::PlayerTables();
  std::vector<Names> names;
  for (int n = 1; n <= players.LeaguePlayerCount; ++n) {
    const store::PlayerRecord& p = players.Players[static_cast<std::size_t>(n - 1)];
    if (p.PlayerId < 1) continue;
    const auto id = static_cast<std::size_t>(p.PlayerId);
    // The table is indexed by player id, not by record position, and grows to the highest id met:
    // ids 3 and 7 give eight slots, the unused ones with empty names. If an id occurs twice, the
    // later record wins.
    if (names.size() <= id) names.resize(id + 1);
    names[id] = {p.LastName.Str(), p.FirstName.Str(), p.ShortName.Str()};
  }
  return names;
}

// A blank criterion matches everyone. Otherwise the whole name must be equal apart from case:
// "smith" finds "Smith" but not "Smithson".
bool NameMatches(const std::string& typed, const std::string& name) {
  return platform::Trimmed(typed).empty() || Upper(typed) == Upper(name);
}

// `TeamList` or `OpponentList` at `index` against a side's team.
bool TeamMatches(const BoxSearchCriteria& c, int index, int team) {
  // Index 0 or below sets no restriction, 1 and 2 stand for a league number, and from 3 on the
  // index points into SearchTeams: 5 reads SearchTeams[2]. An index past the end of that list
  // matches no team.
  if (index <= 0) return true;
  if (index <= 2) return store::TeamLeagueByNumber(team) == index;
  const auto k = static_cast<std::size_t>(index - 3);
  return k < c.SearchTeams.size() && c.SearchTeams[k] == team;
}

bool SeasonKept(const BoxSearchCriteria& c, const BoxScoreRecord& box) {
  const bool playoff = box.PlayoffGame.bytes[0] == 'Y';
  // Both ticked keep both kinds, as neither does.
  if (c.GameLogRegularCheck == c.GameLogPlayoffCheck) return true;
  // Exactly one box is ticked here, so the playoff tick alone tells which kind is wanted.
  return c.GameLogPlayoffCheck == playoff;
}

bool TextHas(const BoxScoreRecord& box, std::string_view start) {
  // Text lines are numbered from 1, and the cap of 80 holds even if the header claims more.
  const int count = std::min<int>(box.Header.LineCount, 80);
  for (int line = 1; line <= count; ++line) {
    if (platform::Trimmed(box.Lines[line].Raw()).starts_with(start)) return true;
  }
  return false;
}

bool LengthKept(const BoxSearchCriteria& c, const BoxScoreRecord& box) {
  const int innings = box.Game.Inning;
  // Ten innings or more count as extra innings, so ticking both boxes keeps no game. A negative
  // minimum length means that no minimum was set.
  if (c.ExtraInningGamesCheck && innings < 10) return false;
  if (c.ExcludeExtraInningsCheck && innings > 9) return false;
  return !(c.MinimumGameLength >= 0 && innings < c.MinimumGameLength);
}

bool DateKept(const BoxSearchCriteria& c, const BoxScoreRecord& box) {
  const int date = box.Header.Month * 100 + box.Header.Day;
  // The criteria count months and days from 0, the box from 1. June 5 is 605 in the box, and
  // FirstMonth 5 with FirstDay 4 gives (5 + 1) * 100 + 4 + 1 = 605. Both ends are included; a
  // range whose start lies after its end keeps nothing.
  return date >= (c.FirstMonth + 1) * 100 + c.FirstDay + 1 && date <= (c.LastMonth + 1) * 100 + c.LastDay + 1;
}

std::string CityAndRuns(int team, int runs) {
  const std::string city = store::IsTeamNumber(team) ? store::Teams(team).City.Str() : "";
  return city + Str(runs);
}

// One search's state: the grid, the names and the games listed.
class Search {
 public:
  // The names are loaded once per search, not per game. listed_ has one slot more than there are
  // games because games are numbered from 1. The criteria and the result are held by reference and
  // must outlive the search.
  Search(const BoxSearchCriteria& c, BoxSearchResult& result)
      : c_(c),
        limits_(ReadLimits(c)),
        gameLineAsked_(TeamConditionAsked(c)),
        r_(result),
        names_(NameTables()),
        listed_(store::League().GameScores.size() + 1, false) {}

  void Game(int n) {
    const BoxScoreRecord* found = postgame::PlayedGameBox(n);
    // A game without a box is passed over and doesn't count as a match.
    if (found == nullptr) return;
    const BoxScoreRecord& box = *found;
    if (!SeasonKept(c_, box)) return;
    const bool injury = c_.InjuryCheck && TextHas(box, "Injury");
    const bool rain = c_.RainDelayCheck && TextHas(box, "Rain");
    // Each ticked condition must hold, so with both ticked a game needs an injury line and a rain
    // line.
    if ((c_.InjuryCheck && !injury) || (c_.RainDelayCheck && !rain)) return;
    if (!LengthKept(c_, box) || !DateKept(c_, box)) return;
    gameLine_ = injury || rain || gameLineAsked_;
    // Slot 0 is a filler here and in teams, so that side 1 (visitor) and side 2 (home) index
    // directly and 3 - side gives the opponent.
    totals_ = {SideValues{}, SideTotals(box, 1), SideTotals(box, 2)};
    const store::ScheduleRecord& record = store::League().GameScores[static_cast<std::size_t>(n - 1)].Game;
    const std::array<int, 3> teams{0, record.VisitorTeam, record.HomeTeam};
    // A game line describes the whole game, so one entry per side is enough to test it.
    const int entries = gameLine_ ? 1 : postgame::kBoxEntriesPerSide;
    for (int side = 1; side <= 2; ++side) {
      for (int e = 1; e <= entries; ++e) {
        const int k = postgame::BoxEntry(side, e);
        const int number = box.Game.PlayerNumbers[k];
        // The first empty slot ends the side's entries; anything after it is not looked at.
        if (number == 0) break;
        const Names& name = NameOf(number);
        if (!NameMatches(c_.FirstText, name.First) || !NameMatches(c_.LastText, name.Last)) continue;
        if (!TeamMatches(c_, c_.Team, teams[side]) || !TeamMatches(c_, c_.Opponent, teams[3 - side])) continue;
        const Qualified q = Qualify(limits_, box, side, k, totals_);
        // NextSide gives up the remaining entries of this side, while any other answer but Yes
        // only passes over this entry.
        if (q == Qualified::NextSide) break;
        if (q == Qualified::Yes) Line(n, box, side, k, teams, name);
      }
    }
  }

 private:
  const Names& NameOf(int number) const {
    static const Names none;
    // A number outside the table gets a shared empty name, which still passes when no name was
    // typed.
    return number > 0 && static_cast<std::size_t>(number) < names_.size() ? names_[static_cast<std::size_t>(number)] : none;
  }

  // `DisplayPlayer`: one row for the entry, or for the game once.
  void Line(int n, const BoxScoreRecord& box, int side, int k, const std::array<int, 3>& teams, const Names& name) {
    // Both sides of a game can qualify; the second is dropped here, so Matches counts games for
    // game lines and entries for player lines.
    if (gameLine_ && listed_[static_cast<std::size_t>(n)]) return;
    listed_[static_cast<std::size_t>(n)] = true;
    // Counted before the limit is tested, so the status text can report the full number. The
    // heading is one of the grid's rows, so exactly kBoxSearchListLimit matches fit.
    ++r_.Matches;
    store::GridTable& grid = r_.Grid;
    if (grid.Rows() > kBoxSearchListLimit) return;
    const int row = grid.AddRow();
    // Cells past the layout's columns are dropped.
    const auto put = [&](int col, std::string text) {
      // The columns follow AnyTeamBox but the kind of row follows TeamConditionAsked, so a player
      // row may meet the five-column layout.
      if (col < grid.Cols()) grid.Cell(row, col) = std::move(text);
    };
    put(0, std::to_string(n));
    put(1, GameDate(box.Header.Month, box.Header.Day));
    const int other = 3 - side;
    const std::string own = CityAndRuns(teams[side], box.Header.TeamRuns[side]);
    const std::string theirs = CityAndRuns(teams[other], box.Header.TeamRuns[other]);
    if (gameLine_) {
      put(2, own);
      put(3, theirs);
      put(4, Details(box, side, teams[side]));
      return;
    }
    put(2, name.Third);
    put(3, own);
    put(4, theirs);
    const std::vector<std::string> cells = StatCells(box, k);
    for (std::size_t i = 0; i < cells.size(); ++i) put(kFirstStat + static_cast<int>(i), cells[i]);
  }

  std::vector<std::string> StatCells(const BoxScoreRecord& box, int k) const {
    const postgame::BoxGameLines& g = box.Game;
    std::vector<std::string> cells;
    const auto add = [&](int value) { cells.push_back(std::to_string(value)); };
    if (c_.View == 1) {
      const postgame::BoxExtraLine& x = g.Pitching[k];
      // The box keeps these counts in two parts per entry, and the sum of both is shown.
      const auto a = [&](auto member) { return g.Against(k, 1).*member + g.Against(k, 2).*member; };
      using L = postgame::BoxStatLine;
      cells.push_back(SearchInnings(x.Outs));
      // The comma operator runs these calls from left to right, which keeps the cells in heading
      // order.
      add(x.BF), add(g.EntryPitches[k]), add(a(&L::H)), add(x.R), add(x.ER), add(a(&L::HR)), add(a(&L::HBP));
      add(a(&L::BB)), add(a(&L::K)), add(x.WP);
      cells.push_back(x.GS != 0 ? std::to_string(GameScore(box, k)) : "-");
    } else if (c_.View == 2) {
      int po = 0, a = 0, e = 0, dp = 0, great = 0, ofa = 0;
      for (int p = 1; p <= 9; ++p) {
        const postgame::BoxFieldingEntry& f = g.Fielding(k, p);
        po += f.PO, a += f.A, e += f.E, dp += f.DP, great += f.Great;
        // Assists at positions 7 to 9 count twice, in the assists and in OFA: one assist at
        // position 8 adds 1 to both.
        if (p >= 7) ofa += f.A;
      }
      add(po + a + e), add(po), add(a), add(e), add(dp), add(ofa), add(g.EntryPassedBalls[k]), add(great);
    } else {
      const auto b = [&](auto member) { return g.Batting(k, 1).*member + g.Batting(k, 2).*member; };
      using L = postgame::BoxStatLine;
      const postgame::BoxBattingExtra& x = g.BattingExtra[k];
      add(b(&L::AB)), add(b(&L::H)), add(b(&L::Doubles)), add(b(&L::Triples)), add(b(&L::HR)), add(x.R);
      add(b(&L::RBI)), add(b(&L::BB)), add(b(&L::K)), add(b(&L::HBP)), add(b(&L::SH)), add(b(&L::SF)), add(x.SB), add(x.CS);
    }
    return cells;
  }

  std::string Details(const BoxScoreRecord& box, int side, int team) const {
    std::string text;
    const int count = std::min<int>(box.Header.LineCount, 80);
    for (int line = 1; line <= count && c_.InjuryCheck; ++line) {
      const std::string_view raw = box.Lines[line].Raw();
      if (!platform::Trimmed(raw).starts_with("Injury")) continue;
      // Skips the word and the character after it: "Injury: Smith" leaves "Smith" once trimmed.
      // The size test is needed because substr throws when the start lies past the end.
      const std::string_view rest = raw.size() > 7 ? raw.substr(7, 99) : std::string_view{};
      text += "Injury: " + std::string(platform::Trimmed(rest)) + ", ";
    }
    for (int line = 1; line <= count && c_.RainDelayCheck; ++line) {
      if (platform::Trimmed(box.Lines[line].Raw()).starts_with("Rain")) text += "Rain Delay";
    }
    const std::string abbreviation = store::IsTeamNumber(team) ? store::Teams(team).Abbreviation.Str() : "";
    text += TeamDetails(limits_, totals_, side, abbreviation);
    // Trimming comes first because an injury ends in a comma and a blank; only then is the comma
    // the last character and can be dropped.
    std::string trimmed(platform::Trimmed(text));
    if (trimmed.ends_with(',')) trimmed.pop_back();
    return trimmed;
  }

  const BoxSearchCriteria& c_;
  const SearchLimits limits_;
  const bool gameLineAsked_;
  BoxSearchResult& r_;
  std::vector<Names> names_;
  std::vector<bool> listed_;
  // Game sets this and totals_ anew for each game before Line and Details read them.
  bool gameLine_ = false;
  std::array<SideValues, 3> totals_{};
};

// The digit after the point counts outs, not tenths: "6.2" gives 6 * 3 + 2 = 20. The tiny addition
// and the rounding absorb the inexact binary form of such fractions.
int OutsOf(const std::string& innings) {
  const double value = store::Val(innings);
  const auto whole = static_cast<int>(store::Int(value + 1e-9));
  return whole * 3 + static_cast<int>(store::RoundHalfEven((value - whole) * 10));
}

void AddTotalRow(BoxSearchResult& r, int view) {
  store::GridTable& grid = r.Grid;
  // Taken before the row is added, so the total doesn't sum itself. Column 0 gets no game number,
  // by which SortBoxSearch recognizes the row.
  const int data = grid.Rows() - 1;
  const int row = grid.AddRow();
  grid.Cell(row, 1) = "Total";
  if (r.GameLines) return;
  const int last = std::min(kLastSummed[static_cast<std::size_t>(std::clamp(view, 0, 2))], grid.Cols() - 1);
  for (int col = kFirstStat; col <= last; ++col) {
    const bool innings = view == 1 && col == kPitchingIp;
    double sum = 0;
    // Innings of 5.2 and 1.1 become 17 + 4 = 21 outs, seven full innings, where plain addition
    // would give 6.3.
    for (int i = 1; i <= data; ++i) sum += innings ? OutsOf(grid.Cell(i, col)) : store::Val(grid.Cell(i, col));
    // Innings are added as outs, thirds of an inning and not tenths.
    grid.Cell(row, col) = innings ? SearchInnings(static_cast<int>(sum)) : store::KeyText(sum);
  }
}

std::string MatchText(int matches, int shown) {
  if (matches == 0) return "No Matches Found";
  if (matches == 1) return "1 Match Found";
  std::string text = std::to_string(matches) + " Matches Found";
  // The addition appears only when the list limit cut rows off.
  if (shown < matches) text += " (first " + std::to_string(shown) + " shown)";
  return text;
}

int ReportWidth(const store::GridTable& grid, int col) {
  // The column's position sets a default width, which a known heading then replaces; "Opponent"
  // and "Details" are not in the table and keep 11.
  int w = col == 1 ? 7 : col <= 4 ? 11 : 3;
  const std::string key = Upper(platform::Trimmed(grid.Cell(0, col)));
  static constexpr std::array<std::pair<std::string_view, int>, 18> kWidths{{
      {"CG", 3}, {"GS", 3}, {"SV", 3}, {"W", 3}, {"L", 3}, {"IP", 6}, {"ERA", 6}, {"PCT", 6}, {"AVE", 6},
      {"AVG", 6}, {"OB", 6}, {"SLG", 6}, {"RBI", 4}, {"GSC", 4}, {"DATE", 7}, {"TEAM", 15}, {"OPP", 15}, {"PLAYER", 15},
  }};
  for (const auto& [heading, width] : kWidths) {
    if (key == heading) w = width;
  }
  // Longer lists get wider columns: RBI takes 4, but 5 in a grid of more than 50 rows and 6 beyond
  // 100, heading and total included.
  if (col >= 2) w += (grid.Rows() > 50 ? 1 : 0) + (grid.Rows() > 100 ? 1 : 0);
  return w;
}

}  // namespace

std::string SearchingText(int game, int count) { return "Searching Box" + Str(game) + " of" + Str(count) + ".."; }

// Negative outs read as none. Player rows and the total both use this form, and OutsOf reads it
// back.
std::string SearchInnings(int outs) { return " " + LogInnings(std::max(outs, 0)); }

store::GridTable BoxSearchLayout(const BoxSearchCriteria& c) {
  // These conditions concern whole games, so they override the chosen view.
  if (AnyTeamBox(c) || c.InjuryCheck || c.RainDelayCheck) {
    store::GridTable grid(1, static_cast<int>(kGameLineColumns.size()), 1);
    Lay(grid, kGameLineColumns);
    return grid;
  }
  // The lists differ in length, hence a pointer and a count. Any view other than 1 or 2 gets the
  // batting headings, as in StatCells.
  const std::string_view* headings = kBattingHeadings.data();
  std::size_t count = kBattingHeadings.size();
  if (c.View == 1) headings = kPitchingHeadings.data(), count = kPitchingHeadings.size();
  if (c.View == 2) headings = kFieldingHeadings.data(), count = kFieldingHeadings.size();
  store::GridTable grid(1, kFirstStat + static_cast<int>(count), 1);
  Lay(grid, kCommonColumns);
  for (std::size_t i = 0; i < count; ++i) {
    const int col = kFirstStat + static_cast<int>(i);
    grid.Cell(0, col) = std::string(headings[i]);
    grid.SetColWidth(col, headings[i] == "Great" ? 575 : kStatWidth);
  }
  return grid;
}

BoxSearchResult RunBoxSearch(const BoxSearchCriteria& c, const std::function<void(int game, int count)>& searching) {
  BoxSearchResult r;
  r.Grid = BoxSearchLayout(c);
  // Must stay the same test as in BoxSearchLayout, or AddTotalRow would treat the columns as the
  // wrong kind.
  r.GameLines = AnyTeamBox(c) || c.InjuryCheck || c.RainDelayCheck;
  // Both refusals come before Search is built, which would read the player file. The refused
  // result still carries its headings.
  if (NoCriterion(c)) {
    r.Refusal = kNoSearchItem;
    return r;
  }
  const int count = static_cast<int>(store::League().GameScores.size());
  if (count == 0) {
    r.Refusal = kNoGamesAvailable;
    return r;
  }
  Search search(c, r);
  // The direction also decides which matches survive the list limit, since the first ones found
  // are kept.
  const int first = c.OldestFirst ? 1 : count;
  const int step = c.OldestFirst ? 1 : -1;
  for (int n = first; n >= 1 && n <= count; n += step) {
    if (searching) searching(n, count);
    search.Game(n);
  }
  // Counted before the total row is added, so that row is never reported as a match.
  const int shown = r.Grid.Rows() - 1;
  const bool named = !platform::Trimmed(c.FirstText).empty() || !platform::Trimmed(c.LastText).empty();
  if (shown >= 1 && named) AddTotalRow(r, c.View);
  r.StatusText = MatchText(r.Matches, shown);
  return r;
}

void SortBoxSearch(const BoxSearchCriteria& c, store::GridTable& grid, int col) {
  if (KeepsSearchOrder(c) || col < 0 || col >= grid.Cols() || grid.Rows() < 2) return;
  const int last = grid.Rows() - 1;
  // The total row is taken out before sorting, as its sums would otherwise move it to the top, and
  // is put back last. Its empty column 0 is kept too, so the next sort finds it again.
  const bool total = grid.Cell(last, 0).empty() && grid.Cell(last, 1) == "Total";
  std::vector<std::string> kept;
  if (total) {
    for (int i = 0; i < grid.Cols(); ++i) kept.push_back(grid.Cell(last, i));
    grid.SetRows(last);
  }
  grid.SortDescending(col);
  if (!total) return;
  const int row = grid.AddRow();
  for (int i = 0; i < grid.Cols(); ++i) grid.Cell(row, i) = kept[static_cast<std::size_t>(i)];
}

std::vector<std::string> BoxSearchReport(const store::GridTable& grid) {
  std::vector<std::string> lines;
  for (int row = 0; row < grid.Rows(); ++row) {
    std::string line;
    // Starts at 1 to leave out the game number. The heading row passes through the same widths as
    // the data, which keeps them aligned.
    for (int col = 1; col < grid.Cols(); ++col) {
      const std::string_view cell = platform::Trimmed(grid.Cell(row, col));
      const int w = ReportWidth(grid, col);
      // The first four printed columns are text and line up on the left, the figures on the right.
      line += col <= 4 ? store::LeftPadded(cell, w) : store::RightJustified(cell, w);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace zephra::season
