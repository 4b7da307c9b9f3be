/*
 * Turns counts of player and team seasons into the text entries of a seasons list. The refreshing
 * path recounts into the store's shared counts first and then formats those, while the career view
 * returns early and counts nothing.
 */
#include "reports/encyclopedia/tools/seasons_list.h"

namespace zephra::reports {

SeasonsList SeasonsListFromCounts(const store::EncyclopediaSeasonCounts& counts) {
  SeasonsList list;
  for (int y = store::kFirstEncyclopediaSeason; y <= store::kLastEncyclopediaSeason; ++y) {
    const int players = counts.Players[y];
    const int teams = counts.Teams[y];
    if (players < 1 && teams < 1) continue;
    const std::string year = std::to_string(y);
    const std::string p = std::to_string(players);
    const std::string t = std::to_string(teams);
    if (players >= 1 && teams >= 1) {
      list.Entries.push_back(year + " (Players-" + p + ", Teams-" + t + ")");
    } else if (players >= 1) {
      list.Entries.push_back(year + " (Players-" + p + ")");
    } else {
      list.Entries.push_back(year + " (Team-" + t + ")");
    }
  }
  // With no seasons the list stays enabled and its Text stays empty, and no summary entry follows
  // "None".
  if (list.Entries.empty()) {
    list.Entries.push_back("None");
    return list;
  }
  // Counted before the summary entry goes in: three seasons give "Seasons: All 3" as the fourth
  // entry.
  const std::string n = std::to_string(list.Entries.size());
  list.Entries.push_back("Seasons: All " + n);
  list.Text = "Seasons:" + n;
  return list;
}

SeasonsList BuildSeasonsIncludedList(bool careerView) {
  if (careerView) return SeasonsList{{"------"}, false, ""};
  store::CountEncyclopediaSeasons();
  return SeasonsListFromCounts(store::EncSeasonCounts());
}

}  // namespace zephra::reports
