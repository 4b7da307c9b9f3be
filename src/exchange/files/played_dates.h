#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "store/records/league/game_score_record.h"

// The dates on which each team has played, kept as the played games grow so
// an imported game's date tests read a set instead of scanning every game.
namespace zephra::exchange::files {

// A date's number: month x 100 + day.
constexpr int DateNumber(int month, int day) { return month * 100 + day; }

class TeamPlayedDates {
 public:
  // Takes in the played games 1..`upTo` of `scores` not yet taken in; starts
  // afresh for another folder, when the games are fewer than it holds, or
  // when the last game it took in is no longer the same.
  void Follow(const std::filesystem::path& folder, const std::vector<store::GameScoreRecord>& scores, int upTo);
  // Whether the team played a game dated month/day (month 0..12, day 0..31).
  bool Played(int team, int month, int day) const;
  // The largest date number of the team's games; 0 when none.
  int Latest(int team) const { return InRange(team) ? latest_[team] : 0; }
  int GamesTaken() const { return taken_; }

 private:
  static constexpr int kDates = 13 * 100;
  static bool InRange(int team) { return team >= 0 && team < 256; }
  void Take(const store::GameScoreRecord& score);
  static std::array<int, 4> KeyOf(const store::GameScoreRecord& score);

  std::filesystem::path folder_;
  int taken_ = 0;
  std::array<int, 4> lastKey_{};  // the last game taken in: month, day, visitors, home
  std::array<std::bitset<kDates>, 256> played_{};
  std::array<int, 256> latest_{};
};

}  // namespace zephra::exchange::files
