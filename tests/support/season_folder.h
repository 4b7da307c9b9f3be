#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "store/records/players/player_record.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/records/teams/team_record.h"

namespace zephra::test {

// A completed season folder written through the store's records, as the
// encyclopedia's add run reads one: "Teamdata", "BBManager", "BBRULES",
// "BBPLAYER", "BBPLAYER2" and "BBPLAYER-Playoff".
class SeasonFolder {
 public:
  SeasonFolder(std::filesystem::path folder, int season);

  const std::filesystem::path& Path() const { return folder_; }

  // An in-league club of the season.
  store::TeamRecord& Club(int team, const std::string& abbreviation, int wins, int losses);
  // The club's playoff wins and losses as its manager record keeps them.
  void PlayoffRecord(int team, int wins, int losses);
  // The next player, on his club's roster when his team number is a club's;
  // replay games 100 and 400 at-bats. Returns his player number.
  int Player(const std::string& last, const std::string& first, int team);
  store::PlayerRecord& PlayerAt(int number);
  store::PlayoffStatsRecord& PlayoffAt(int number);
  // The standings of the season put every club of a league in one division.
  void OneDivisionPerLeague() { oneDivision_ = true; }

  // Writes every file of the folder.
  void Write();

 private:
  std::filesystem::path folder_;
  int season_;
  bool oneDivision_ = false;
  store::Array1<store::TeamRecord, 1, 240> clubs_{};
  store::Array1<std::int16_t, 1, 240> playoffWins_{};
  store::Array1<std::int16_t, 1, 240> playoffLosses_{};
  std::vector<store::PlayerRecord> players_;
  std::vector<store::PlayoffStatsRecord> playoffs_;
};

}  // namespace zephra::test
