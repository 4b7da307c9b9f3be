/*
 * Builds the batting and pitching game logs for the shown player. DisplayGameLogs identifies him,
 * takes his club's games from CandidateGames, looks him up in each box with Locate and sorts the
 * games into the two lists in GameLogState. FillLog then writes one row per game, from oldest to
 * newest so that season totals accumulate whatever order is displayed. Side 1 is the visitor and 2
 * the home club, and game numbers are 1-based positions in GameScores. Each grid's last column
 * holds the game number, which lets GameOfLogRow find the game after rows have been sorted.
 */
#include "teams/card/game_logs/game_logs.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "narration/vocabulary/word_lists.h"
#include "postgame/box_file/box_lines.h"
#include "postgame/box_file/played_boxes.h"
#include "store/state/cursors.h"
#include "store/stats/game_log_filter.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"
#include "teams/card/game_logs/game_log_notes.h"
#include "teams/card/heading_strips.h"

namespace zephra::teams {

namespace {

// Columns 3 to 14 are the game's figures, 15 the note, 16 to 27 the totals so far. A width of 0
// hides a column that is still filled: the CS total and the game number. Adding or moving a column
// shifts the fixed indexes in FillBattingRow.
constexpr std::array<GridColumn, 29> kBatColumns{{
    {"", 850},    {"Opp", 560}, {"Score", 730}, {"Ab", 340},   {"  R", 340}, {"  H", 340}, {" BI", 340},
    {"BB", 340},  {"  K", 340}, {"2B", 340},    {"3B", 340},   {"HR", 340},  {"SB", 340},  {"CS", 340},
    {"  E", 340}, {"", 1050},   {" Ab", 410},   {"   R", 410}, {"   H", 410}, {" BI", 410}, {"BB", 410},
    {"  K", 410}, {"2B", 410},  {"3B", 410},    {" HR", 410},  {"SB", 410},  {"CS", 0},    {"  Avg", 520},
    {"", 0},
}};

// Columns 3 to 10 are the game's figures, 11 the note, 12 to 22 the totals so far, and 23 the game
// number at width 0.
constexpr std::array<GridColumn, 24> kPitchColumns{{
    {"", 850},     {"Opp", 560},   {"Score", 730}, {"  IP", 475},   {"  Ct", 415},  {"  H", 360},
    {"  R", 360},  {" ER", 360},   {" HR", 360},   {" BB", 360},    {"  K", 360},   {" ", 1225},
    {"    IP", 570}, {"   H", 480}, {"   R", 480},  {"  ER", 480},   {"  HR", 480},  {"  BB", 480},
    {"    K", 480}, {" ERA", 550},  {"  W", 360},   {"   L", 360},   {" Sv", 360},   {"", 0},
}};

constexpr int kBatNotes = 15;
constexpr int kBatGame = 28;
constexpr int kPitchNotes = 11;
constexpr int kPitchGame = 23;
constexpr int kNotFound = 0;

// Whom the logs are of: his club, his number and his roster slots there.
struct LoggedPlayer {
  int Team = 0;
  int Number = 0;
  std::vector<int> Slots;
  bool Pitches = false;  // he pitched in the replay season
  // Slot 0 never matches, so a decision slot of 0 in a box credits nobody.
  bool Holds(int slot) const { return slot != 0 && std::ranges::find(Slots, slot) != Slots.end(); }
  // The slots are gathered in ascending order, so this is the highest; 0 means no roster slot was
  // found for him.
  int LastSlot() const { return Slots.empty() ? 0 : Slots.back(); }
};

// One listed game as its box shows him: his side and box entry (0 when he
// is not in it or the box could not be read).
struct LoggedGame {
  int Game = 0;
  int Side = 1;
  int Entry = kNotFound;
  const postgame::BoxScoreRecord* Box = nullptr;
};

const store::ScheduleRecord& Score(int game) { return store::League().GameScores[static_cast<std::size_t>(game - 1)].Game; }

// 0 and anything above 2 count as game 1 of the day.
int GameOfDay(const store::ScheduleRecord& g) { return g.GameOfDay == 0 || g.GameOfDay > 2 ? 1 : g.GameOfDay; }

bool Plays(const store::ScheduleRecord& g, int team) { return g.VisitorTeam == team || g.HomeTeam == team; }

// His club's played games on the dates the opponent list allows, kinds as
// the check boxes allow, in the chosen date order.
std::vector<int> CandidateGames(int team) {
  const std::vector<store::GameScoreRecord>& scores = store::League().GameScores;
  const PlayerCardState& card = PlayerCard();
  const int index = GameLogs().OpponentIndex;
  const int opponent = index > 0 && index < static_cast<int>(card.OpponentListTeams.size())
                           ? card.OpponentListTeams[static_cast<std::size_t>(index)]
                           : 0;
  // Two passes are needed: the first marks dates with a game against the chosen opponent, the
  // second takes the club's games on a marked date. If the club met teams 5 and 7 on one day,
  // choosing team 5 lists both games.
  std::array<std::array<bool, 32>, 13> marked{};
  for (const store::GameScoreRecord& s : scores) {
    const store::ScheduleRecord& g = s.Game;
    if (!Plays(g, team) || g.Month > 12 || g.Day > 31) continue;
    const int other = g.VisitorTeam == team ? g.HomeTeam : g.VisitorTeam;
    if (opponent == 0 || other == opponent) marked[g.Month][g.Day] = true;
  }
  const store::SetupRecord& setup = store::Setup();
  std::vector<int> games;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    const store::ScheduleRecord& g = scores[i].Game;
    if (!Plays(g, team) || g.Day < 1 || g.Day > 31 || g.Month > 12 || !marked[g.Month][g.Day]) continue;
    const char kind = static_cast<char>(g.PlayoffMark.bytes[0]);
    // Only the marks L and P are filtered; a game with any other mark passes both check boxes.
    if ((kind == 'L' && setup.PlayerCardRegularSeason == 0) || (kind == 'P' && setup.PlayerCardPlayoffs == 0)) continue;
    games.push_back(static_cast<int>(i) + 1);
  }
  const bool newestFirst = setup.GameLogSortChoice != 1;
  // Compares month, then day, then game of day; the year plays no part. Equal keys keep their
  // GameScores order in either direction. FillLog depends on this sort, since it expects the
  // oldest game at one end of the list.
  std::ranges::stable_sort(games, [newestFirst](int a, int b) {
    const store::ScheduleRecord& x = Score(a);
    const store::ScheduleRecord& y = Score(b);
    const std::array<int, 3> kx{x.Month, x.Day, GameOfDay(x)};
    const std::array<int, 3> ky{y.Month, y.Day, GameOfDay(y)};
    return newestFirst ? kx > ky : kx < ky;
  });
  return games;
}

LoggedGame Locate(int game, const LoggedPlayer& who) {
  LoggedGame lg;
  lg.Game = game;
  lg.Side = Score(game).HomeTeam == who.Team ? 2 : 1;
  lg.Box = postgame::PlayedGameBox(game);
  // Number 0 would match any box entry holding 0, so the search is skipped.
  if (lg.Box == nullptr || who.Number == 0) return lg;
  for (int e = 1; e <= postgame::kBoxEntriesPerSide; ++e) {
    // The first entry with his number is taken. Entry is set only while Box is set, so callers
    // that see an entry may use Box without a null check.
    if (lg.Box->Game.PlayerNumbers[postgame::BoxEntry(lg.Side, e)] == who.Number) {
      lg.Entry = postgame::BoxEntry(lg.Side, e);
      break;
    }
  }
  return lg;
}

// Date, opponent and score, from the played game's record.
void WriteCommonColumns(CardGrid& grid, int row, const LoggedGame& lg) {
  const store::ScheduleRecord& g = Score(lg.Game);
  const bool playoff = g.PlayoffMark.bytes[0] == 'P';
  std::string date = playoff ? "P-" : "";
  if (g.Month >= 1 && g.Month <= 12) date += narration::kMonthAbbreviations[static_cast<std::size_t>(g.Month - 1)];
  grid.Cell(row, 0) = date + " " + std::to_string(g.Day);
  const int other = lg.Side == 2 ? g.VisitorTeam : g.HomeTeam;
  grid.Cell(row, 1) = std::string(store::Teams(other).Abbreviation.Raw());
  const int own = g.Runs[lg.Side];
  // 3 - Side is the other side: 1 gives 2 and 2 gives 1.
  const int theirs = g.Runs[3 - lg.Side];
  grid.Cell(row, 2) = std::string(own >= theirs ? "W" : " L") + " " + std::to_string(own) + "-" + std::to_string(theirs);
}

// A box keeps a player's figures in two lines; the rows show their sum, field by field. Results
// are narrowed back to 8 bits, so a sum has to stay within 255.
postgame::BoxStatLine Sum(const postgame::BoxStatLine& a, const postgame::BoxStatLine& b) {
  postgame::BoxStatLine s;
  s.AB = static_cast<std::uint8_t>(a.AB + b.AB);
  s.H = static_cast<std::uint8_t>(a.H + b.H);
  s.Doubles = static_cast<std::uint8_t>(a.Doubles + b.Doubles);
  s.Triples = static_cast<std::uint8_t>(a.Triples + b.Triples);
  s.HR = static_cast<std::uint8_t>(a.HR + b.HR);
  s.BB = static_cast<std::uint8_t>(a.BB + b.BB);
  s.K = static_cast<std::uint8_t>(a.K + b.K);
  s.RBI = static_cast<std::uint8_t>(a.RBI + b.RBI);
  s.HBP = static_cast<std::uint8_t>(a.HBP + b.HBP);
  return s;
}

bool Injured(const postgame::BoxGameLines& lines, int entry) { return lines.InjuryMonth[entry] != 0 && lines.InjuryDay[entry] != 0; }

// A row is hidden when a minimum box holds a number above 0 that the
// game's value falls short of.
bool BelowMinimum(const std::string& box, double value) {
  // A box of 2 hides 0 and 1 and keeps 2; a box that reads as 0 hides nothing.
  const double minimum = store::Val(box);
  return minimum > 0 && value < minimum;
}

struct BattingTotals {
  std::array<int, 11> Counts{};  // AB, R, H, BI, BB, K, 2B, 3B, HR, SB, CS
};

// Totals are advanced before the minimums are tested, so a hidden row's figures still count in the
// rows after it. A game without an entry or with G at 0 leaves c at zeros: it adds nothing, and a
// minimum above 0 hides its row.
void FillBattingRow(CardGrid& grid, int row, const LoggedGame& lg, const LoggedPlayer& who, BattingTotals& t) {
  WriteCommonColumns(grid, row, lg);
  grid.Cell(row, kBatGame) = std::to_string(lg.Game);
  std::array<int, 11> c{};
  // The order matters: with no entry, Box may be null, and the test stops before using it.
  if (lg.Entry == kNotFound || lg.Box->Game.BattingExtra[lg.Entry].G == 0) {
    grid.Cell(row, 14) = " ";
  } else {
    const postgame::BoxGameLines& lines = lg.Box->Game;
    const postgame::BoxStatLine b = Sum(lines.Batting(lg.Entry, 1), lines.Batting(lg.Entry, 2));
    const postgame::BoxBattingExtra& x = lines.BattingExtra[lg.Entry];
    int errors = 0;
    // Errors are kept per position, so a man who moved during the game needs all nine added.
    for (int pos = 1; pos <= 9; ++pos) errors += lines.Fielding(lg.Entry, pos).E;
    // The order of these eleven must match BattingTotals, the column runs below and the ten
    // entries of boxes: index 0 goes to column 3 for the game and to column 16 for the totals.
    c = {b.AB, x.R, b.H, b.RBI, b.BB, b.K, b.Doubles, b.Triples, b.HR, x.SB, x.CS};
    for (std::size_t i = 0; i < c.size(); ++i) t.Counts[i] += c[i];
    for (int col = 3; col <= 6; ++col) grid.Cell(row, col) = std::to_string(c[static_cast<std::size_t>(col - 3)]);
    for (int col = 7; col <= 13; ++col) {
      if (c[static_cast<std::size_t>(col - 3)] > 0) grid.Cell(row, col) = std::to_string(c[static_cast<std::size_t>(col - 3)]);
    }
    if (errors > 0) grid.Cell(row, 14) = std::to_string(errors);
    BattingGameFacts f;
    f.Injured = Injured(lines, lg.Entry);
    f.Ejected = lg.Box->Ejected[lg.Entry] == 1;
    f.H = b.H, f.Doubles = b.Doubles, f.Triples = b.Triples, f.HR = b.HR, f.RBI = b.RBI, f.SB = x.SB, f.E = errors;
    f.GrandSlams = x.GrandSlams;
    if (who.LastSlot() != 0) f.InsideParkHR = lg.Box->InsideParkHomeRuns(who.LastSlot(), lg.Side);
    grid.Cell(row, kBatNotes) = BattingNote(f);
    for (int col = 16; col <= 26; ++col) grid.Cell(row, col) = std::to_string(t.Counts[static_cast<std::size_t>(col - 16)]);
    grid.Cell(row, 27) = RateCell(t.Counts[2], t.Counts[0], "#.000");
  }
  // The "Game Log Search Filter" window's boxes: a box holding a number
  // above 0 hides the rows whose value is smaller.
  const store::GameLogLimits& m = store::GameLogFilter();
  const std::array<const std::string*, 10> boxes{&m.ABText, &m.RText, &m.HText, &m.RBIText, &m.WText,
                                                 &m.KText,  &m.DText, &m.TText, &m.HRText, &m.SBText};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (BelowMinimum(*boxes[i], c[i])) grid.Heights[static_cast<std::size_t>(row)] = 0;
  }
}

