/*
 * Divides the season batting and pitching totals of the league's players between left and right
 * hand, using rows of two research files. Each row is matched to one player by name, team letter
 * and similar size, and the user is asked about larger rows and players left over. DivideByRow
 * then fills the two hand lines and TotalsFromSplits adds them up again as the season line.
 * Batting is finished before pitching, and SumTwins comes last because it adds up the finished
 * lines. All this happens in the shared player tables; the players are written at the end, so a No
 * returns before that write.
 */
#include "tools/data/research/split_import.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/helpers/game_lines.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "ratings/stat_corrections.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/cursors_kept.h"
#include "tools/data/kit/csv_rows.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/record_count.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace {

using platform::TrimmedUpper;
using store::BattingStatLine;
using store::PlayerRecord;

constexpr int kRowItems = 31;

// Visits the eleven counts the tool divides: the line's field, the row's
// count of each hand, and whether a pitcher's line takes the row's own.
template <class Visit>
void ForEachCount(BattingStatLine& total, BattingStatLine& left, BattingStatLine& right, const HandCounts& l,
                  const HandCounts& r, Visit visit) {
  // The flag is true for AB, BB, doubles and triples alone. A count missing from this list, such
  // as intentional walks, is neither divided nor summed.
  visit(total.AB, left.AB, right.AB, l.AB, r.AB, true);
  visit(total.H, left.H, right.H, l.H, r.H, false);
  visit(total.BB, left.BB, right.BB, l.BB, r.BB, true);
  visit(total.K, left.K, right.K, l.K, r.K, false);
  visit(total.RBI, left.RBI, right.RBI, l.RBI, r.RBI, false);
  visit(total.Doubles, left.Doubles, right.Doubles, l.Doubles, r.Doubles, true);
  visit(total.Triples, left.Triples, right.Triples, l.Triples, r.Triples, true);
  visit(total.HR, left.HR, right.HR, l.HR, r.HR, false);
  visit(total.HBP, left.HBP, right.HBP, l.HBP, r.HBP, false);
  visit(total.SH, left.SH, right.SH, l.SH, r.SH, false);
  visit(total.SF, left.SF, right.SF, l.SF, r.SF, false);
}

// Picks the clamp by the width of the field, so one visitor serves both byte and 16-bit counts and
// a large sum is limited before it is stored.
template <class T>
T Stored(std::int64_t value) {
  if constexpr (sizeof(T) == 1) {
    return store::ClampToByte(value);
  } else {
    return store::ClampToInt16(value);
  }
}

// The totals as the sums of the two split lines (intentional walks stay).
void TotalsFromSplits(BattingStatLine& total, const BattingStatLine& left, const BattingStatLine& right) {
  // ForEachCount takes changeable lines, so copies stand in for the const ones; the empty hand
  // counts are ignored by this visitor.
  BattingStatLine l = left;
  BattingStatLine r = right;
  ForEachCount(total, l, r, {}, {}, [](auto& t, auto& a, auto& b, int, int, bool) {
    t = Stored<std::remove_reference_t<decltype(t)>>(static_cast<std::int64_t>(a) + b);
  });
}

struct SplitRow {
  std::string Team, First, Last;  // upper case; the team's first letter is compared
  std::string Shown;              // "First Last" as the file gives them, for the questions
  HandCounts Left, Right;
  int Appearances = 0;  // plate appearances or batters faced, both hands
  int Hits = 0;
  // Set once a player takes the row: later players pass over it, and RowsAccepted does not ask
  // about it.
  bool Used = false;
};

HandCounts HandOf(const CsvRows& rows, int first) {
  const auto n = [&rows, first](int k) { return static_cast<int>(rows.Number(first + k)); };
  // The twelve items fill HandCounts by position, so its fields must stay in the order of the
  // file's columns. The hands start at items 6 and 19, thus 6 to 17 and 19 to 30.
  return {n(0), n(1), n(2), n(3), n(4), n(5), n(6), n(7), n(8), n(9), n(10), n(11)};
}

