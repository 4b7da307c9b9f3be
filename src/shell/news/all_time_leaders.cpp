/*
 * Ranks careers into leader lists and adds a replay season to a career. RankAllTimeLeaders fills
 * the lists it builds with blank entries, then offers them each career's values in table order; an
 * offer takes the last place or raises the holder's own entry, and the list is re-sorted.
 * CareerTable keeps the file's careers untouched beside changed copies, so added seasons can be
 * dropped without reading the file again.
 */
#include "shell/news/all_time_leaders.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace zephra::shell {

namespace {

// An earlier birth year counts as unknown, and then name and letters alone decide whether two
// entries are one man.
constexpr int kEarliestBirthYear = 1880;
constexpr int kSameHolderYears = 3;
constexpr int kReplay = 2;

using Value = double (*)(const store::CareerRecord&, const AllTimeMinimums&);

// An empty denominator gives 0, which no positive value loses to in a highest-first list.
double Ratio(double over, double under) { return under == 0 ? 0 : over / under; }

// Reaching the minimum is enough here, whereas LowRate wants more innings than its minimum.
bool Qualifies(const store::CareerRecord& c, const AllTimeMinimums& m) { return c.AtBats >= m.AtBats; }
double Innings(const store::CareerRecord& c) { return c.Outs / 3.0; }

double OnBase(const store::CareerRecord& c, const AllTimeMinimums& m) {
  if (!Qualifies(c, m)) return 0;
  return Ratio(double(c.Hits) + c.Walks + c.HitByPitch, double(c.AtBats) + c.Walks + c.HitByPitch + c.SacrificeFlies);
}

double Slugging(const store::CareerRecord& c, const AllTimeMinimums& m) {
  if (!Qualifies(c, m)) return 0;
  // Hits already counts every extra-base hit once, so doubles add 1, triples 2 and home runs 3.
  // 150 hits with 30 doubles, 5 triples and 20 home runs make 150 + 30 + 10 + 60 = 250 bases, or
  // .500 in 500 at-bats.
  return Ratio(double(c.Hits) + c.Doubles + 2.0 * c.Triples + 3.0 * c.HomeRuns, c.AtBats);
}

// A career that falls short gets the huge no-rate value, because a 0 would lead a lowest-first
// list. With a minimum of 750 innings, 100 earned runs in 2700 outs give 900 / 900 = 1.00; exactly
// 750 innings give no rate.
double LowRate(const store::CareerRecord& c, const AllTimeMinimums& m, double over, double under) {
  if (Innings(c) <= m.Innings || under == 0) return kAllTimeNoRate;
  return over / under;
}

// Ties a list number to the function that works out its value. Named functions and captureless
// lambdas both convert to the pointer, which lets the table be constexpr.
struct Category {
  int List;
  Value Of;
};

// Every list, batting then pitching, in the order a career is offered to them.
using C = store::CareerRecord;
using M = AllTimeMinimums;
constexpr Category kCategories[] = {
    {1, [](const C& c, const M& m) { return Qualifies(c, m) ? Ratio(c.Hits, c.AtBats) : 0; }},
    {2, [](const C& c, const M&) { return double(c.Hits); }},
    {3, [](const C& c, const M&) { return double(c.HomeRuns); }},
    {4, [](const C& c, const M&) { return double(c.Triples); }},
    {5, [](const C& c, const M&) { return double(c.Doubles); }},
    {6, [](const C& c, const M&) { return double(c.RunsBattedIn); }},
    {7, [](const C& c, const M&) { return double(c.StolenBases); }},
    {8, OnBase},
    {9, Slugging},
    {10, [](const C& c, const M& m) { return OnBase(c, m) + Slugging(c, m); }},
    {11, [](const C& c, const M&) { return double(c.Doubles) + c.Triples + c.HomeRuns; }},
    {12, [](const C& c, const M&) { return double(c.Walks); }},
    {13, [](const C& c, const M&) { return double(c.HitByPitch); }},
    {14, [](const C& c, const M&) { return double(c.Strikeouts); }},
    {15, [](const C& c, const M&) {
       return double(c.AtBats) + c.Walks + c.HitByPitch + c.SacrificeFlies + c.SacrificeHits;
     }},
    {21, [](const C& c, const M& m) { return LowRate(c, m, c.EarnedRuns * 9.0, Innings(c)); }},
    {22, [](const C& c, const M&) { return double(c.Wins); }},
    {23, [](const C& c, const M&) { return double(c.Saves); }},
    {24, [](const C& c, const M&) { return double(c.StrikeoutsPitching); }},
    {25, [](const C& c, const M& m) { return LowRate(c, m, c.HitsAllowed, c.AtBatsAgainst); }},
    {26, [](const C& c, const M&) { return double(c.PitchingGames); }},
    {27, [](const C& c, const M&) { return double(c.CompleteGames); }},
    {28, [](const C& c, const M&) { return double(c.Shutouts); }},
    {29, [](const C& c, const M&) { return double(c.Outs); }},
    {30, [](const C& c, const M&) { return double(c.Losses); }},
    {31, [](const C& c, const M&) { return double(c.EarnedRuns); }},
    {32, [](const C& c, const M&) { return double(c.HitsAllowed); }},
    {33, [](const C& c, const M&) { return double(c.HomeRunsAllowed); }},
    {34, [](const C& c, const M&) { return double(c.WalksAllowed); }},
    {35, [](const C& c, const M&) { return double(c.HitBatsmen); }},
};

// Lists from this number up are offered to careers with pitching games, those below it to careers
// with at-bats.
constexpr int kFirstPitchingList = 21;

struct MinimumsRow {
  int CareersFrom;
  AllTimeMinimums Minimums;
};
// Largest table first, because the first row reached is taken: 1800 careers pass over the 2500 row
// and ask for 1500 at-bats and 750 innings. The row from 0 must stay last.
constexpr MinimumsRow kMinimums[] = {{2500, {2000, 1500}}, {1500, {1500, 750}}, {0, {1000, 500}}};

// Short lists, the view's, need only the categories it shows.
bool Built(int list, bool few) { return !few || list <= 10 || (list >= kFirstPitchingList && list <= 25); }

// Strict both ways, so equal values are never better than each other; the sort relies on this to
// leave ties unexchanged.
bool Better(bool lowestFirst, double value, double than) { return lowestFirst ? value < than : value > than; }

// Name and letters must match exactly. Births in 1950 and 1953 can be one man, 1950 and 1954
// cannot.
bool SameHolder(const AllTimeLeaderEntry& entry, const AllTimeLeaderEntry& holder) {
  if (entry.Name != holder.Name || entry.Letters != holder.Letters) return false;
  // Within three years either way: a namesake born long before is another man.
  return entry.BirthYear < kEarliestBirthYear || holder.BirthYear < kEarliestBirthYear ||
         std::abs(entry.BirthYear - holder.BirthYear) <= kSameHolderYears;
}

// Every pair exchanged when out of order, as the lists always were sorted,
// so equal values keep the order that sort leaves them in.
// The exchanges are made on the values and positions alone, and the
// entries moved once at the end.
void Resort(std::vector<AllTimeLeaderEntry>& entries, bool lowestFirst) {
  const std::size_t n = entries.size();
  // Equal values are never exchanged: a list of one value, as the lists
  // start and as a count nobody has leaves them, stays as it is.
  const double first = entries.front().Value;
  const auto same = [first](const AllTimeLeaderEntry& e) { return e.Value == first; };
  if (std::all_of(entries.begin(), entries.end(), same)) return;
  // The fixed arrays hold at most kAllTimeEntriesAtMost entries, which RankAllTimeLeaders keeps to
  // by clamping the size. Positions up to 39 fit a byte.
  std::array<double, kAllTimeEntriesAtMost> values{};
  std::array<std::uint8_t, kAllTimeEntriesAtMost> from{};
  for (std::size_t k = 0; k < n; ++k) {
    values[k] = entries[k].Value;
    from[k] = static_cast<std::uint8_t>(k);
  }
  bool moved = false;
  for (std::size_t a = 0; a < n; ++a) {
    // b runs from 0, not from a + 1, which with this comparison would leave the best value last.
    // Highest first, 1, 3, 2 becomes 3, 1, 2 in the pass a = 1 and 3, 2, 1 in the pass a = 2.
    for (std::size_t b = 0; b < n; ++b) {
      if (!Better(lowestFirst, values[a], values[b])) continue;
      std::swap(values[a], values[b]);
      std::swap(from[a], from[b]);
      moved = true;
    }
  }
  if (!moved) return;
  std::array<AllTimeLeaderEntry, kAllTimeEntriesAtMost> before;
  for (std::size_t k = 0; k < n; ++k) before[k] = std::move(entries[k]);
  // from[k] is the old position of the entry that now belongs at k. All entries are moved out
  // first, so none is overwritten before it is placed.
  for (std::size_t k = 0; k < n; ++k) entries[k] = std::move(before[from[k]]);
}

template <class Field>
void Add(Field& field, long long value) {
  // Summed in a wider type and then held to the field's range: in a signed 16-bit field 32,760
  // plus 20 stops at 32,767 instead of wrapping to a negative count.
  const long long sum = static_cast<long long>(field) + value;
  field = static_cast<Field>(
      std::clamp<long long>(sum, std::numeric_limits<Field>::min(), std::numeric_limits<Field>::max()));
}

AllTimeLeaderEntry HolderOf(const store::CareerRecord& c, std::span<const std::string> leagueNames) {
  AllTimeLeaderEntry holder;
  holder.Name = c.FirstName.Str() + " " + c.LastName.Str();
  holder.BirthYear = c.BirthYear;
  holder.Letters = c.Bats.Str() + c.Throws.Str();
  // The search needs the league names sorted and built exactly like holder.Name, or a league
  // player goes unmarked.
  holder.InLeague = std::binary_search(leagueNames.begin(), leagueNames.end(), holder.Name);
  return holder;
}

}  // namespace

