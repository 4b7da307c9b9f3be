#include "narration/vocabulary/stat_names.h"

#include <array>
#include <string>
#include <string_view>

#include "narration/vocabulary/stat_name_lists.h"
#include "narration/startup_tables.h"
#include "narration/state.h"
#include "narration/vocabulary/word_lists.h"

namespace zephra::narration {

namespace {

// A block of statistics built by rule: stem + suffix, one code per stem.
struct Stem {
  std::string_view name;
  std::string_view title;
};

// Batting splits: code 15k + 15 + i for stem i and suffix k = 1..6.
constexpr std::array<Stem, 12> kBattingSplitStems = {{
    {"At Bats ", "AB"},
    {"Hits ", "H"},
    {"Doubles ", "2B"},
    {"Triples ", "3B"},
    {"Home Runs ", "HR"},
    {"Total Bases ", "TB"},
    {"Runs Batted In ", "BI"},
    {"Base On Balls ", "BB"},
    {"Strikeouts ", "K"},
    {"Batting Average ", "Avg"},
    {"On Base Pct ", "OB"},
    {"Slugging Pct ", "Slg"},
}};
// The sixth block repeats the road names.
constexpr std::array<std::string_view, 6> kBattingSplits = {
    "vs Lefty", "vs Righty", "as Pinch Hitter", "at Home", "on Road", "on Road"};

// What a pitcher allowed: code 15k + 166 + i for stem i and suffix k = 1..5.
constexpr std::array<Stem, 12> kPitchingSplitStems = {{
    {"At Bats ", "AB"},
    {"Hits ", "H"},
    {"Doubles ", "2B"},
    {"Triples ", "3B"},
    {"Home Runs ", "HR"},
    {"Runs ", "R"},
    {"Runs Batted In ", "RBI"},
    {"Base On Balls ", "BB"},
    {"Strikeouts ", "K"},
    {"Opponent Batting Average ", "Avg"},
    {"Opponent On Base Pct ", "OB"},
    {"Opponent Slugging Pct ", "Slg"},
}};
constexpr std::array<std::string_view, 5> kPitchingSplits = {
    "Allowed", "Allowed vs Lefty", "Allowed vs Righty", "Allowed at Home", "Allowed on Road"};

// Fielding: code 9p + 301 + i for stem i at position p (0 = all positions).
constexpr std::array<Stem, 9> kFieldingStems = {{
    {"Games/", "G"},
    {"Assists/", "Ast"},
    {"Putouts/", "PO"},
    {"Errors/", "E"},
    {"Double Plays/", "DP"},
    {"Triple Plays/", "TP"},
    {"Great Plays/", "GrP"},
    {"Fielding Pct/", "Pct"},
    {"Chances/", "Cha"},
}};

// Real against replay: the odd code of each pair is the real figure.
constexpr std::array<std::string_view, 13> kRealBattingTitles = {
    "G", "AB", "2B", "3B", "HR", "RBI", "BB", "K", "SB", "Avg", "OB", "Slg", "OPS"};
constexpr std::array<std::string_view, 13> kRealPitchingTitles = {
    "G", "CG", "IP", "H", "HR", "BB", "K", "W", "L", "Sv", "Whip", "Avg", "ERA"};

// Record-book fielding categories at position p: 7p + 200 + offset.
constexpr std::array<std::string_view, 7> kFieldingCategories = {
    "Assists/", "Putouts/", "Errors/", "Double Plays/", "", "Great Plays/", ""};

void SetName(int code, std::string_view name, std::string_view title) {
  NameTables& names = Names();
  names.StatColumnNames[code] = std::string(name);
  names.StatColumnTitles[code] = std::string(title);
}

template <std::size_t N, std::size_t M>
void SetSplits(int base, const std::array<Stem, N>& stems, const std::array<std::string_view, M>& splits) {
  for (std::size_t k = 1; k <= splits.size(); ++k) {
    for (std::size_t i = 0; i < stems.size(); ++i) {
      const Stem& stem = stems[i];
      SetName(static_cast<int>(15 * k + base + i), std::string(stem.name) + std::string(splits[k - 1]), stem.title);
    }
  }
}

// The pair "Real X"/"Replay X" for each title X from code first on, after
// the bare stems at the two codes before it.
void SetRealAgainstReplay(int first, std::string_view real, std::string_view replay,
                          const std::array<std::string_view, 13>& titles) {
  SetName(first - 2, real, "");
  SetName(first - 1, replay, "");
  for (std::size_t j = 0; j < titles.size(); ++j) {
    const int code = first + 2 * static_cast<int>(j);
    SetName(code, std::string(real) + std::string(titles[j]), titles[j]);
    SetName(code + 1, std::string(replay) + std::string(titles[j]), titles[j]);
  }
}

}  // namespace

void LoadStatNames() {
  NameTables& names = Names();
  for (std::string& name : names.StatColumnNames) name.clear();
  for (std::string& title : names.StatColumnTitles) title.clear();
  for (const StatName& stat : kStatColumnNames) SetName(stat.code, stat.name, stat.title);
  SetSplits(15, kBattingSplitStems, kBattingSplits);
  SetSplits(166, kPitchingSplitStems, kPitchingSplits);
  for (int p = 0; p <= 9; ++p) {
    const std::string position = p == 0 ? std::string("Total") : names.PositionAbbreviations[p];
    for (std::size_t i = 0; i < kFieldingStems.size(); ++i) {
      SetName(9 * p + 301 + static_cast<int>(i), std::string(kFieldingStems[i].name) + position, kFieldingStems[i].title);
    }
  }
  // No fielding percentage over all positions: its code holds the chances.
  SetName(308, "Chances/Total", "Cha");
  SetName(309, "", "");
  for (int p = 1; p <= 9; ++p) SetName(420 + p, "Range/" + names.PositionAbbreviations[p], names.PositionAbbreviations[p]);
  SetRealAgainstReplay(701, "Real ", "Replay ", kRealBattingTitles);
  SetRealAgainstReplay(751, "Real Pitching ", "Replay Pitching ", kRealPitchingTitles);
  LoadRecordStatNames();
}

void LoadRecordStatNames() {
  NameTables& names = Names();
  for (std::string& name : names.RecordCategoryNames) name.clear();
  for (const CategoryName& category : kRecordCategoryNames) names.RecordCategoryNames[category.category] = std::string(category.name);
  for (int p = 0; p <= 9; ++p) names.PositionAbbreviations[p] = std::string(kPositionAbbreviations[static_cast<std::size_t>(p)]);
  for (int p = 1; p <= 9; ++p) {
    for (std::size_t i = 0; i < kFieldingCategories.size(); ++i) {
      if (kFieldingCategories[i].empty()) continue;
      names.RecordCategoryNames[7 * p + 200 + static_cast<int>(i)] =
          std::string(kFieldingCategories[i]) + names.PositionAbbreviations[p];
    }
  }
}

}  // namespace zephra::narration
