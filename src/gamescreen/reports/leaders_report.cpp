/*
 * Turns sorted player orders into the fixed-width text lines of the batting and pitching leader
 * reports. Each order is first cut down to a ranked list of full player records; the report then
 * walks ranks 1 to 20 and sets up to three lists side by side on one line. The printed values are
 * computed from the records and the chosen stat set, while the sequence comes from the orders
 * alone, so both must rest on the same stat set for a list to read in descending order.
 */
#include "gamescreen/reports/leaders_report.h"

#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"

namespace zephra::gamescreen {

namespace {

// A leader list's players, ranked 1..20: the first rows of the order whose
// league is selected, qualified ones only for a rate list.
struct Leader {
  int Number = 0;
  store::PlayerRecord Record;
};
using Ranked = std::vector<Leader>;

// Walks the order from the top and stops once 20 players are kept, so records are read only as far
// as needed. Skipped rows use up no rank: if the second row fails a test, the third row's player
// can become number 2. `ReadPlayer` must be set when an order has a usable row, since calling an
// empty std::function throws.
Ranked Rank(const LeaderOrder& order, bool rate, const LeaderInputs& in) {
  Ranked ranked;
  for (const LeaderRow& row : order) {
    if (static_cast<int>(ranked.size()) >= kLeaderRanks) break;
    if (row.Player <= 0 || (rate && !row.Qualified)) continue;
    store::PlayerRecord record = in.ReadPlayer(row.Player);
    const int league = store::TeamLeagueByNumber(record.Team);
    // The range is tested first because the league then indexes `SelectedLeagues`, which has slots
    // 0 to 2.
    if (league < 1 || league > 2 || !in.SelectedLeagues[league]) continue;
    ranked.push_back({row.Player, std::move(record)});
  }
  return ranked;
}

// Ranks start at 1, the vector at 0. Null means that fewer players than `rank` were kept.
const Leader* At(const Ranked& ranked, int rank) {
  return rank <= static_cast<int>(ranked.size()) ? &ranked[rank - 1] : nullptr;
}

std::string Right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Cuts as well as pads, unlike `Right`, so a long name can't shift the abbreviation after it.
std::string Left(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Moves the line on to column `column` (1-based) and adds the text.
void AtColumn(std::string& line, std::size_t column, const std::string& text) {
  // A line already past the column is not cut; the new text then follows directly at its end.
  if (line.size() < column - 1) line.resize(column - 1, ' ');
  line += text;
}

std::string Entry(int rank, const store::PlayerRecord& p, std::size_t nameWidth, const std::string& value) {
  return Right(std::to_string(rank), 2) + " " + Left(std::string(p.LastName.Raw()), nameWidth) +
         std::string(store::Teams(p.Team).Abbreviation.Raw()) + " " + value;
}

// The sum is made in int, so two byte counters of 200 and 100 give 300 instead of wrapping at 255.
int BattingSum(const store::PlayerRecord& p, int statSet, std::uint8_t store::BattingStatLine::*field) {
  return p.Batting(statSet, 1).*field + p.Batting(statSet, 2).*field;
}

int BattingSum(const store::PlayerRecord& p, int statSet, std::int16_t store::BattingStatLine::*field) {
  return p.Batting(statSet, 1).*field + p.Batting(statSet, 2).*field;
}

using Count = std::function<int(const store::PlayerRecord&)>;

// A counting leader: printed only with a count above 0.
void CountAt(std::string& line, std::size_t column, const Ranked& ranked, int rank, const Count& count,
             std::size_t nameWidth) {
  const Leader* leader = At(ranked, rank);
  if (leader == nullptr) return;
  const int n = count(leader->Record);
  if (n <= 0) return;
  // Only the first column needs its own three-blank indent; the others are brought into place by
  // `AtColumn`.
  AtColumn(line, column, (column == 1 ? "   " : "") + Entry(rank, leader->Record, nameWidth, Right(std::to_string(n), 3)));
}

std::string Heading(const char* first, const char* second, const char* third) {
  std::string line = first;
  AtColumn(line, 33, second);
  AtColumn(line, 63, third);
  return line;
}

}  // namespace

std::vector<std::string> BattingLeaderLines(const BattingLeaderOrders& orders, const LeaderInputs& in) {
  constexpr std::size_t kName = 14;
  const int set = in.StatSet;
  const Ranked average = Rank(orders.Average, true, in);
  const Ranked homeRuns = Rank(orders.HomeRuns, false, in);
  const Ranked runsBattedIn = Rank(orders.RunsBattedIn, false, in);
  const Ranked doubles = Rank(orders.Doubles, false, in);
  const Ranked triples = Rank(orders.Triples, false, in);
  const Ranked steals = Rank(orders.StolenBases, false, in);
  const Count hr = [set](const store::PlayerRecord& p) { return BattingSum(p, set, &store::BattingStatLine::HR); };
  const Count rbi = [set](const store::PlayerRecord& p) { return BattingSum(p, set, &store::BattingStatLine::RBI); };
  const Count d = [set](const store::PlayerRecord& p) { return BattingSum(p, set, &store::BattingStatLine::Doubles); };
  const Count t = [set](const store::PlayerRecord& p) { return BattingSum(p, set, &store::BattingStatLine::Triples); };
  const Count sb = [set](const store::PlayerRecord& p) { return static_cast<int>(p.BattingExtra[set].SB); };

  std::vector<std::string> lines{""};
  lines.push_back(Heading("      Batting Average", "   Home Runs", "   RBI"));
  for (int rank = 1; rank <= kLeaderRanks; ++rank) {
    std::string line;
    if (const Leader* leader = At(average, rank)) {
      const store::PlayerRecord& p = leader->Record;
      const int atBats = BattingSum(p, set, &store::BattingStatLine::AB);
      const double value = atBats > 0 ? static_cast<double>(BattingSum(p, set, &store::BattingStatLine::H)) / atBats : 0;
      // An average of 0, also used when there are no at-bats, leaves the column blank; the lists
      // to its right keep their place because `AtColumn` pads the empty line.
      if (value > 0) line = "   " + Entry(rank, p, kName, store::FormatNumber(value, "#.000"));
    }
    CountAt(line, 33, homeRuns, rank, hr, kName);
    CountAt(line, 63, runsBattedIn, rank, rbi, kName);
    lines.push_back(line);
  }
  lines.push_back("");
  lines.push_back(Heading("     Doubles", "   Triples", "   Stolen Bases"));
  for (int rank = 1; rank <= kLeaderRanks; ++rank) {
    std::string line;
    CountAt(line, 1, doubles, rank, d, kName);
    CountAt(line, 33, triples, rank, t, kName);
    CountAt(line, 63, steals, rank, sb, kName);
    lines.push_back(line);
  }
  lines.push_back("");
  return lines;
}

std::vector<std::string> PitchingLeaderLines(const PitchingLeaderOrders& orders, const LeaderInputs& in) {
  constexpr std::size_t kName = 15;
  const int set = in.StatSet;
  const Ranked era = Rank(orders.EarnedRunAverage, true, in);
  const Ranked wins = Rank(orders.Wins, false, in);
  const Ranked saves = Rank(orders.Saves, false, in);
  const Ranked strikeouts = Rank(orders.Strikeouts, false, in);
  const Count w = [set](const store::PlayerRecord& p) { return static_cast<int>(p.Pitching[set].W); };
  const Count sv = [set](const store::PlayerRecord& p) { return static_cast<int>(p.Pitching[set].Sv); };
  const Count k = [set](const store::PlayerRecord& p) { return p.Against(set, 1).K + p.Against(set, 2).K; };

  std::vector<std::string> lines{""};
  lines.push_back(Heading("      Earned Run Average", "   Wins", "   Saves"));
  for (int rank = 1; rank <= kLeaderRanks; ++rank) {
    std::string line;
    if (const Leader* leader = At(era, rank)) {
      const store::PitchingStatLine& pitching = leader->Record.Pitching[set];
      // Earned runs per 27 outs: 20 earned runs in 180 outs give 3.00. Unlike a batting average, a
      // 0 is printed, also for a pitcher without outs, where the division is skipped.
      const double value = pitching.Outs > 0 ? pitching.ER * 27.0 / pitching.Outs : 0;
      line = "   " + Entry(rank, leader->Record, kName, store::FormatNumber(value, "#0.00"));
    }
    CountAt(line, 33, wins, rank, w, kName);
    CountAt(line, 63, saves, rank, sv, kName);
    lines.push_back(line);
  }
  lines.push_back("");
  lines.push_back("     Strikeouts");
  for (int rank = 1; rank <= kLeaderRanks; ++rank) {
    std::string line;
    CountAt(line, 1, strikeouts, rank, k, kName);
    lines.push_back(line);
  }
  lines.push_back("");
  return lines;
}

}  // namespace zephra::gamescreen