bool AllTimeLowestFirst(int list) { return list == 21 || list == 25; }

AllTimeMinimums AllTimeMinimumsFor(int careerCount) {
  for (const MinimumsRow& row : kMinimums) {
    if (careerCount >= row.CareersFrom) return row.Minimums;
  }
  // Reached only by a negative count, which no row accepts.
  return kMinimums[std::size(kMinimums) - 1].Minimums;
}

double AllTimeValue(int list, const store::CareerRecord& career, const AllTimeMinimums& minimums) {
  for (const Category& category : kCategories) {
    if (category.List == list) return category.Of(career, minimums);
  }
  return 0;
}

void OfferAllTimeValue(AllTimeLeaderList& list, bool lowestFirst, const AllTimeLeaderEntry& holder) {
  std::vector<AllTimeLeaderEntry>& entries = list.Entries;
  // A list that was not built has no entries, and back() must not be called on it.
  if (entries.empty()) return;
  AllTimeLeaderEntry& last = entries.back();
  // Only a value worse than the last entry's is turned away here; a tie goes on and can take the
  // last place.
  if (Better(lowestFirst, last.Value, holder.Value)) return;
  AllTimeLeaderEntry* same = nullptr;
  for (AllTimeLeaderEntry& entry : entries) {
    if (SameHolder(entry, holder)) same = &entry;
  }
  if (same == nullptr) {
    last = holder;
  } else if (Better(lowestFirst, holder.Value, same->Value)) {
    // A listed holder is raised in place, so he does not appear twice in the list.
    same->Value = holder.Value;
  } else {
    return;
  }
  Resort(entries, lowestFirst);
}

