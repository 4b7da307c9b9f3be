/*
 * Builds one player's game-by-game batting and pitching logs as grids and prints such a grid as
 * report lines. BuildPlayerGameLogs takes the team's games that fit the request, keeps those whose
 * box lists the player, and fills a row per game together with running totals. Rows outside the
 * date range or the asked limits are not removed but given height 0; the running batting counts
 * and the report then pass over them. Because totals carry from row to row, the order of filling
 * matters and is kept apart from the order in which rows stand.
 */
#include "season/archive/game_log_builder.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "postgame/box_file/box_lines.h"
#include "postgame/box_file/played_boxes.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/line_writer.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"

namespace zephra::season {

namespace {

using postgame::BoxScoreRecord;
using postgame::BoxStatLine;

struct Column {
  std::string_view Heading;
  int Width;
};

// CommonCells fills columns 0 to 3. Columns 4 to 13 take the game's ten counts, 14 and 15 errors
// and notes, 16 to 25 the running counts and 26 the average. FillBattingRow uses these numbers
// directly, so a column cannot be moved here alone.
constexpr std::array<Column, 27> kBatColumns{{
    {"", 0},      {"", 720},     {"Opp", 520},  {"Score", 720}, {" Ab", 355}, {"  R", 355}, {"  H", 355},
    {" BI", 355}, {"BB", 355},   {"  K", 355},  {"2B", 355},    {"3B", 355},  {"HR", 355},  {"SB", 355},
    {" E", 355},  {"Notes", 1600}, {" Ab", 410}, {"  R", 380},  {"  H", 380}, {" BI", 380}, {" BB", 380},
    {"  K", 380}, {"2B", 380},   {"3B", 380},   {"HR", 380},    {" SB", 380}, {"  Avg", 520},
}};

// Column 4 is the game's innings, 5 its pitches, 6 to 10 are H, R, ER, BB and K. Columns 12 to 17
// repeat the innings and those five as running sums, ahead of ERA and the decisions.
constexpr std::array<Column, 22> kPitchColumns{{
    {"", 0},        {"", 720},     {"Opp", 520},   {"Score", 720}, {"  IP", 480},  {"  Ct", 480},
    {"    H", 480}, {"    R", 480}, {"  ER", 480}, {"  BB", 400},  {"    K", 480}, {"Notes", 1500},
    {"   IP", 650}, {"   H", 480}, {"    R", 480}, {"  ER", 480},  {"  BB", 480},  {"    K", 480},
    {"  ERA", 650}, {"   W", 400}, {"   L", 400},  {"  Sv", 400},
}};

constexpr int kBatNotes = 15;
constexpr int kPitchNotes = 11;
// Listed leaves out games numbered above this, which also keeps the game of the day to one digit
// in the sort key.
constexpr int kLastGameOfDay = 5;

// `rows` counts games only; one more row is made for the headings. That row gets height 0, but its
// texts are needed: GameLogReport prints them and derives its column widths from them.
template <std::size_t N>
store::GridTable LaidOut(const std::array<Column, N>& columns, int rows) {
  store::GridTable grid(rows + 1, static_cast<int>(N), 1);
  for (std::size_t c = 0; c < N; ++c) {
    grid.Cell(0, static_cast<int>(c)) = std::string(columns[c].Heading);
    grid.SetColWidth(static_cast<int>(c), columns[c].Width);
  }
  grid.SetRowHeight(0, 0);
  return grid;
}

// Game numbers start at 1 and the vector at 0, so a game number of 0 must not reach this.
const store::GameScoreRecord& Score(int game) { return store::League().GameScores[static_cast<std::size_t>(game - 1)]; }

// SH and SF are not added, as no column or note of the log reads them.
BoxStatLine Sum(const BoxStatLine& a, const BoxStatLine& b) {
  BoxStatLine s;
  const auto add = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x + y); };
  s.AB = add(a.AB, b.AB), s.HR = add(a.HR, b.HR), s.Triples = add(a.Triples, b.Triples);
  s.Doubles = add(a.Doubles, b.Doubles), s.H = add(a.H, b.H), s.BB = add(a.BB, b.BB), s.K = add(a.K, b.K);
  s.RBI = add(a.RBI, b.RBI), s.HBP = add(a.HBP, b.HBP);
  return s;
}