struct PitchingTotals {
  int Outs = 0, H = 0, R = 0, ER = 0, HR = 0, BB = 0, K = 0, W = 0, L = 0, Sv = 0;
};

void FillPitchingRow(CardGrid& grid, int row, const LoggedGame& lg, const LoggedPlayer& who, PitchingTotals& t) {
  WriteCommonColumns(grid, row, lg);
  grid.Cell(row, kPitchGame) = std::to_string(lg.Game);
  // The "Game Log Search Filter" window's boxes: a box holding a number
  // above 0 hides the rows whose value is smaller.
  const store::GameLogLimits& m = store::GameLogFilter();
  if (lg.Entry == kNotFound || lg.Box->Game.Pitching[lg.Entry].G == 0) {
    grid.Cell(row, kPitchNotes) = " ";
    // He has no pitching figures here, so each box is tested against 0 and one minimum above 0
    // hides the row.
    for (const std::string* box : {&m.IPText, &m.PITCHHText, &m.PITCHRtext, &m.PITCHERtext, &m.PITCHWText, &m.PITCHKText}) {
      if (BelowMinimum(*box, 0)) grid.Heights[static_cast<std::size_t>(row)] = 0;
    }
    return;
  }
  const postgame::BoxScoreRecord& box = *lg.Box;
  const postgame::BoxGameLines& lines = box.Game;
  const postgame::BoxStatLine a = Sum(lines.Against(lg.Entry, 1), lines.Against(lg.Entry, 2));
  const postgame::BoxExtraLine& x = lines.Pitching[lg.Entry];
  const int s = lg.Side;
  const postgame::BoxHeader& h = box.Header;
  // The box names its pitchers by roster slot, so the side must match as well: the same slot
  // number can occur on both sides.
  const bool won = h.WinningSide == s && who.Holds(h.WinningPitcherSlot);
  const bool saved = h.WinningSide == s && who.Holds(h.SavePitcherSlot);
  const bool lost = h.LosingPitcherSide == s && who.Holds(h.LosingPitcherSlot);
  // Outs are totaled rather than innings, because thirds don't add up in innings notation: 6.2 and
  // 0.1 are 20 + 1 outs, or 7 innings.
  t.Outs += x.Outs, t.H += a.H, t.R += x.R, t.ER += x.ER, t.HR += a.HR, t.BB += a.BB, t.K += a.K;
  t.W += won ? 1 : 0, t.L += lost ? 1 : 0, t.Sv += saved ? 1 : 0;

  grid.Cell(row, 3) = " " + InningsText(x.Outs);
  if (who.LastSlot() != 0) grid.Cell(row, 4) = std::to_string(lines.SlotPitchesThrown(who.LastSlot(), s));
  const std::array<int, 6> game{a.H, x.R, x.ER, a.HR, a.BB, a.K};
  for (std::size_t i = 0; i < game.size(); ++i) grid.Cell(row, static_cast<int>(i) + 5) = std::to_string(game[i]);
  PitchingGameFacts f;
  f.Injured = Injured(lines, lg.Entry);
  f.Ejected = box.Ejected[lg.Entry] == 1;
  f.OtherRuns = h.TeamRuns[3 - s], f.OtherHits = h.TeamHits[3 - s], f.OwnRuns = h.TeamRuns[s];
  f.PitchersUsed = lines.PitchersUsedCount[s];
  f.BB = a.BB, f.HBP = a.HBP, f.K = a.K;
  f.Won = won, f.Saved = saved, f.Lost = lost;
  grid.Cell(row, kPitchNotes) = PitchingNote(f);
  grid.Cell(row, 12) = InningsText(t.Outs);
  const std::array<int, 6> sums{t.H, t.R, t.ER, t.HR, t.BB, t.K};
  for (std::size_t i = 0; i < sums.size(); ++i) grid.Cell(row, static_cast<int>(i) + 13) = std::to_string(sums[i]);
  grid.Cell(row, 19) = t.Outs > 0 ? store::FormatNumber(EarnedRunAverage(t.ER, t.Outs), "##0.00") : "0.00";
  grid.Cell(row, 20) = std::to_string(t.W);
  grid.Cell(row, 21) = std::to_string(t.L);
  grid.Cell(row, 22) = std::to_string(t.Sv);
  // The digit after the point counts outs, not tenths: 20 outs give 6 + 0.2 = 6.2. A filter of 6.1
  // therefore keeps 20 outs and hides 18.
  const double innings = x.Outs / 3 + (x.Outs % 3) / 10.0;
  const std::array<std::pair<const std::string*, double>, 6> minimums{
      {{&m.IPText, innings},
       {&m.PITCHHText, static_cast<double>(a.H)},
       {&m.PITCHRtext, static_cast<double>(x.R)},
       {&m.PITCHERtext, static_cast<double>(x.ER)},
       {&m.PITCHWText, static_cast<double>(a.BB)},
       {&m.PITCHKText, static_cast<double>(a.K)}}};
  for (const auto& [box, value] : minimums) {
    if (BelowMinimum(*box, value)) grid.Heights[static_cast<std::size_t>(row)] = 0;
  }
}

