/*
 * Brings the season leader lists up to date from the roster of the side being posted.
 * UpdateLeaders turns a player's season totals into one whole number per category, stores it at
 * the rank he already holds or else at the last rank, and sorts that category. Larger is better in
 * all categories, so one sort serves them all. The cursor's side and team must be set first, and
 * the table is written after the game's last side.
 */
#include <array>
#include <string>
#include <string_view>

#include "postgame/game_posting.h"
#include "postgame/leaders/leader_boards.h"
#include "postgame/leaders/leader_sorts.h"
#include "postgame/leaders/rank_order.h"
#include "platform/text_helpers.h"
#include "postgame/records/record_counts.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/records/fixed_text.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

using store::LeaderTableEntry;
constexpr int kLeaderCategoriesKept = 15;
constexpr int kRank10 = store::kLeaderRanks;

bool IsRate(int category) { return category == 0 || category == 7 || category == 8; }

// Halves go up, unlike RoundHalfEven: 300.5 becomes 301.
int Rounded(double x) { return static_cast<int>(store::Int(x + 0.5)); }

using LeaderValues = std::array<int, kLeaderCategoriesKept + 1>;

// The player's season value in each leader category 0..15.
LeaderValues LeaderValuesOf(const store::PlayerRecord& p, int teamGames) {
  // Season batting is kept in two lines, which are added before anything is worked out.
  LineCounts b = CountsOf(p.Batting(2, 1));
  b += CountsOf(p.Batting(2, 2));
  const store::BattingExtraLine& x = p.BattingExtra[2];
  const store::PitchingStatLine& pitching = p.Pitching[2];
  const int plateAppearances = b.PlateAppearances();
  // After 100 team games a batter needs 310 plate appearances. The at-bat test also keeps the
  // divisions below from dividing by zero.
  const bool qualified = b.AB > 0 && plateAppearances >= 3.1 * teamGames;
  LeaderValues v{};
  // Averages are kept in thousandths: 45 hits in 150 at-bats give 300.
  v[0] = qualified ? Rounded(1000.0 * b.H / b.AB) : 0;
  v[1] = b.HR;
  v[2] = b.RBI;
  v[3] = x.SB;
  v[4] = b.Doubles;
  v[5] = b.Triples;
  v[6] = x.R;
  if (qualified) {
    // A hit already counts as one base, so doubles, triples and homers add only their 1, 2 or 3
    // extra bases.
    const int bases = b.H + b.Doubles + 2 * b.Triples + 3 * b.HR;
    v[7] = Rounded(1000.0 * (static_cast<double>(b.H + b.BB + b.HBP) / plateAppearances +
                             static_cast<double>(bases) / b.AB));
  }
  // Asks for an inning per team game and one more: 33 outs after 10 games.
  if (pitching.Outs >= 3 * (teamGames + 1) && pitching.Outs > 0) {
    const double era = pitching.ER * 9.0 / (pitching.Outs / 3.0);
    // Turned round so that a lower average ranks higher: 4 earned runs in 36 outs are 3.00, kept
    // as 9700. A pitcher who does not qualify stays at 0.
    v[8] = 10000 - Rounded(era * 100);
  }
  v[9] = pitching.W;
  v[10] = pitching.Sv;
  v[11] = pitching.Outs;
  v[12] = p.Against(2, 1).K + p.Against(2, 2).K;
  v[13] = pitching.G;
  v[14] = pitching.CG;
  v[15] = pitching.ShO;
  return v;
}

void ClearLeaders(store::LeadersRecord& t) {
  t.Marker = store::kLeadersMarker;
  for (int rank = 1; rank <= kRank10; ++rank) {
    for (int category = 1; category < store::kLeaderCategories; ++category) {
      const int e = LeaderTableEntry(rank, category);
      t.Teams[e] = "0";
      t.Names[e] = "";
      t.Values[e] = 0;
    }
  }
}

// The rank among 0..9 that already lists the player (the last such); 10 when none.
int OwnRank(const store::LeadersRecord& t, int category, std::string_view name, std::string_view team) {
  // The last rank needs no search: a player listed there and one not listed both get it as their
  // place.
  int rank = kRank10;
  for (int r = 0; r < kRank10; ++r) {
    const int e = LeaderTableEntry(r, category);
    if (platform::TrimmedText(t.Names[e].Raw()) == name && platform::TrimmedText(t.Teams[e].Raw()) == team) rank = r;
  }
  return rank;
}

}  // namespace

void SortLeaderCategory(store::LeadersRecord& t, int category) {
  // The sort exchanges two ranks only on a larger value below: a list
  // already in order (most rate entries leave it so) stays as it is.
  bool inOrder = true;
  for (int r = 1; r < kRank10 && inOrder; ++r) {
    inOrder = t.Values[LeaderTableEntry(r, category)] >= t.Values[LeaderTableEntry(r + 1, category)];
  }
  if (inOrder) return;
  // Exchanges only when the upper value is smaller, so equal values are never swapped directly.
  const auto order = ExchangeOrder<kRank10>([&](int r) { return t.Values[LeaderTableEntry(r, category)]; },
                                            [](int a, int b) { return a < b; });
  // One order is applied to all three fields, which keeps a value with its own team and name.
  ApplyOrder<kRank10>(t.Values, category, order);
  ApplyOrder<kRank10>(t.Teams, category, order);
  ApplyOrder<kRank10>(t.Names, category, order);
}

void UpdateLeaders() {
  const store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  const int team = cursor.CurrentTeam;
  if (side < 1 || side > 2 || !store::IsTeamNumber(team)) return;
  store::LeadersRecord& t = LeadersTable();
  if (t.Marker != store::kLeadersMarker) ClearLeaders(t);
  const store::TeamRecord& club = store::Teams(team);
  const int teamGames = club.Wins + club.Losses;
  const std::string abbreviation = club.Abbreviation.Str();
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    if (p.Team != team) continue;
    // The table keeps a name's first 25 characters: a longer name is found
    // again by what is kept of it, so its player is listed once.
    store::FixedText<25> kept;
    kept = p.FirstName.Str() + " " + p.LastName.Str();
    const std::string name = kept.Str();
    const LeaderValues values = LeaderValuesOf(p, teamGames);
    for (int category = 0; category <= kLeaderCategoriesKept; ++category) {
      const int value = values[static_cast<std::size_t>(category)];
      // A total that does not beat the last rank cannot enter the list. Rates go on regardless,
      // since they can fall and a listed player's entry must follow.
      if (!IsRate(category) && value <= t.Values[LeaderTableEntry(kRank10, category)]) continue;
      const int e = LeaderTableEntry(OwnRank(t, category, name, abbreviation), category);
      t.Values[e] = store::ClampToInt16(value);
      t.Teams[e] = abbreviation;
      t.Names[e] = name;
      // Sorted at once, because the next player is tested against the last rank, which must again
      // hold the lowest value.
      SortLeaderCategory(t, category);
    }
  }
  if (LastSideOfGame()) WriteLeadersTable();
}

}  // namespace zephra::postgame