// His side and box entry in one game; entry 0 when the box lists him not.
struct Found {
  // May be null, and `Entry` is then 0, so callers that test `Entry` before using the box cover
  // both cases.
  const BoxScoreRecord* Box = nullptr;
  int Side = 1;
  int Entry = 0;
};

Found Locate(int game, const GameLogRequest& r) {
  Found f;
  f.Side = Score(game).Game.HomeTeam == r.Team ? 2 : 1;
  f.Box = postgame::PlayedGameBox(game);
  // Player number 0 is turned away here, since the search below would match it to an entry that
  // holds 0.
  if (f.Box == nullptr || r.PlayerNumber == 0) return f;
  for (int e = 1; e <= postgame::kBoxEntriesPerSide; ++e) {
    const int k = postgame::BoxEntry(f.Side, e);
    if (f.Box->Game.PlayerNumbers[k] == r.PlayerNumber) {
      f.Entry = k;
      break;
    }
  }
  return f;
}

// The pitcher a decision names: by his number where the box keeps it,
// else by the roster slot.
bool IsHim(int number, int slot, const GameLogRequest& r) {
  // A stored number settles the matter alone: when it names somebody else, a matching roster slot
  // does not count. Slot 0 matches nobody.
  return number != 0 ? number == r.PlayerNumber : slot != 0 && slot == r.Slot;
}

bool Listed(const store::ScheduleRecord& g, const GameLogRequest& r) {
  if (g.VisitorTeam != r.Team && g.HomeTeam != r.Team) return false;
  if (g.Month < 1 || g.Month > 12 || g.Day < 1 || g.Day > 31 || g.GameOfDay > kLastGameOfDay) return false;
  // The request switches only the marks L and P; a game with another mark is listed either way.
  const char kind = static_cast<char>(g.PlayoffMark.bytes[0]);
  return !(kind == 'L' && !r.Regular) && !(kind == 'P' && !r.Playoffs);
}

std::vector<int> CandidateGames(const GameLogRequest& r) {
  const auto& scores = store::League().GameScores;
  std::vector<int> games;
  for (std::size_t n = 0; n < scores.size(); ++n) {
    if (Listed(scores[n].Game, r)) games.push_back(static_cast<int>(n) + 1);
  }
  // Folds month, day and game of the day into one number that sorts by date: the second game on
  // July 4 gives (7 * 100 + 4) * 10 + 2 = 7042.
  const auto slot = [](int game) {
    const store::ScheduleRecord& g = Score(game).Game;
    return (g.Month * 100 + g.Day) * 10 + g.GameOfDay;
  };
  // Being stable, the sort leaves games with equal keys in table order in both directions.
  std::ranges::stable_sort(games, [&](int a, int b) { return r.OldestFirst ? slot(a) < slot(b) : slot(a) > slot(b); });
  return games;
}

std::string Date(const store::ScheduleRecord& g, bool playoffMark) {
  std::string date = playoffMark && g.PlayoffMark.bytes[0] == 'P' ? "P-" : "";
  return date + narration::Names().MonthAbbreviations[std::clamp<int>(g.Month, 1, 12)] + " " + std::to_string(g.Day);
}

void CommonCells(store::GridTable& grid, int row, int game, int side, bool playoffMark) {
  const store::ScheduleRecord& g = Score(game).Game;
  grid.Cell(row, 0) = std::to_string(game);
  grid.Cell(row, 1) = Date(g, playoffMark);
  // Side 2 is the home team, so its opponent is the visitor; `3 - side` below likewise turns 1
  // into 2 and 2 into 1.
  const int other = side == 2 ? g.VisitorTeam : g.HomeTeam;
  grid.Cell(row, 2) = store::IsTeamNumber(other) ? store::Teams(other).Abbreviation.Str() : "";
  const int own = g.Runs[side];
  const int theirs = g.Runs[3 - side];
  // A tie reads as a win, as the log always has.
  grid.Cell(row, 3) = std::string(own < theirs ? " L" : "W") + " " + std::to_string(own) + "-" + std::to_string(theirs);
}