// Fills each log's rows in listing order, visiting them from the oldest
// game so the totals so far grow with the season.
template <class Totals, class Fill>
void FillLog(CardGrid& grid, const std::vector<int>& games, const LoggedPlayer& who, Fill fill) {
  const int n = static_cast<int>(games.size());
  // All rows are added first, because the loop below may start with the last one. Cells and
  // Heights must stay equally long.
  for (int i = 0; i < n; ++i) {
    grid.Cells.emplace_back(static_cast<std::size_t>(grid.Cols()));
    grid.Heights.push_back(kCardRowHeight);
  }
  const bool oldestFirst = store::Setup().GameLogSortChoice == 1;
  Totals totals;
  for (int step = 0; step < n; ++step) {
    // With three games listed newest first, i runs 2, 1, 0, so the oldest game fills row 3 first.
    // Row i + 1 skips the heading row.
    const int i = oldestFirst ? step : n - 1 - step;
    fill(grid, i + 1, Locate(games[static_cast<std::size_t>(i)], who), who, totals);
  }
}

LoggedPlayer ShownPlayerOfLogs() {
  const store::Cursors& cursor = store::Cursor();
  LoggedPlayer who;
  who.Team = store::ClubOfTeamNumber(store::Sides().SideTeam[cursor.CurrentSide]);
  if (!PlayerShown()) return who;
  who.Number = ShownPlayer().PlayerId;
  who.Pitches = ShownPlayer().Pitching[2].G > 0;
  // Decisions are his wherever his club's roster holds his number, also
  // when the card shows a copy of him from the league's player file.
  if (who.Number != 0 && store::TeamLeagueByNumber(who.Team) != 0) {
    const store::TeamRecord& team = store::Teams(who.Team);
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (team.Roster[slot] == who.Number) who.Slots.push_back(slot);
    }
  }
  return who;
}

}  // namespace