std::vector<SplitRow> ReadRows(const std::string& name, int season) {
  const std::filesystem::path file = InputFolder(InputSet::ResearchDatabase) / name;
  std::optional<CsvRows> rows = CsvRows::Open(file, kRowItems);
  if (!rows) StopUnread(file);
  std::vector<SplitRow> read;
  while (rows->Next()) {
    // The file may hold many seasons; only rows of the league's season are kept.
    if (static_cast<int>(rows->Number(1)) != season) continue;
    SplitRow row{TrimmedUpper(rows->Item(2)), TrimmedUpper(rows->Item(4)), TrimmedUpper(rows->Item(5)),
                 rows->Item(4) + " " + rows->Item(5), HandOf(*rows, 6), HandOf(*rows, 19)};
    const HandCounts& l = row.Left;
    const HandCounts& r = row.Right;
    // The same five counts as BattingAppearances, so that a batting row and a player can be
    // compared.
    row.Appearances = l.AB + l.BB + l.HBP + l.SH + l.SF + r.AB + r.BB + r.HBP + r.SH + r.SF;
    row.Hits = l.H + r.H;
    read.push_back(std::move(row));
  }
  return read;
}

// Adds up the two hand lines, not the season line, so it has to be taken before DivideByRow
// rewrites them.
int BattingAppearances(const PlayerRecord& p) {
  int sum = 0;
  for (int hand = 1; hand <= 2; ++hand) {
    const BattingStatLine& b = p.Batting(1, hand);
    sum += b.AB + b.BB + b.HBP + b.SH + b.SF;
  }
  return sum;
}

// Leaves out SH and SF, which a row's Appearances includes, so the two can differ by those even
// for the same pitcher.
int BattersFaced(const PlayerRecord& p) {
  int sum = 0;
  for (int hand = 1; hand <= 2; ++hand) {
    const BattingStatLine& b = p.Against(1, hand);
    sum += b.AB + b.BB + b.HBP;
  }
  return sum;
}

int HitsAllowed(const PlayerRecord& p) { return p.Against(1, 1).H + p.Against(1, 2).H; }

// Only first letters are compared, so BOS and BAL count as the same team and the name and size
// tests must tell them apart. A blank on either side fails. Callers check OnLeagueTeam first, as
// the team number is used as an index here.
bool SameTeamLetter(const SplitRow& row, const PlayerRecord& p) {
  const std::string code = TrimmedUpper(store::Teams(p.Team).Abbreviation.Str());
  return !row.Team.empty() && !code.empty() && row.Team[0] == code[0];
}

// Teams 81 to 99 are off-league: they get no row of their own and are filled by SumTwins.
bool OnLeagueTeam(const PlayerRecord& p) { return p.Team >= 1 && p.Team <= 80; }

bool HasTotals(const BattingStatLine& t) { return t.AB > 0 || t.BB > 0 || t.HBP > 0 || t.SH > 0 || t.SF > 0; }

std::string SeasonText(int season) { return store::Str(season); }

// Asks about the rows no player took; false when answered No.
bool RowsAccepted(platform::Talk& talk, const std::vector<SplitRow>& rows, int most, const char* kind, int season) {
  for (const SplitRow& row : rows) {
    // Rows of `most` appearances or fewer are passed over without a question. Each Yes moves on to
    // the next row; the first No ends the import.
    if (row.Used || row.Appearances <= most) continue;
    if (!talk.YesNo(SeasonText(season) + kind + "RESEARCH DB Import data NOT assigned for " + row.Shown)) {
      return false;
    }
  }
  return true;
}

