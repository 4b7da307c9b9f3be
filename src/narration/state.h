#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "narration/ticker/league_ticker.h"
#include "narration/phrases/phrase_table.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/indexed_array.h"

// The narration's program-wide tables, one instance of each struct.
namespace zephra::narration {

// The play-by-play wordings, loaded from the phrase file.
struct PhraseTables {
  PhraseTable Table;
  // The built-in text of every id (ids 403..500 empty).
  store::Array1<std::string_view, 1, kPhraseIds> DefaultPhrases;
  // Remarks on a play that goes to replay review.
  store::Array1<std::string_view, 1, 6> ReviewPhrases;
  // The phrase file the user was last told cannot be used, so that he is
  // told once, not at every load.
  std::filesystem::path ReportedPhraseFile;
};

// The built-in vocabulary of screens, reports and play texts.
struct NameTables {
  store::Array1<std::string, 0, 12> PositionAbbreviations;
  store::Array1<std::string, 0, 12> PositionNames;
  // By pitch code minus 100.
  store::Array1<std::string, 0, 10> PitchTypeNames;
  store::Array1<std::string, 1, 12> MonthAbbreviations;
  store::Array1<std::string, 1, 12> MonthNames;
  // By the one-byte injury code of a player's record: every code has a word.
  store::Array1<std::string, 0, 255> InjuryTypeNames;
  store::Array1<std::string, 0, 23> BatterMilestoneNames;
  store::Array1<std::string, 0, 9> PitcherMilestoneNames;
  store::Array1<std::string, 1, 19> BatterBoxColumnTitles;
  store::Array1<std::string, 1, 17> PitcherBoxColumnTitles;
  // Long names and column titles by statistic code. Screens recognise a
  // statistic by its long name in upper case, so the names are exact.
  store::Array1<std::string, 0, 776> StatColumnNames;
  store::Array1<std::string, 0, 776> StatColumnTitles;
  // Record-book categories; an empty name marks a category that does not exist.
  store::Array1<std::string, 1, 595> RecordCategoryNames;
  // "1st", "2nd", ... for innings, games and places.
  store::Array1<std::string, 1, 999> OrdinalTexts;
};

// What the reference tables set for each team as it loads.
struct TeamReferenceTables {
  // The team's code as historical data files name its club ("NYN"); blank
  // where none is known.
  store::Array1<std::string, 1, store::kMaxTeamNumber> FranchiseCodes;
};

PhraseTables& Phrases();
NameTables& Names();
TeamReferenceTables& TeamReferences();

// Puts every narration table back to its state at start-up (empty).
void ResetNarrationState();

}  // namespace zephra::narration