void DisplayGameLogs() {
  CardGrid& bat = Grid("BatLogGrid");
  CardGrid& pitch = Grid("PitchLogGrid");
  LayOutColumns(bat, kBatColumns);
  LayOutColumns(pitch, kPitchColumns);
  GameLogState& state = GameLogs();
  state.BattingLogGames.clear();
  state.PitchingLogGames.clear();
  const LoggedPlayer who = ShownPlayerOfLogs();
  if (store::TeamLeagueByNumber(who.Team) != 0 && who.Number != 0) {
    const bool dnp = store::Setup().PlayerCardDnpGames != 0;
    for (const int game : CandidateGames(who.Team)) {
      const LoggedGame lg = Locate(game, who);
      // A game without a box readable here is listed with its score alone.
      const bool unread = lg.Box == nullptr;
      if (lg.Entry != kNotFound || dnp || unread) state.BattingLogGames.push_back(game);
      // A game he played without pitching is listed here only when the DNP setting is on. For an
      // unreadable box the replay season decides instead: who.Pitches says whether he pitched in
      // it at all.
      if (dnp || (unread && who.Pitches) || (lg.Entry != kNotFound && lg.Box->Game.Pitching[lg.Entry].G > 0)) {
        state.PitchingLogGames.push_back(game);
      }
    }
    FillLog<BattingTotals>(bat, state.BattingLogGames, who, FillBattingRow);
    FillLog<PitchingTotals>(pitch, state.PitchingLogGames, who, FillPitchingRow);
  }
  PlaceHeadingStrip(bat, "BatLogHeaderGrid");
  PlaceHeadingStrip(pitch, "PitchLogHeaderGrid");
}

int GameOfLogRow(const CardGrid& grid, int row) {
  // Row 0 is the heading; it and rows past the end give 0, which is no game.
  if (row < 1 || row >= grid.Rows() || grid.Cols() == 0) return 0;
  return static_cast<int>(store::Val(grid.Cell(row, grid.Cols() - 1)));
}

}  // namespace zephra::teams
