/*
 * Compares how left- and right-handed batters hit against each pitcher hand, in the real season
 * and in the replay. CountingBatters() picks the regulars of one hand and works out their
 * averages, ratio and spreads once. Bands() then groups them by the real ratio and compares the
 * spread of each group, and Lists() names the batters with a large or a reversed split. Both the
 * grouping and the choice of names rest on the real season, and the replay is shown against it.
 */
#include "shell/menu_reports/stat_check/split_listings.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/menu_reports/stat_check/stat_check_totals.h"
#include "store/basics/line_writer.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"

namespace zephra::shell {

namespace {

constexpr double kBandWidth = 0.03;
constexpr int kBands = 11;
// Spreads are in thousandths of batting average, so 50 means .050.
constexpr int kBigSplit = 50;
constexpr int kReverseSplit = 15;

struct SplitSums {
  double AB[3][3] = {};  // [set][split 1..2]
  double H[3][3] = {};
};

// Hits / at-bats vs left minus vs right; none when a divisor is 0.
std::optional<double> Difference(const SplitSums& s, int set) {
  // Either side without at-bats leaves no average to subtract.
  if (s.AB[set][1] == 0 || s.AB[set][2] == 0) return std::nullopt;
  return s.H[set][1] / s.AB[set][1] - s.H[set][2] / s.AB[set][2];
}

// Player points to the record in the league tables, so the list is for use while those tables stay
// as they are. ReplaySpread is optional because a regular of the real season may have no replay
// at-bats against one hand.
struct CountingBatter {
  const store::PlayerRecord* Player;
  SplitSums Sums;
  double Ratio;        // real average vs left / real average vs right
  double RealLeft, RealRight;
  int RealSpread;
  std::optional<int> ReplaySpread;
};

std::optional<int> Spread(const SplitSums& s, int set) {
  const std::optional<double> d = Difference(s, set);
  if (!d) return std::nullopt;
  // The size of the gap without its direction, in thousandths: .375 against .250 gives 125, and so
  // does the reverse.
  return static_cast<int>(store::Int(std::fabs(1000 * *d)));
}

std::vector<CountingBatter> CountingBatters(std::string_view hand) {
  std::vector<CountingBatter> list;
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    const store::PlayerRecord& p = tables.LeaguePlayers(n);
    const store::BattingStatLine& left = p.Batting(kRealSet, 1);
    const store::BattingStatLine& right = p.Batting(kRealSet, 2);
    // Thirty real hits on each side also mean at-bats on each side. The divisions below and the
    // unchecked read of the real spread depend on this filter, so loosening it to allow zero hits
    // needs a test there.
    if (p.Team < 1 || p.Team > 80 || p.Bats.Str() != hand || p.SeasonBatting.AB < 300 || left.H < 30 ||
        right.H < 30)
      continue;
    CountingBatter b{&p, {}, 0, 0, 0, 0, std::nullopt};
    for (int set = kRealSet; set <= kReplaySet; ++set)
      for (int k = 1; k <= 2; ++k) {
        b.Sums.AB[set][k] = p.Batting(set, k).AB;
        b.Sums.H[set][k] = p.Batting(set, k).H;
      }
    b.RealLeft = b.Sums.H[kRealSet][1] / b.Sums.AB[kRealSet][1];
    b.RealRight = b.Sums.H[kRealSet][2] / b.Sums.AB[kRealSet][2];
    b.Ratio = b.RealLeft / b.RealRight;
    b.RealSpread = *Spread(b.Sums, kRealSet);
    // No such promise holds for the replay, so this one may stay empty.
    b.ReplaySpread = Spread(b.Sums, kReplaySet);
    list.push_back(b);
  }
  return list;
}

std::string SpreadText(std::optional<int> spread) {
  return store::RightJustified(spread ? "    " + CountText(*spread) : std::string("-"), 4);
}

// The band adds up hits and at-bats before forming averages, so a batter weighs by his at-bats.
// Both limits belong to the band, and a band without batters shows "-" for its spreads.
void BandLine(CheckWriter& out, const std::vector<CountingBatter>& batters, double low, double high) {
  SplitSums group;
  for (const CountingBatter& b : batters) {
    if (b.Ratio < low || b.Ratio > high) continue;
    for (int set = kRealSet; set <= kReplaySet; ++set)
      for (int k = 1; k <= 2; ++k) {
        group.AB[set][k] += b.Sums.AB[set][k];
        group.H[set][k] += b.Sums.H[set][k];
      }
  }
  const auto spread = [&group](int set) -> std::optional<int> {
    const std::optional<double> d = Difference(group, set);
    if (!d) return std::nullopt;
    // Unlike Spread(), this keeps the sign, with a positive value meaning better hitting against
    // left-handers. The added half rounds to the nearest thousandth: 12.6 becomes 13.1 and then
    // 13.
    return static_cast<int>(store::Int(1000 * *d + 0.5));
  };
  out.Start()
      .Text(store::FormatNumber(low, "#.00"))
      .Text(" to ")
      .Text(store::FormatNumber(high, "#.00"))
      .Text("   ")
      .Tab(18)
      .Text("Real Spread:")
      .Text(SpreadText(spread(kRealSet)))
      .Text("  Replay Spread:")
      .Text(SpreadText(spread(kReplaySet)))
      .End();
}

void Bands(CheckWriter& out, const std::vector<CountingBatter>& batters, bool lefty) {
  const double b = lefty ? 0.96 : 1.03;
  out.Line(std::string(80, '-'));
  out.Line(lefty ? "Lefty Batters" : "Righty Batters");
  out.Blank();
  for (int k = 0; k < kBands; ++k) {
    if (k == 1 || k == 6) out.Blank();
    if (lefty && k == 1) out.Line("LHB Reverse Splits");
    if (!lefty && k == 6) out.Line("RHB Reverse Splits");
    // Band 0 is centred on b, bands 1 to 5 climb from its upper edge and bands 6 to 10 descend
    // from its lower one. For left-handed batters, with b at 0.96, band 0 is .93 to .99, band 1 is
    // .99 to 1.02, band 5 is 1.11 to 1.14, band 6 is .90 to .93 and band 10 is .78 to .81.
    double low = b - kBandWidth, high = b + kBandWidth;
    if (k >= 1 && k <= 5) {
      low = b + kBandWidth + kBandWidth * (k - 1);
      high = low + kBandWidth;
    } else if (k >= 6) {
      high = b - kBandWidth - kBandWidth * (k - 6);
      low = high - kBandWidth;
    }
    BandLine(out, batters, low, high);
  }
}

// The test passed in decides who is listed; the order remains that of the player table.
void Listing(CheckWriter& out, const std::vector<CountingBatter>& batters, bool (*listed)(const CountingBatter&)) {
  for (const CountingBatter& b : batters) {
    if (!listed(b)) continue;
    const std::string replay = b.ReplaySpread ? CountText(*b.ReplaySpread) + " " : std::string(" - ");
    out.Start()
        .Text(store::Padded(b.Player->LastName))
        .Text(store::Padded(store::Teams(b.Player->Team).Abbreviation))
        .Text(" ")
        .Plain(b.RealSpread)
        .Text(replay)
        .End();
  }
}

// The spread has no sign, so a large reversed split counts here too.
bool BigSplit(const CountingBatter& b) { return b.RealSpread >= kBigSplit; }

bool ReverseSplit(const CountingBatter& b) {
  // Reversed means that a batter does at least as well against pitchers of his own hand.
  const bool reverse = b.Player->Bats.Str() == "L" ? b.RealLeft >= b.RealRight : b.RealLeft <= b.RealRight;
  // The limit itself is not enough: a spread of 16 is listed, 15 is not. This also rules out equal
  // averages, which pass the test above.
  return reverse && b.RealSpread > kReverseSplit;
}

void Lists(CheckWriter& out, const std::vector<CountingBatter>& lefties, const std::vector<CountingBatter>& righties,
           std::string_view heading, bool (*listed)(const CountingBatter&)) {
  out.Blank();
  out.Line(std::string(80, '-'));
  out.Line(std::string(heading) + "Lefty");
  out.Blank();
  Listing(out, lefties, listed);
  out.Blank();
  out.Line(std::string(heading) + "Righty");
  out.Blank();
  Listing(out, righties, listed);
}

}  // namespace

// Each list is built once and serves the bands and both listings. Batters whose hand is neither
// "L" nor "R" appear in none of them.
void Alt4(CheckWriter& out) {
  const std::vector<CountingBatter> lefties = CountingBatters("L");
  const std::vector<CountingBatter> righties = CountingBatters("R");
  Bands(out, lefties, true);
  Bands(out, righties, false);
  Lists(out, lefties, righties, "Big Splits:", BigSplit);
  Lists(out, lefties, righties, "REVERSE Splits:", ReverseSplit);
}

}  // namespace zephra::shell