// Asks about the players no row took; false when answered No.
bool PlayersAccepted(platform::Talk& talk, const std::vector<int>& assigned, const std::vector<int>& appearances, const char* kind,
                     int season) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    const PlayerRecord& p = tables.LeaguePlayers(n);
    const std::size_t i = static_cast<std::size_t>(n);
    // Players with 20 appearances or fewer are not asked about.
    if (!OnLeagueTeam(p) || appearances[i] <= 20 || assigned[i] != 0) continue;
    std::string city = store::Teams(p.Team).City.Str();
    // Pads or cuts the city to 15 characters so that the count after it lines up from one question
    // to the next.
    city.resize(15, ' ');
    const std::string text = SeasonText(season) + kind + "No IMPORT data for OQS X:" + store::Str(n) + "  ID:" +
                             store::Str(p.PlayerId) + "  " + std::string(platform::Trimmed(p.FirstName.Str())) + " " +
                             std::string(platform::Trimmed(p.LastName.Str())) + "  " + city + " OQS:" +
                             store::Str(appearances[i]);
    if (!talk.YesNo(text)) return false;
  }
  return true;
}

// A twin's line added to one of his: the eleven counts, intentional walks
// left as they were.
void AddCounts(BattingStatLine& line, const BattingStatLine& twin) {
  const std::uint8_t ibb = line.IBB;
  line = game::Plus(line, twin);
  line.IBB = ibb;
}

// The same person on a league club: names, hands and age as stored, trimmed.
bool Twins(const PlayerRecord& p, const PlayerRecord& q) {
  using platform::Trimmed;
  // Letter case counts here, unlike in the row matching, which compares upper-case names.
  return Trimmed(q.FirstName.Str()) == Trimmed(p.FirstName.Str()) && Trimmed(q.LastName.Str()) == Trimmed(p.LastName.Str()) &&
         Trimmed(q.Bats.Str()) == Trimmed(p.Bats.Str()) && Trimmed(q.Throws.Str()) == Trimmed(p.Throws.Str()) && q.Age == p.Age;
}

// Off-league records take the sums of their league twins' split lines; one
// without a twin keeps his lines.
void SumTwins() {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    PlayerRecord& p = tables.LeaguePlayers(n);
    // Passes over teams 1 to 80 and numbers above 99; what remains is team 0 or below and 81 to
    // 99.
    if (p.Team >= 1 && !(p.Team >= 81 && p.Team <= 99)) continue;
    // There may be several: a player with 300 AB on one club and 200 on another gives his
    // off-league record 500.
    std::vector<int> twins;
    for (int t = 1; t <= tables.LeaguePlayerCount; ++t) {
      const PlayerRecord& q = tables.LeaguePlayers(t);
      // A twin must be on a league team, so off-league records do not feed one another.
      if (t != n && OnLeagueTeam(q) && Twins(p, q)) twins.push_back(t);
    }
    if (twins.empty()) continue;
    // The old counts are cleared because the twins' lines are added on top; intentional walks are
    // carried over.
    for (BattingStatLine* line : {&p.SeasonBatting, &p.SeasonAgainst, &p.Batting(1, 1), &p.Batting(1, 2),
                                  &p.Against(1, 1), &p.Against(1, 2)}) {
      const std::uint8_t ibb = line->IBB;
      *line = {};
      line->IBB = ibb;
    }
    for (const int t : twins) {
      const PlayerRecord& q = tables.LeaguePlayers(t);
      for (int hand = 1; hand <= 2; ++hand) {
        AddCounts(p.Batting(1, hand), q.Batting(1, hand));
        AddCounts(p.Against(1, hand), q.Against(1, hand));
      }
    }
    TotalsFromSplits(p.SeasonBatting, p.Batting(1, 1), p.Batting(1, 2));
    TotalsFromSplits(p.SeasonAgainst, p.Against(1, 1), p.Against(1, 2));
  }
}

}  // namespace

