/*
 * Keeps the ratings' shared tables in function-local statics, built on first call and handed out
 * by reference. ResetRatingsState assigns into the same objects, so references to whole tables
 * stay valid.
 */
#include "ratings/state.h"

#include "ratings/corrections/correction_tables.h"

namespace zephra::ratings {

RunWeightTables& RunWeights() {
  static RunWeightTables tables;
  return tables;
}

LeagueValueTables& LeagueValues() {
  static LeagueValueTables tables;
  return tables;
}

void LeagueValueTables::MakeRoomFor(int n) {
  // The size of RatingValues stands for all five vectors, which are resized together.
  if (n < 1 || static_cast<std::size_t>(n) <= RatingValues.size()) return;
  const auto size = static_cast<std::size_t>(n);
  RatingValues.resize(size);
  SalaryValues.resize(size);
  WARValues.resize(size);
  ProspectValues.resize(size);
  ActiveGames.resize(size);
}

DefaultRatingTables& DefaultRatings() {
  static DefaultRatingTables tables;
  return tables;
}

void ResetRatingsState() {
  DefaultRatings() = DefaultRatingTables{};
  RunWeights() = RunWeightTables{};
  LeagueValues() = LeagueValueTables{};
  ResetCorrectionTables();
}

}  // namespace zephra::ratings
