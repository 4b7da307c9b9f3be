/*
 * Keeps a set of played dates and a latest date for each team, adding games as the list grows.
 * Follow decides whether the stored dates still fit the list, and Take enters one game for both
 * teams.
 */
#include "exchange/files/played_dates.h"

namespace zephra::exchange::files {

void TeamPlayedDates::Follow(const std::filesystem::path& folder, const std::vector<store::GameScoreRecord>& scores,
                             int upTo) {
  if (upTo > static_cast<int>(scores.size())) upTo = static_cast<int>(scores.size());
  // Games count from 1 and the vector from 0, so the last game taken is at taken_ - 1.
  const bool lastChanged = taken_ > 0 && taken_ <= upTo && KeyOf(scores[static_cast<std::size_t>(taken_ - 1)]) != lastKey_;
  if (folder != folder_ || upTo < taken_ || lastChanged) {
    folder_ = folder;
    taken_ = 0;
    for (std::bitset<kDates>& dates : played_) dates.reset();
    latest_.fill(0);
  }
  // With 5 games taken and upTo 8, indexes 5, 6 and 7 are added.
  for (; taken_ < upTo; ++taken_) Take(scores[static_cast<std::size_t>(taken_)]);
  if (taken_ > 0) lastKey_ = KeyOf(scores[static_cast<std::size_t>(taken_ - 1)]);
}

std::array<int, 4> TeamPlayedDates::KeyOf(const store::GameScoreRecord& score) {
  return {score.Game.Month, score.Game.Day, score.Game.VisitorTeam, score.Game.HomeTeam};
}

void TeamPlayedDates::Take(const store::GameScoreRecord& score) {
  const int month = score.Game.Month;
  const int day = score.Game.Day;
  // The highest number let through is 12 x 100 + 99 = 1299, the last bit of the set.
  if (month > 12 || day > 99) return;
  const int date = DateNumber(month, day);
  for (const int team : {static_cast<int>(score.Game.VisitorTeam), static_cast<int>(score.Game.HomeTeam)}) {
    played_[static_cast<std::size_t>(team)].set(static_cast<std::size_t>(date));
    if (date > latest_[static_cast<std::size_t>(team)]) latest_[static_cast<std::size_t>(team)] = date;
  }
}

bool TeamPlayedDates::Played(int team, int month, int day) const {
  if (!InRange(team) || month < 0 || month > 12 || day < 0 || day > 99) return false;
  return played_[static_cast<std::size_t>(team)].test(static_cast<std::size_t>(DateNumber(month, day)));
}

}  // namespace zephra::exchange::files