// With `fileCounts` false, the left hand takes the row's left count, at most the total, and the
// right hand takes the rest: a total of 100 with a row of 30 and 60 gives 30 and 70. With it true,
// the flagged counts come straight from the row, here 30 and 60, and need not add up to the total.
void DivideByRow(const BattingStatLine& total, const HandCounts& l, const HandCounts& r, BattingStatLine& left,
                 BattingStatLine& right, bool fileCounts) {
  // ForEachCount wants a changeable total; the copy leaves the caller's line alone.
  BattingStatLine t = total;
  ForEachCount(t, left, right, l, r, [fileCounts](auto& sum, auto& a, auto& b, int lc, int rc, bool own) {
    using Field = std::remove_reference_t<decltype(a)>;
    // With nothing in the total or in the row, both hand lines keep what they held; this also
    // prevents a division by zero.
    if (sum <= 0 || lc + rc <= 0) return;
    if (fileCounts && own) {
      a = Stored<Field>(lc);
      b = Stored<Field>(rc);
      return;
    }
    // The limit of 1 keeps the right hand from going negative: a left count of 120 against a total
    // of 100 gives 100 and 0.
    const double ratio = std::min(static_cast<double>(lc) / sum, 1.0);
    a = Stored<Field>(store::Int(sum * ratio + 0.5));
    b = Stored<Field>(static_cast<std::int64_t>(sum) - a);
  });
}

