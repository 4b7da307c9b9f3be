/*
 * Keeps a sorted list of best marks for each numbered place and prints the lists into a grid. The
 * constructor ties names and sort direction to places, and Reset gives each named place its slots,
 * which has to happen before marks are offered. OfferMarks then asks Takes whether a qualifying
 * mark can enter and calls Offer, which inserts it and drops the last slot. FillRecordGrid finally
 * walks a range of places, skipping those with nothing recorded.
 */
#include "reports/encyclopedia/records/record_book.h"

#include <algorithm>

#include "store/basics/numbers.h"

namespace zephra::reports {

namespace {

// The order here and in kFieldingWords fixes the numbering of the fielding places, which the code
// that offers fielding marks computes by arithmetic.
constexpr std::array<std::string_view, 9> kPositionCodes{"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
constexpr std::array<std::string_view, 9> kFieldingWords{"Games-",        "Putouts-",     "Assists-",
                                                         "Errors-",       "Chances-",     "Double Plays-",
                                                         "Great Plays-",  "Poor Plays-",  "Percentage-"};
// Matched by full category name in the constructor, so renaming a category in its list without
// changing it here would reverse its ranking.
constexpr std::array<std::string_view, 4> kLowerIsBetter{"ERA", "Opponent On Base%", "Opponent Slugging%",
                                                         "Opponent OPS"};

// Counts the characters after the point: ".000" gives 3, and a pattern without a point gives 0.
int Decimals(std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
}

std::string Shown(double value, std::string_view pattern) {
  // An empty pattern shows a whole number, with any fraction cut off.
  if (pattern.empty()) return std::to_string(static_cast<long long>(value));
  return store::FormatNumber(value, pattern);
}

enum class Family { Batting, Pitching, Fielding };

Family FamilyOf(int place) {
  if (place >= kFirstFieldingPlace) return Family::Fielding;
  return place >= kFirstPitchingPlace ? Family::Pitching : Family::Batting;
}

// Tells real marks from the placeholders set by Reset. A lower-is-better placeholder carries text,
// so in the pitching family the value has to be checked as well as the text.
bool SlotFilled(Family family, const RecordSlot& slot) {
  switch (family) {
    case Family::Batting:
      return slot.Value > 0;
    case Family::Pitching:
      return slot.Value < 99999 && !slot.Shown.empty();
    default:
      return !slot.Shown.empty();
  }
}

}  // namespace

const std::vector<std::string>& BattingRecordCategories() {
  static const std::vector<std::string> names{
      "Average",         "Doubles",         "Triples",          "Home Runs",       "Hits",
      "Total Bases",     "Runs Batted In",  "Runs",             "Walks",           "Strikeouts",
      "Stolen Bases",    "On Base%",        "Slugging%",        "Games",           "At Bats",
      "Plate Appearances", "Sacrifice Hits", "Sacrifice Flies", "Intentional Walks", "Avg vs LHP",
      "Avg vs RHP",      "On Base vs LHP",  "On Base vs RHP",   "Slugging vs LHP", "Slugging vs RHP",
      "OPS",             "OPS vs LHP",      "OPS vs RHP",       "Home Avg",        "Road Avg",
      "Hit By Pitch",    "Singles",         "Grounded Into DP", "RISP Avg",        "Pinch Avg",
      "Bases Loaded Avg"};
  return names;
}

const std::vector<std::string>& PitchingRecordCategories() {
  static const std::vector<std::string> names{
      "ERA",            "Games",           "Innings Pitched",   "Complete Games",     "Wins",
      "Losses",         "Saves",           "Shutouts",          "Strikeouts",         "Walks",
      "Home Runs",      "Opponent Avg",    "Hits",              "WHIP",               "Doubles",
      "Triples",        "Hit By Pitch",    "Quality Starts",    "Wild Pitches",       "Runs",
      "Earned Runs",    "Strikeouts/9 IP", "Opponent On Base%", "Opponent Slugging%", "Opponent OPS",
      "Batters Faced",  "Holds",           "Save Opp",          "Blown Saves",        "Save%",
      "GIDP Induced",   "Avg vs LHB",      "Avg vs RHB",        "K/W Ratio",          "Balks"};
  return names;
}

const std::vector<std::string>& FieldingRecordCategories() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const std::string_view code : kPositionCodes) {
      for (const std::string_view word : kFieldingWords) list.push_back(std::string(word) + std::string(code));
    }
    return list;
  }();
  return names;
}

// Places not covered by the three lists keep an empty name, which Reset uses to give them no
// slots.
RecordBook::RecordBook() {
  const auto place = [this](int first, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::size_t k = static_cast<std::size_t>(first) + i;
      names_[k] = names[i];
      lower_[k] = std::ranges::find(kLowerIsBetter, names[i]) != kLowerIsBetter.end();
    }
  };
  place(1, BattingRecordCategories());
  place(kFirstPitchingPlace, PitchingRecordCategories());
  place(kFirstFieldingPlace, FieldingRecordCategories());
}

