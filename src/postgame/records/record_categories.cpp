/*
 * Turns category names into a table that says where each record value comes from.
 * RecordCategoryMeanings fills the shared table on first use, calling Categorise for each index.
 * Categorise works out the position categories from the index and gives other names to FromName,
 * which matches them against the fixed lists. Once Built is set the table is returned as it
 * stands, so a name changed later has no effect.
 */
#include "postgame/records/record_categories.h"

#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "narration/state.h"
#include "platform/upper_case.h"
#include "postgame/state.h"

namespace zephra::postgame {

namespace {

// Names are listed in upper case, because the text looked up is upper-cased and then compared
// exactly.
struct NamedCounter {
  std::string_view name;
  RecordSource source;
  RecordCounter counter;
};

// Names that stand alone.
constexpr std::array<NamedCounter, 22> kPlainNames = {{
    {"RUNS", RecordSource::Extra, RecordCounter::R},
    {"STOLEN BASES", RecordSource::Extra, RecordCounter::SB},
    {"CAUGHT STEALING", RecordSource::Extra, RecordCounter::CS},
    {"GRAND SLAMS", RecordSource::Extra, RecordCounter::GrandSlams},
    {"HIT STREAK", RecordSource::Extra, RecordCounter::HitStreak},
    {"BATTERS FACED", RecordSource::Pitching, RecordCounter::BF},
    {"RUNS ALLOWED", RecordSource::Pitching, RecordCounter::RunsAllowed},
    {"WILD PITCHES", RecordSource::Pitching, RecordCounter::WildPitches},
    {"ERRORS", RecordSource::Fielding, RecordCounter::E},
    {"PUTOUTS", RecordSource::Fielding, RecordCounter::PO},
    {"ASSISTS", RecordSource::Fielding, RecordCounter::A},
    {"GREAT PLAYS", RecordSource::Fielding, RecordCounter::Great},
    {"OUTFIELD ASSISTS", RecordSource::Fielding, RecordCounter::OutfieldAssists},
    {"WINS", RecordSource::Club, RecordCounter::Wins},
    {"LOSSES", RecordSource::Club, RecordCounter::Losses},
    {"WINNING STREAK", RecordSource::Club, RecordCounter::WinningStreak},
    {"LOSING STREAK", RecordSource::Club, RecordCounter::LosingStreak},
    {"HOME WINS", RecordSource::Club, RecordCounter::HomeWins},
    {"HOME LOSSES", RecordSource::Club, RecordCounter::HomeLosses},
    {"ROAD WINS", RecordSource::Club, RecordCounter::RoadWins},
    {"ROAD LOSSES", RecordSource::Club, RecordCounter::RoadLosses},
    {"ERA", RecordSource::Era, RecordCounter::None},
}};

// Batting counts, alone (both hands), by pitcher's hand, or allowed.
constexpr std::array<NamedCounter, 11> kBattingNames = {{
    {"AT BATS", RecordSource::Batting, RecordCounter::AB},
    {"HITS", RecordSource::Batting, RecordCounter::H},
    {"RUNS BATTED IN", RecordSource::Batting, RecordCounter::RBI},
    {"BASE ON BALLS", RecordSource::Batting, RecordCounter::BB},
    {"STRIKEOUTS", RecordSource::Batting, RecordCounter::K},
    {"DOUBLES", RecordSource::Batting, RecordCounter::Doubles},
    {"TRIPLES", RecordSource::Batting, RecordCounter::Triples},
    {"HOME RUNS", RecordSource::Batting, RecordCounter::HR},
    {"SACRIFICE HITS", RecordSource::Batting, RecordCounter::SH},
    {"SACRIFICE FLIES", RecordSource::Batting, RecordCounter::SF},
    {"INTENTIONAL BB", RecordSource::Batting, RecordCounter::IBB},
}};

constexpr std::array<NamedCounter, 3> kRateNames = {{
    {"BATTING AVERAGE", RecordSource::Rate, RecordCounter::Average},
    {"ON BASE PERCENTAGE", RecordSource::Rate, RecordCounter::OnBase},
    {"SLUGGING PERCENTAGE", RecordSource::Rate, RecordCounter::Slugging},
}};

struct Suffix {
  std::string_view text;
  RecordSource source;
  int hand;
};

// The suffix decides whose line is read: LHP and RHP split a batter's own counts by pitcher, while
// ALLOWED, LHB and RHB switch to the batters a pitcher faced. The empty suffix lets a bare name
// such as HITS match.
constexpr std::array<Suffix, 6> kBattingSuffixes = {{
    {"", RecordSource::Batting, 0},
    {" VS LHP", RecordSource::Batting, 1},
    {" VS RHP", RecordSource::Batting, 2},
    {" ALLOWED", RecordSource::Against, 0},
    {" VS LHB", RecordSource::Against, 1},
    {" VS RHB", RecordSource::Against, 2},
}};

// Fielding counts of a position category, by its place in the position's seven.
constexpr std::array<RecordCounter, 7> kPositionCounters = {
    RecordCounter::A, RecordCounter::PO, RecordCounter::E, RecordCounter::DP,
    RecordCounter::None, RecordCounter::Great, RecordCounter::None};

// Indices from 200 run in blocks of seven per position: 215 is 15 past the start, so position 2
// and counter 1, putouts. The last, 268, gives position 9 and counter 5, great plays.
constexpr int kFirstPositionCategory = 200;
constexpr int kLastPositionCategory = 268;

RecordCategory FromName(std::string_view name) {
  // Whole names are compared first and exactly, so RUNS does not catch RUNS ALLOWED or RUNS BATTED
  // IN.
  for (const NamedCounter& n : kPlainNames) {
    if (name == n.name) return {true, n.source, n.counter, 0, 0};
  }
  for (const NamedCounter& n : kRateNames) {
    // A rate with an ending other than these two matches nothing further down either and ends up
    // without a source.
    if (name.starts_with(n.name)) {
      const std::string_view rest = name.substr(n.name.size());
      if (rest.empty()) return {true, n.source, n.counter, 0, 0};
      if (rest == " VS LHP") return {true, n.source, n.counter, 1, 0};
      if (rest == " VS RHP") return {true, n.source, n.counter, 2, 0};
    }
  }
  for (const NamedCounter& n : kBattingNames) {
    if (!name.starts_with(n.name)) continue;
    // HITS ALLOWED leaves " ALLOWED" here, which gives source Against, counter H and hand 0.
    const std::string_view rest = name.substr(n.name.size());
    for (const Suffix& s : kBattingSuffixes) {
      if (rest == s.text) return {true, s.source, n.counter, s.hand, 0};
    }
  }
  // An unknown name still counts as named, but has no source to take a value from.
  return {true, RecordSource::None, RecordCounter::None, 0, 0};
}

RecordCategory Categorise(int index) {
  const auto& names = narration::Names().RecordCategoryNames;
  const std::string_view name = names.Contains(index) ? std::string_view(names[index]) : std::string_view();
  // An empty name, or an index outside the name table, leaves Named false, and the player checks
  // skip the category.
  if (name.empty()) return {};
  if (index >= kFirstPositionCategory && index <= kLastPositionCategory) {
    const int position = (index - kFirstPositionCategory) / 7;
    const RecordCounter counter = kPositionCounters[static_cast<std::size_t>((index - kFirstPositionCategory) % 7)];
    // Block 0, indices 200 to 206, belongs to no position, and the fifth and seventh places of
    // each block have no counter.
    if (position < 1 || counter == RecordCounter::None) return {true, RecordSource::None, RecordCounter::None, 0, 0};
    return {true, RecordSource::Fielding, counter, 0, position};
  }
  return FromName(platform::UpperCase(name));
}

}  // namespace

// The reference leads either to the static empty list or to the shared table, so one taken before
// the names are loaded stays without meanings; take it again for each pass.
const RecordCategoryList& RecordCategoryMeanings() {
  RecordCategoryTable& table = RecordCategories();
  // Before the names are loaded no category has a meaning.
  static const RecordCategoryList kUnnamed;
  // The first name stands for the whole list: while it is empty nothing is built and Built stays
  // false, so a later call tries again.
  if (!table.Built && narration::Names().RecordCategoryNames[1].empty()) return kUnnamed;
  if (!table.Built) {
    for (int i = 1; i <= store::kRecordBookCategories; ++i) table.Categories[i] = Categorise(i);
    table.Built = true;
  }
  return table.Categories;
}

// The index has to lie within 1 to kRecordBookCategories, the bounds of the list.
const RecordCategory& RecordCategoryAt(int index) { return RecordCategoryMeanings()[index]; }

}  // namespace zephra::postgame