void CareerTable::Reset(std::vector<store::CareerRecord> careers) {
  careers_ = std::move(careers);
  DropChanges();
}

// Also sizes the index to the current careers, so Reset must store them before calling this.
void CareerTable::DropChanges() {
  changed_.assign(careers_.size(), -1);
  copies_.clear();
}

const store::CareerRecord& CareerTable::operator[](int index) const {
  const int copy = changed_[static_cast<std::size_t>(index)];
  return copy < 0 ? careers_[static_cast<std::size_t>(index)] : copies_[static_cast<std::size_t>(copy)];
}

// The reference points into copies_, which may move when another career is copied. Finish with it
// before the next call to Change.
store::CareerRecord& CareerTable::Change(int index) {
  int& copy = changed_[static_cast<std::size_t>(index)];
  if (copy < 0) {
    copy = static_cast<int>(copies_.size());
    copies_.push_back(careers_[static_cast<std::size_t>(index)]);
  }
  return copies_[static_cast<std::size_t>(copy)];
}

AllTimeLeaderLists RankAllTimeLeaders(const CareerTable& table, int listSize,
                                      std::span<const std::string> leagueNames) {
  const int size = std::clamp(listSize, kAllTimeViewListSize, kAllTimeEntriesAtMost);
  // Below 10 entries Built leaves out some categories, and their lists stay empty.
  const bool few = size < 10;
  AllTimeLeaderLists lists;
  for (const Category& category : kCategories) {
    if (!Built(category.List, few)) continue;
    AllTimeLeaderEntry empty;
    // Blank entries of a lowest-first list start at the no-rate value; at 0 they would beat every
    // real average.
    if (AllTimeLowestFirst(category.List)) empty.Value = kAllTimeNoRate;
    lists[static_cast<std::size_t>(category.List)].Entries.assign(static_cast<std::size_t>(size), empty);
  }
  const AllTimeMinimums minimums = AllTimeMinimumsFor(table.Count());
  for (int i = 0; i < table.Count(); ++i) {
    const store::CareerRecord& career = table[i];
    const bool batting = career.AtBats > 0;
    const bool pitching = career.PitchingGames > 0;
    if (!batting && !pitching) continue;
    AllTimeLeaderEntry holder = HolderOf(career, leagueNames);
    for (const Category& category : kCategories) {
      const bool pitchingList = category.List >= kFirstPitchingList;
      // A career with both at-bats and pitching games is offered to both groups of lists.
      if (pitchingList ? !pitching : !batting) continue;
      if (!Built(category.List, few)) continue;
      // One holder serves all the lists of a career; only its value changes from list to list.
      holder.Value = category.Of(career, minimums);
      const bool lowestFirst = AllTimeLowestFirst(category.List);
      OfferAllTimeValue(lists[static_cast<std::size_t>(category.List)], lowestFirst, holder);
    }
  }
  return lists;
}