bool ImportResearchSplits(const std::filesystem::path& league, platform::Talk& talk) {
  // The season comes from team 1, so the teams must be read before this is called.
  const int season = store::Teams(1).Season;
  const std::string question = "Update SPLITS For " + std::to_string(season) + "?";
  if (!talk.YesNoWith(platform::DialogIcon::Critical, question, question)) return false;
  // Comes before the players are read, because the matching below compares first names.
  CorrectFirstNamesInFile(league);
  ReadToolPlayers(league);
  std::vector<SplitRow> batting = ReadRows("Batting LH RH Splits Zephra Sports.csv", season);
  std::vector<SplitRow> pitching = ReadRows("Pitching LH RH Splits Zephra Sports.csv", season);
  store::LeaguePlayerTables& tables = store::PlayerTables();
  // Players are numbered from 1, so slot 0 stays unused.
  const auto size = static_cast<std::size_t>(tables.LeaguePlayerCount) + 1;
  // The sizes are noted before any line is divided, and both the matching and the questions use
  // them. `assigned` holds a row's index plus one, 0 meaning no row.
  std::vector<int> appearances(size), faced(size), hits(size), assigned(size);
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    const PlayerRecord& p = tables.LeaguePlayers(n);
    if (p.Team < 1 || p.Team > 99) continue;
    appearances[static_cast<std::size_t>(n)] = BattingAppearances(p);
    faced[static_cast<std::size_t>(n)] = BattersFaced(p);
    hits[static_cast<std::size_t>(n)] = HitsAllowed(p);
  }
  // The batting rows: whole names first, then the first initial with a closer count.
  for (int pass = 1; pass <= 2; ++pass) {
    for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
      const PlayerRecord& p = tables.LeaguePlayers(n);
      const int pa = appearances[static_cast<std::size_t>(n)];
      if (!OnLeagueTeam(p) || pa <= 0 || assigned[static_cast<std::size_t>(n)] != 0) continue;
      const std::string first = TrimmedUpper(p.FirstName.Str());
      const std::string last = TrimmedUpper(p.LastName.Str());
      for (std::size_t i = 0; i < batting.size(); ++i) {
        SplitRow& row = batting[i];
        if (row.Used || row.Appearances <= 0 || row.Last != last || !SameTeamLetter(row, p)) continue;
        const bool names = pass == 1 ? row.First == first : (!row.First.empty() && !first.empty() && row.First[0] == first[0]);
        // In pass 1 a player of 300 rejects a row of 80: the gap of 220 is allowed, but 80 is not
        // above 30 percent, 90. Players under 50 skip that share test in pass 1 but not in pass 2.
        const int gap = std::abs(row.Appearances - pa);
        const bool close = pass == 1 ? gap < 250 && (pa < 50 || row.Appearances > 0.3 * pa)
                                     : gap < 150 && row.Appearances > 0.3 * pa;
        if (!names || !close) continue;
        row.Used = true;
        assigned[static_cast<std::size_t>(n)] = static_cast<int>(i) + 1;
        break;
      }
    }
  }
  // Both questions come before the first division, so a No here leaves the batting lines as they
  // were read.
  if (!RowsAccepted(talk, batting, 50, " BATTING: ", season)) return false;
  if (!PlayersAccepted(talk, assigned, appearances, " BATTING: ", season)) return false;
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    PlayerRecord& p = tables.LeaguePlayers(n);
    const int row = assigned[static_cast<std::size_t>(n)];
    if (!OnLeagueTeam(p) || row == 0 || !HasTotals(p.SeasonBatting)) continue;
    const SplitRow& r = batting[static_cast<std::size_t>(row - 1)];
    DivideByRow(p.SeasonBatting, r.Left, r.Right, p.Batting(1, 1), p.Batting(1, 2), false);
    const BattingStatLine& t = p.SeasonBatting;
    const BattingStatLine& a = p.Batting(1, 1);
    const BattingStatLine& b = p.Batting(1, 2);
    // DivideByRow gives the right hand the remainder, so a count it divides normally adds up. A
    // mismatch can come from a count it skipped, where the old hand lines disagree with the total.
    // The return comes before the write, though players handled earlier are already changed in
    // memory.
    const char* wrong = t.AB != a.AB + b.AB ? "AB" : t.H != a.H + b.H ? "H" : t.BB != a.BB + b.BB ? "W" : nullptr;
    if (wrong != nullptr) {
      talk.Message(std::string("Need To Correct This Season: ") + wrong + "!");
      return false;
    }
    TotalsFromSplits(p.SeasonBatting, a, b);
  }
  // The list is used again for pitching; a batting row number left in it would point into the
  // wrong rows.
  std::fill(assigned.begin(), assigned.end(), 0);
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    const PlayerRecord& p = tables.LeaguePlayers(n);
    const std::size_t i = static_cast<std::size_t>(n);
    if (!OnLeagueTeam(p) || faced[i] <= 0) continue;
    const std::string first = TrimmedUpper(p.FirstName.Str());
    const std::string last = TrimmedUpper(p.LastName.Str());
    for (std::size_t k = 0; k < pitching.size(); ++k) {
      SplitRow& row = pitching[k];
      // Pitchers get a single pass with whole names; there is no second try by initial.
      if (row.Used || row.Appearances <= 0 || row.First != first || row.Last != last || !SameTeamLetter(row, p)) continue;
      // Either test is enough. With 900 faced against a row of 500, the gap of 400 fails, but 200
      // hits against 170 still pass by the second test: the gap is 30 and 170 is above 60.
      const bool byFaced = std::abs(row.Appearances - faced[i]) < 350 &&
                           (faced[i] < 100 || row.Appearances > store::RoundHalfEven(0.3 * faced[i]));
      const bool byHits = std::abs(row.Hits - hits[i]) < 50 && row.Hits > 0.3 * hits[i];
      if (!byFaced && !byHits) continue;
      row.Used = true;
      assigned[i] = static_cast<int>(k) + 1;
      break;
    }
  }
  if (!RowsAccepted(talk, pitching, 25, " PITCHING: ", season)) return false;
  if (!PlayersAccepted(talk, assigned, faced, " PITCHING: ", season)) return false;
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    PlayerRecord& p = tables.LeaguePlayers(n);
    const int row = assigned[static_cast<std::size_t>(n)];
    if (!OnLeagueTeam(p) || row == 0 || !HasTotals(p.SeasonAgainst)) continue;
    const SplitRow& r = pitching[static_cast<std::size_t>(row - 1)];
    // Here the row's own AB, BB, doubles and triples are taken, so the season line may change: 600
    // AB with a row of 140 and 440 becomes 580. That is why the sums are not checked against the
    // old total as in batting.
    DivideByRow(p.SeasonAgainst, r.Left, r.Right, p.Against(1, 1), p.Against(1, 2), true);
    TotalsFromSplits(p.SeasonAgainst, p.Against(1, 1), p.Against(1, 2));
  }
  // Needs both divisions finished, and has to come before the write for the off-league records to
  // be saved with their sums.
  SumTwins();
  store::WriteLeaguePlayers(league);
  TellDone(talk, "Splits Complete!");
  return true;
}

}  // namespace zephra::tools::data