// The request counts months and days from 0 and the box from 1; adding 101 makes up for both at
// once. First month 3 and first day 14 give 300 + 14 + 101 = 415, April 15. Both ends belong to
// the range.
bool InRange(const BoxScoreRecord& box, const GameLogRequest& r) {
  const int date = box.Header.Month * 100 + box.Header.Day;
  return date >= r.FirstMonth * 100 + r.FirstDay + 101 && date <= r.LastMonth * 100 + r.LastDay + 101;
}

double Limit(const std::string& text) { return store::Val(text); }

std::string Counted(const char* tag, int n) { return tag + std::to_string(n); }

std::string Shown(const std::string& text) { return " " + std::string(platform::Trimmed(text)); }

bool Injured(const postgame::BoxGameLines& lines, int k) { return lines.InjuryMonth[k] != 0 && lines.InjuryDay[k] != 0; }

// The box is asked by roster slot and not by entry, so the player is first looked up in his team's
// roster. The result is 0 when he is not found there.
int InsideParkHomeRuns(const BoxScoreRecord& box, int side, const GameLogRequest& r) {
  if (!store::IsTeamNumber(r.Team)) return 0;
  const store::TeamRecord& team = store::Teams(r.Team);
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (team.Roster[slot] == r.PlayerNumber) return box.InsideParkHomeRuns(slot, side);
  }
  return 0;
}

// The order of `Counts` is shared by the minimums in FillBattingRow, the running totals and the
// grid columns, so a change has to reach them all.
struct BattingLine {
  std::array<int, 10> Counts{};  // AB, R, H, BI, BB, K, 2B, 3B, HR, SB
  int E = 0;
  int GrandSlams = 0;
};

BattingLine BattingOf(const BoxScoreRecord& box, int k) {
  const postgame::BoxGameLines& lines = box.Game;
  const BoxStatLine b = Sum(lines.Batting(k, 1), lines.Batting(k, 2));
  const postgame::BoxBattingExtra& x = lines.BattingExtra[k];
  BattingLine line;
  line.Counts = {b.AB, x.R, b.H, b.RBI, b.BB, b.K, b.Doubles, b.Triples, b.HR, x.SB};
  // Errors are kept per position, so a player who changed places during the game needs all nine
  // added.
  for (int position = 1; position <= 9; ++position) line.E += lines.Fielding(k, position).E;
  line.GrandSlams = x.GrandSlams;
  return line;
}

std::string BattingNote(const BattingLine& b, bool injured, bool ejected, int insideParkHomeRuns) {
  const int h = b.Counts[2], doubles = b.Counts[6], triples = b.Counts[7], hr = b.Counts[8];
  std::string text;
  if (injured) text += " Injured";
  if (ejected) text += " Ejected";
  // The last test demands a single: 4 hits with one double, one triple and one homer leave one,
  // but with two doubles among the 4 none is left.
  const bool cycle = doubles >= 1 && triples >= 1 && hr >= 1 && h >= 4 && h > doubles + triples + hr;
  // Assigned and not appended, so a cycle takes the place of the injury and ejection words; it
  // also suppresses the hit count below.
  if (cycle) text = "Cycle";
  if (b.GrandSlams >= 1) text += b.GrandSlams >= 2 ? Counted(" GS", b.GrandSlams) : " GS";
  if (hr >= 2) text += Counted(" HR", hr);
  if (!cycle && h >= 4) text += Counted(" H", h);
  if (b.Counts[3] >= 7) text += Counted(" RBI", b.Counts[3]);
  if (insideParkHomeRuns >= 1) text += insideParkHomeRuns >= 2 ? Counted(" HR-In", insideParkHomeRuns) : " HR-In";
  if (b.Counts[9] >= 3) text += Counted(" SB", b.Counts[9]);
  if (b.E >= 3) text += Counted(" E", b.E);
  return Shown(text);
}

