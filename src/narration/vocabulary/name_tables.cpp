/*
 * Loads the built-in word lists into the shared name tables and answers lookups by injury and
 * pitch code. Loading also sets the fielding run weights and names the free-agent pool's team
 * record, and it ends by reloading the setup record. The lookups read the same tables, so they
 * give the built-in words only after loading.
 */
#include "narration/vocabulary/name_tables.h"

#include <span>
#include <string>

#include "narration/vocabulary/injury_words.h"
#include "narration/startup_tables.h"
#include "narration/state.h"
#include "narration/vocabulary/word_lists.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_file.h"
#include "store/state/state.h"

namespace zephra::narration {

namespace {

constexpr int kFreeAgentPool = 99;

constexpr store::FieldingRunWeights kFieldingRunWeights = {
    .Putout = 0.05,
    .Assist = 0.05,
    .OutfieldAssist = 0.5,
    .DoublePlay = 0.1,
    .Error = -0.4,
    .GreatPlay = 0.5,
    .FieldingCounter = 0.15,
    .PoorPlay = -0.4,
    .CatcherCounter = 0.2,
    .StolenVsCatcher = -0.3,
    .CaughtStealingVsCatcher = 0.6,
    .HomeRunRobbed = 1.0,
    .OutfieldCounter = -0.2,
};

// Copies the words into the table from its first index on.
template <int Lo, int Hi>
void Fill(store::Array1<std::string, Lo, Hi>& table, std::span<const std::string_view> words) {
  // Lists line up with the table's own first index, 0 or 1. A list must not be longer than its
  // table; a shorter one leaves the remaining entries as they were.
  int i = Lo;
  for (const std::string_view word : words) table[i++] = std::string(word);
}

}  // namespace

void LoadInjuryParts() {
  auto& words = Names().InjuryTypeNames;
  // Every code gets the fallback word first; the listed codes then overwrite it, so this order
  // matters.
  for (std::string& word : words) word = std::string(kUndisclosedInjury);
  for (const InjuryWord& injury : kInjuryWords) words[injury.code] = std::string(injury.word);
}

std::string_view InjuryTypeName(int code) {
  const auto& words = Names().InjuryTypeNames;
  // The view points into the table and must not be kept across a reload or reset.
  return words.Contains(code) ? std::string_view(words[code]) : kUndisclosedInjury;
}

std::string_view PitchTypeName(int pitchCode) {
  const auto& names = Names().PitchTypeNames;
  // Code 103 reads entry 3; a code outside 100 to 110 reads entry 0.
  return names[names.Contains(pitchCode - 100) ? pitchCode - 100 : 0];
}

void LoadNameTables() {
  store::RunEstimates().Weights = kFieldingRunWeights;
  LoadInjuryParts();
  NameTables& names = Names();
  Fill(names.BatterMilestoneNames, kBatterMilestoneNames);
  Fill(names.PitcherMilestoneNames, kPitcherMilestoneNames);
  Fill(names.BatterBoxColumnTitles, kBatterBoxColumnTitles);
  Fill(names.PitcherBoxColumnTitles, kPitcherBoxColumnTitles);
  Fill(names.PositionAbbreviations, kPositionAbbreviations);
  Fill(names.PositionNames, kPositionNames);
  Fill(names.PitchTypeNames, kPitchTypeNames);
  Fill(names.MonthAbbreviations, kMonthAbbreviations);
  Fill(names.MonthNames, kMonthNames);
  store::TeamRecord& pool = store::Teams(kFreeAgentPool);
  pool.City.Set("Free Agent");
  pool.Abbreviation.Set("FA");
  // Reloading the setup record also rebuilds the report layouts, whose
  // fielding names need the position abbreviations just filled.
  store::LoadSetupFile();
}

}  // namespace zephra::narration