// Adds the two halves of each split line, since a career keeps single totals. Hits, walks and
// strikeouts against a pitcher come from the batters' lines against him, not from his pitching
// line. Calling it twice on the same career counts the season twice.
void AddReplaySeason(store::CareerRecord& c, const store::PlayerRecord& p) {
  const store::BattingStatLine& left = p.Batting(kReplay, 1);
  const store::BattingStatLine& right = p.Batting(kReplay, 2);
  const store::BattingExtraLine& extra = p.BattingExtra[kReplay];
  Add(c.Games, extra.G);
  Add(c.AtBats, left.AB + right.AB);
  Add(c.Hits, left.H + right.H);
  Add(c.Doubles, left.Doubles + right.Doubles);
  Add(c.Triples, left.Triples + right.Triples);
  Add(c.HomeRuns, left.HR + right.HR);
  Add(c.RunsBattedIn, left.RBI + right.RBI);
  Add(c.Runs, extra.R);
  Add(c.Walks, left.BB + right.BB);
  Add(c.Strikeouts, left.K + right.K);
  Add(c.HitByPitch, left.HBP + right.HBP);
  Add(c.SacrificeHits, left.SH + right.SH);
  Add(c.SacrificeFlies, left.SF + right.SF);
  Add(c.StolenBases, extra.SB);
  Add(c.CaughtStealing, extra.CS);
  Add(c.GroundedIntoDoublePlays, extra.GIDP);
  Add(c.ReachedOnInterference, p.ReachedOnInterference);
  const store::PitchingStatLine& pitching = p.Pitching[kReplay];
  Add(c.PitchingGames, pitching.G);
  Add(c.GamesStarted, pitching.GS);
  Add(c.CompleteGames, pitching.CG);
  Add(c.Wins, pitching.W);
  Add(c.Losses, pitching.L);
  Add(c.Saves, pitching.Sv);
  Add(c.Shutouts, pitching.ShO);
  Add(c.WildPitches, pitching.WP);
  Add(c.PitchingExtra, pitching.GIDPInduced);
  const store::BattingStatLine& vl = p.Against(kReplay, 1);
  const store::BattingStatLine& vr = p.Against(kReplay, 2);
  Add(c.AtBatsAgainst, vl.AB + vr.AB);
  Add(c.HitsAllowed, vl.H + vr.H);
  Add(c.DoublesAllowed, vl.Doubles + vr.Doubles);
  Add(c.TriplesAllowed, vl.Triples + vr.Triples);
  Add(c.HomeRunsAllowed, vl.HR + vr.HR);
  Add(c.WalksAllowed, vl.BB + vr.BB);
  Add(c.StrikeoutsPitching, vl.K + vr.K);
  Add(c.HitBatsmen, vl.HBP + vr.HBP);
}

}  // namespace zephra::shell