// Writes one batting row and adds the game to `totals`, which the caller carries from row to row.
// The row is first made visible, then hidden again by a failed date or minimum test.
void FillBattingRow(store::GridTable& grid, int row, int game, const GameLogRequest& r, std::array<int, 10>& totals) {
  const Found f = Locate(game, r);
  CommonCells(grid, row, game, f.Side, true);
  if (f.Entry == 0) return;
  const BoxScoreRecord& box = *f.Box;
  grid.SetRowHeight(row, store::kGridRowHeight);
  if (!InRange(box, r)) grid.SetRowHeight(row, 0);
  const BattingLine b = BattingOf(box, f.Entry);
  const store::GameLogLimits& l = r.Limits;
  const std::array<const std::string*, 10> minimums{&l.ABText, &l.RText, &l.HText,  &l.RBIText, &l.WText,
                                                    &l.KText,  &l.DText, &l.TText, &l.HRText,  &l.SBText};
  for (std::size_t i = 0; i < minimums.size(); ++i) {
    const double minimum = Limit(*minimums[i]);
    // One missed minimum is enough to hide the row, and a minimum of 0 asks for nothing.
    if (minimum != 0 && b.Counts[i] < minimum) grid.SetRowHeight(row, 0);
  }
  for (int c = 4; c <= 7; ++c) grid.Cell(row, c) = std::to_string(b.Counts[static_cast<std::size_t>(c - 4)]);
  // From BB on a zero is left blank, while AB, R, H and BI above print it.
  for (int c = 8; c <= 13; ++c) {
    const int value = b.Counts[static_cast<std::size_t>(c - 4)];
    grid.Cell(row, c) = value == 0 ? "" : std::to_string(value);
  }
  grid.Cell(row, 14) = b.E == 0 ? "" : std::to_string(b.E);
  grid.Cell(row, kBatNotes) = BattingNote(b, Injured(box.Game, f.Entry), box.Ejected[f.Entry] == 1,
                                          InsideParkHomeRuns(box, f.Side, r));
  // Has to follow the date and minimum tests, because the row's height tells whether the game
  // counts. A hidden row still receives the totals reached so far.
  if (!grid.RowHidden(row)) {
    for (std::size_t i = 0; i < totals.size(); ++i) totals[i] += b.Counts[i];
  }
  for (int c = 16; c <= 25; ++c) grid.Cell(row, c) = std::to_string(totals[static_cast<std::size_t>(c - 16)]);
  grid.Cell(row, 26) = store::FormatNumber(totals[0] == 0 ? 0.0 : static_cast<double>(totals[2]) / totals[0], "#.000");
}

struct PitchingTotals {
  // Innings are summed as outs, since the digit after the point stands for thirds: 6.1 and 6.2 are
  // 19 + 20 = 39 outs, or 13.0.
  int Outs = 0, H = 0, R = 0, ER = 0, BB = 0, K = 0;
  int W = 0, L = 0, Sv = 0;
};

struct Decisions {
  bool Won = false, Lost = false, Saved = false;
};

// The side is checked as well as the pitcher, because IsHim may go by roster slot alone, and the
// same slot number exists on the other team.
Decisions DecisionsOf(const BoxScoreRecord& box, int side, const GameLogRequest& r) {
  const postgame::BoxHeader& h = box.Header;
  Decisions d;
  d.Won = h.WinningSide == side && IsHim(box.WinningPitcherNumber, h.WinningPitcherSlot, r);
  d.Lost = h.LosingPitcherSide == side && IsHim(box.LosingPitcherNumber, h.LosingPitcherSlot, r);
  d.Saved = h.WinningSide == side && IsHim(box.SavePitcherNumber, h.SavePitcherSlot, r);
  return d;
}

std::string PitchingNote(const BoxScoreRecord& box, int side, int k, const BoxStatLine& against, const Decisions& d) {
  const postgame::BoxHeader& h = box.Header;
  // These are the other team's figures for the whole game, so what fellow pitchers allowed counts
  // against the note too.
  const int otherRuns = h.TeamRuns[3 - side];
  const int otherHits = h.TeamHits[3 - side];
  const bool alone = box.Game.PitchersUsedCount[side] == 1;
  std::string text;
  if (Injured(box.Game, k)) text += " Injured";
  if (box.Ejected[k] == 1) text += " Ejected";
  // A pitcher who shared the no-hitter gets the word as well; a perfect game asks for a single
  // pitcher and no walk or hit batter. Either one replaces the injury and ejection words.
  if (otherRuns == 0 && otherHits == 0) {
    text = "No-Hitter";
    if (alone && against.BB == 0 && against.HBP == 0) text = "Perfect Game";
  }
  // An injury or ejection already noted keeps out the shutout and the decision. Up to five hits
  // are shown with it, as in "Shutout H3".
  if (text.empty() && otherRuns == 0 && alone) {
    text = "Shutout";
    if (otherHits <= 5) text += Counted(" H", otherHits);
  }
  if (text.empty()) {
    // The decision is shown only when the score agrees with it: W and Sv need more runs than the
    // other side, L needs no more.
    if (h.TeamRuns[side] > otherRuns) {
      if (d.Won) text = "W";
      if (d.Saved) text = "Sv";
    } else if (d.Lost) {
      text = "L";
    }
  }
  // Strikeouts are added to whatever stands already, so a win with 11 reads "W K11".
  if (against.K >= 10) text += Counted(" K", against.K);
  return Shown(text);
}