void RecordBook::Reset(int n, int nf) {
  for (int k = 1; k <= kRecordPlaces; ++k) {
    std::vector<RecordSlot>& slots = slots_[static_cast<std::size_t>(k)];
    slots.clear();
    if (Name(k).empty()) continue;
    RecordSlot empty;
    if (LowerIsBetter(k)) {
      // Ranking low values first needs a high starting value, otherwise no real mark could
      // displace a placeholder.
      empty.Value = kUnfilledLowValue;
      empty.Shown = "999999";
    }
    slots.assign(static_cast<std::size_t>(k >= kFirstFieldingPlace ? nf : n), empty);
  }
}

// Decides whether a mark would enter, so that the caller can avoid building texts for those that
// would not.
bool RecordBook::Takes(int place, double value, std::string_view pattern) const {
  static constexpr double kHalfUnit[] = {0.5, 0.05, 0.005, 0.0005};
  const std::vector<RecordSlot>& slots = slots_[static_cast<std::size_t>(place)];
  // Written as a negation so that NaN is turned away along with zero and negative values.
  if (slots.empty() || !(value > 0)) return false;
  const double last = slots.back().Value;
  const double half = kHalfUnit[std::min(Decimals(pattern), 3)];
  // A cheap screen before the rounding, widened by half a unit of the last decimal so that it
  // rejects no mark that rounding could still lift to a tie. With .350 in the last slot, .3496 +
  // .0005 = .3501 goes on to the exact test, while .3490 stops here.
  if (LowerIsBetter(place) ? value - half > last : value + half < last) return false;
  const double v = store::ShownValue(value, Decimals(pattern));
  return v > 0 && (LowerIsBetter(place) ? v <= last : v >= last);
}

// Repeats the tests of Takes, so the order also holds when it is called directly. Slots are
// compared by the rounded value, and two marks that look equal in the grid therefore count as
// tied.
void RecordBook::Offer(int place, double value, std::string_view pattern, const SlotTexts& texts) {
  std::vector<RecordSlot>& slots = slots_[static_cast<std::size_t>(place)];
  if (slots.empty()) return;
  const double v = store::ShownValue(value, Decimals(pattern));
  if (!(v > 0)) return;
  const bool lower = LowerIsBetter(place);
  RecordSlot& last = slots.back();
  if (lower ? v > last.Value : v < last.Value) return;
  // The last slot is overwritten, so the list keeps its length; a mark that ties the last one
  // replaces it.
  last.Value = v;
  last.Shown = Shown(value, pattern);
  last.Texts = texts;
  // The rest of the list is sorted: the newcomer moves up past the slots it
  // beats and stays below those it only equals.
  const auto beats = [lower, v](const RecordSlot& slot) { return lower ? v < slot.Value : v > slot.Value; };
  // With 50, 48 and 45 in the list, 49 first replaces 45 and is then rotated in front of 48,
  // giving 50, 49, 48. A new 48 finds nothing to beat and stays behind the older 48.
  const auto at = std::find_if(slots.begin(), slots.end() - 1, beats);
  std::rotate(at, slots.end() - 1, slots.end());
}

void OfferMarks(RecordBook& book, std::initializer_list<RecordMark> marks, const SlotTextsFn& texts) {
  for (const RecordMark& m : marks) {
    // The texts are requested only after Takes agrees, which keeps the many rejected marks cheap.
    if (m.Qualifies && book.Takes(m.Place, m.Value, m.Pattern)) book.Offer(m.Place, m.Value, m.Pattern, texts());
  }
}

void FillRecordGrid(store::GridTable& grid, const RecordBook& book, int first, int last, const std::string& header,
                    const RecordGridStyle& style) {
  // Column 0 holds the figure and column 1 the heading, so there are at least two columns; a text
  // column of -1 leaves that text out. An already wider grid is not narrowed.
  const int cols = std::max({1, style.TextColumns[0], style.TextColumns[1], style.TextColumns[2]}) + 1;
  if (grid.Cols() < cols) grid.SetCols(cols);
  grid.SetRows(1);
  for (int col = 0; col < grid.Cols(); ++col) grid.Cell(0, col).clear();
  grid.Cell(0, 1) = header;
  const std::string hyphens(99, '-');
  for (int k = first; k <= last; ++k) {
    const std::vector<RecordSlot>& slots = book.Slots(k);
    if (slots.empty()) continue;
    const Family family = FamilyOf(k);
    const double best = slots.front().Value;
    // The front slot is the best one, so if it is still a placeholder the whole category is empty
    // and gets no heading.
    if (!(best > 0) || (family == Family::Pitching && best == kUnfilledLowValue)) continue;
    // Puts a blank row between categories but none before the first.
    if (grid.Rows() > 1) grid.AddRow();
    const int heading = grid.AddRow();
    grid.Cell(heading, 0) = style.HeadingMark;
    grid.Cell(heading, 1) = book.Name(k) + (style.NameSuffix ? style.NameSuffix(book.Name(k)) : "") + " " + hyphens;
    for (const RecordSlot& slot : slots) {
      if (!SlotFilled(family, slot)) continue;
      const int row = grid.AddRow();
      grid.Cell(row, 0) = slot.Shown;
      for (std::size_t i = 0; i < slot.Texts.size(); ++i) {
        if (style.TextColumns[i] >= 0) grid.Cell(row, style.TextColumns[i]) = slot.Texts[i];
      }
    }
  }
}

}  // namespace zephra::reports
