#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "store/basics/grid_table.h"

// The slot lists the three record books share: 400 category places (1..100
// batting, 101..200 pitching, 201..300 fielding), each a sorted list of its
// best marks, and the grid a family of places fills.
namespace zephra::reports {

inline constexpr int kRecordPlaces = 400;
inline constexpr int kFirstPitchingPlace = 101;
inline constexpr int kFirstFieldingPlace = 201;
// Every slot of a lower-is-better list starts with it.
inline constexpr double kUnfilledLowValue = 999999;

// The category names of the hidden lists, in order.
const std::vector<std::string>& BattingRecordCategories();   // 36
const std::vector<std::string>& PitchingRecordCategories();  // 35
const std::vector<std::string>& FieldingRecordCategories();  // 81, "Games-P" .. "Percentage-RF"

// What a slot shows besides its value: a player's name, abbreviation and
// season, a club's city, abbreviation and season, or a career's name.
using SlotTexts = std::array<std::string, 3>;

struct RecordSlot {
  double Value = 0;  // as shown, read back; 0 while unfilled (999999 on a lower-is-better list)
  std::string Shown;
  SlotTexts Texts;
};

class RecordBook {
 public:
  RecordBook();
  // Every named place gets `n` cleared slots, the fielding places `nf`.
  void Reset(int n, int nf);
  const std::string& Name(int place) const { return names_[static_cast<std::size_t>(place)]; }
  bool LowerIsBetter(int place) const { return lower_[static_cast<std::size_t>(place)]; }
  const std::vector<RecordSlot>& Slots(int place) const { return slots_[static_cast<std::size_t>(place)]; }
  // Offers a value shown through `pattern` ("" a whole number). Above 0 and
  // not worse than the last slot, it takes the last slot and the list is
  // sorted; a newcomer equal to the last slot takes it.
  void Offer(int place, double value, std::string_view pattern, const SlotTexts& texts);
  // Whether Offer would take the value: most values fall short of the last
  // slot by more than the rounding of their pattern, which costs one
  // comparison.
  bool Takes(int place, double value, std::string_view pattern) const;

 private:
  std::array<std::string, kRecordPlaces + 1> names_;
  std::array<bool, kRecordPlaces + 1> lower_{};
  std::array<std::vector<RecordSlot>, kRecordPlaces + 1> slots_;
};

// The patterns the books show their values in ("" a whole number).
inline constexpr char kAveragePattern[] = "#.000";
inline constexpr char kOpsPattern[] = "###.000";
inline constexpr char kEraPattern[] = "###0.00";
inline constexpr char kTenthsPattern[] = "##0.0";
inline constexpr char kWholePattern[] = "";

// The slot texts of a season or career, made the first time one of its
// marks takes a slot: most take none.
using SlotTextsFn = std::function<const SlotTexts&()>;

// One mark a season or career offers: its place, value and pattern, and
// whether the category has a value for it at all.
struct RecordMark {
  int Place;
  double Value;
  const char* Pattern;
  bool Qualifies = true;
};
void OfferMarks(RecordBook& book, std::initializer_list<RecordMark> marks, const SlotTextsFn& texts);

// A rate that is 0 where its divisor is not above 0.
inline double RecordRatio(double over, double under) { return under > 0 ? over / under : 0; }
// Innings as whole innings and a digit of extra outs: 200 outs are 66.2.
inline double InningsFigure(long long outs) { return static_cast<double>(outs / 3) + static_cast<double>(outs % 3) / 10; }

// How a book lays its slots into a grid: the column of each slot text (-1
// not shown), the heading's column-0 text, and what follows a category's
// name in its heading before the hyphens.
struct RecordGridStyle {
  std::array<int, 3> TextColumns{1, 2, 3};
  std::string HeadingMark = "------";
  std::function<std::string(const std::string& category)> NameSuffix;
};

// Refills `grid` with the places first..last: the header in row 0, column
// 1; each category whose first slot holds a value above 0 (and, pitching,
// not 999999) a heading row, after an empty row when one is shown above it,
// and a row per filled slot.
void FillRecordGrid(store::GridTable& grid, const RecordBook& book, int first, int last, const std::string& header,
                    const RecordGridStyle& style = {});

}  // namespace zephra::reports