void FillPitchingRow(store::GridTable& grid, int row, int game, const GameLogRequest& r, PitchingTotals& t) {
  const Found f = Locate(game, r);
  CommonCells(grid, row, game, f.Side, false);
  if (f.Entry == 0) return;
  const BoxScoreRecord& box = *f.Box;
  const Decisions d = DecisionsOf(box, f.Side, r);
  // Decisions count in every game of the walk, shown or hidden.
  t.W += d.Won ? 1 : 0;
  t.L += d.Lost ? 1 : 0;
  t.Sv += d.Saved ? 1 : 0;
  grid.SetRowHeight(row, store::kGridRowHeight);
  if (!InRange(box, r)) grid.SetRowHeight(row, 0);
  const postgame::BoxGameLines& lines = box.Game;
  const BoxStatLine a = Sum(lines.Against(f.Entry, 1), lines.Against(f.Entry, 2));
  const postgame::BoxExtraLine& x = lines.Pitching[f.Entry];
  // Innings in written form, thirds as tenths, to be compared with the typed limit: 19 outs give 6
  // + 1 / 10.0 = 6.1.
  const double innings = x.Outs / 3 + (x.Outs % 3) / 10.0;
  const store::GameLogLimits& l = r.Limits;
  const double ip = Limit(l.IPText);
  // `above` enforces a maximum and `below` a minimum; with a limit of 0 both are false, so the row
  // stays.
  const auto above = [](const std::string& text, int value) { return Limit(text) != 0 && value > Limit(text); };
  const auto below = [](const std::string& text, int value) { return Limit(text) != 0 && value < Limit(text); };
  if ((ip != 0 && ip > innings) || above(l.PITCHHText, a.H) || above(l.PITCHRtext, x.R) || above(l.PITCHERtext, x.ER) ||
      below(l.PITCHWText, a.BB) || below(l.PITCHKText, a.K)) {
    grid.SetRowHeight(row, 0);
  }
  grid.Cell(row, 4) = " " + LogInnings(x.Outs);
  grid.Cell(row, 5) = std::to_string(lines.EntryPitches[f.Entry]);
  const std::array<int, 5> game5{a.H, x.R, x.ER, a.BB, a.K};
  for (std::size_t i = 0; i < game5.size(); ++i) grid.Cell(row, static_cast<int>(i) + 6) = std::to_string(game5[i]);
  grid.Cell(row, kPitchNotes) = PitchingNote(box, f.Side, f.Entry, a, d);
  if (!grid.RowHidden(row)) {
    t.Outs += x.Outs, t.H += a.H, t.R += x.R, t.ER += x.ER, t.BB += a.BB, t.K += a.K;
  }
  grid.Cell(row, 12) = LogInnings(t.Outs);
  const std::array<int, 5> sums{t.H, t.R, t.ER, t.BB, t.K};
  for (std::size_t i = 0; i < sums.size(); ++i) grid.Cell(row, static_cast<int>(i) + 13) = std::to_string(sums[i]);
  // Dividing by 3.0 keeps the thirds of an inning: 3 earned runs in 20 outs give 27 / 6.67, about
  // 4.05. Without an out the figure is 0, whatever runs were allowed.
  const double era = t.Outs == 0 ? 0.0 : 9.0 * t.ER / (t.Outs / 3.0);
  grid.Cell(row, 18) = store::FormatNumber(era, "##0.00");
  grid.Cell(row, 19) = std::to_string(t.W);
  grid.Cell(row, 20) = std::to_string(t.L);
  grid.Cell(row, 21) = std::to_string(t.Sv);
}

// Rows stand in listing order; they are filled from the earliest game on,
// so the running totals grow with the season.
template <class Fill>
void FillRows(store::GridTable& grid, const std::vector<int>& games, bool oldestFirst, Fill fill) {
  const int n = static_cast<int>(games.size());
  for (int step = 0; step < n; ++step) {
    // With three games listed newest first, rows 3, 2 and 1 are filled in that order, as the
    // earliest game stands at the bottom.
    const int i = oldestFirst ? step : n - 1 - step;
    fill(grid, i + 1, games[static_cast<std::size_t>(i)]);
  }
}

// Headings are trimmed and put in capitals before the look-up, so "  Avg" finds AVG and gets 6.
// The date column has an empty heading and takes 15 by its number; other headings not in the table
// get 4.
int ReportWidth(std::string_view heading, int column) {
  std::string key(platform::Trimmed(heading));
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static constexpr std::array<std::pair<std::string_view, int>, 14> kWidths{{
      {"CG", 3}, {"GS", 3}, {"SV", 3}, {"W", 3}, {"L", 3}, {"ERA", 8}, {"IP", 6},
      {"PCT", 6}, {"AVE", 6}, {"AVG", 6}, {"OB", 6}, {"SLG", 6}, {"SCORE", 7}, {"NOTES", 13},
  }};
  for (const auto& [text, width] : kWidths) {
    if (key == text) return width;
  }
  return column == 1 ? 15 : 4;
}

}  // namespace

// The digit after the point counts thirds of an inning: 18 outs give 6.0, 19 give 6.1 and 20 give
// 6.2.
std::string LogInnings(int outs) { return std::to_string(outs / 3) + "." + std::to_string(outs % 3); }

PlayerGameLogs BuildPlayerGameLogs(const GameLogRequest& r) {
  PlayerGameLogs logs;
  for (const int game : CandidateGames(r)) {
    const Found f = Locate(game, r);
    if (f.Entry == 0) continue;
    logs.BattingGames.push_back(game);
    // Reached only for games already put in the batting list, so an empty batting list below means
    // there are no pitching games either.
    if (f.Box->Game.Pitching[f.Entry].G != 0) logs.PitchingGames.push_back(game);
  }
  if (logs.BattingGames.empty()) return logs;
  logs.BatGrid = LaidOut(kBatColumns, static_cast<int>(logs.BattingGames.size()));
  // Lives outside the fill callback, which holds it by reference, so each row goes on from the
  // totals of the row before.
  std::array<int, 10> batting{};
  FillRows(logs.BatGrid, logs.BattingGames, r.OldestFirst,
           [&](store::GridTable& grid, int row, int game) { FillBattingRow(grid, row, game, r, batting); });
  logs.PitchGrid = LaidOut(kPitchColumns, static_cast<int>(logs.PitchingGames.size()));
  PitchingTotals pitching;
  FillRows(logs.PitchGrid, logs.PitchingGames, r.OldestFirst,
           [&](store::GridTable& grid, int row, int game) { FillPitchingRow(grid, row, game, r, pitching); });
  return logs;
}

std::string NoGamesMessage(const std::string& thirdName) {
  return std::string(platform::RightTrimmedText(thirdName)) + " Has Not Played Any Games";
}

// Prints the headings and the visible rows, right-justified to the width their heading calls for.
// Column 0, the game number, is left out.
std::vector<std::string> GameLogReport(const std::string& nameLabel, const store::GridTable& grid) {
  store::LineWriter out;
  out.TabTo(9);
  out.Line("Game Logs: " + nameLabel);
  out.EndLine();
  const auto write = [&](int row) {
    for (int c = 1; c < grid.Cols(); ++c) {
      const int width = ReportWidth(grid.Cell(0, c), c);
      out.Write(store::RightJustified(platform::Trimmed(grid.Cell(row, c)), width));
    }
    out.EndLine();
  };
  // Written without asking RowHidden, because LaidOut gives the heading row height 0.
  write(0);
  for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
    if (!grid.RowHidden(row)) write(row);
  }
  return out.Lines();
}

}  // namespace zephra::season
