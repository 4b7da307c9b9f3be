/*
 * Builds the item texts of the preference lists, partly from literals, partly from counting loops
 * and, for the multi-select lists, from the binding tables. `BuildLists` puts them together once,
 * on the first call of `PreferenceLists`, and later calls share the same vector. Since a stored
 * choice is an index, the helpers start their loops so that index and meaning stay in a simple
 * relation; a new item is therefore added at the end, or old settings would point at another text.
 */
#include "gamescreen/preferences/preference_lists.h"

#include <stdexcept>

#include "game/parts/inning_ordinal.h"
#include "gamescreen/preferences/preference_bindings.h"

namespace zephra::gamescreen {

namespace {

using Items = std::vector<std::string>;

// first..last, each followed by `suffix`.
Items Numbers(int first, int last, std::string_view suffix = {}) {
  // Both ends are included: `Numbers(5, 20)` gives 16 items, with "5" at index 0 and "20" at index
  // 15. A `first` above `last` gives an empty list.
  Items items;
  for (int n = first; n <= last; ++n) items.push_back(std::to_string(n) + std::string(suffix));
  return items;
}

// `head` is taken by value, so it can be extended and returned without changing the caller's list.
// Items of `tail` get indexes after those of `head`: in "OpeningFontList" the number "1" has index
// 3.
Items Joined(Items head, const Items& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Takes the texts from the binding table, so that row n on screen belongs to field n there.
Items TextsOf(std::string_view control) {
  Items items;
  for (const platform::ListItemField& item : ListItems(control)) items.emplace_back(item.Text);
  return items;
}

Items LineupStats() {
  return {"Real Stats", "Replay Stats", "Real Averages", "Real Vs Opp Pitch Side", "Game Stats", "Game Summary"};
}

// Four controls share these items, so a change of order would alter the stored meaning of all
// four.
Items Sizes() { return {"Extra Small", "Small", "Medium", "Large", "Extra Large"}; }

Items ReportStyles() { return {"Traditional", "Document", "Html"}; }

Items StatBoxPlaces() { return {"None", "Below Scoreboard", "Top Corner", "Bottom Corner"}; }

// The index is the inning: 0 means never, 7 means from the seventh inning on.
Items PitchModeInnings() {
  Items items{"Never"};
  for (int n = 1; n <= 9; ++n) items.push_back("Inning " + std::to_string(n) + " and later");
  return items;
}

// The index is the delay in seconds, with 0 for closing by a click. "1 second" stands apart only
// for its singular.
Items CloseDelays() {
  Items items{"Click To Close", "1 second"};
  for (int n = 2; n <= 10; ++n) items.push_back(std::to_string(n) + " seconds");
  return items;
}

// The index is one less than the inning, as there is no "none" item: index 0 is the first inning,
// index 28 the 29th.
Items RunInnings() {
  Items items;
  for (int inning = 1; inning <= 29; ++inning) {
    items.push_back(std::string(game::InningOrdinal(inning).View()) + " Inning");
  }
  return items;
}

// The index is the margin in runs, and 0 sets no limit.
Items ScoreMargins() {
  Items items{"Any Score", " 1 run"};
  for (int n = 2; n <= 9; ++n) items.push_back(" " + std::to_string(n) + " runs");
  return items;
}

Items GameEras() {
  Items items{"Standard Batter/Pitcher Avg", "Cross Era Historical Avg"};
  // Each season takes two indexes after the two averages: "1876N" is 2, "1876A" is 3 and "2050A"
  // is 2 + 2 * 174 + 1 = 351. Starting at another season would shift every stored era.
  for (int season = kFirstEraListSeason; season <= kLastEraListSeason; ++season) {
    items.push_back(std::to_string(season) + "N");
    items.push_back(std::to_string(season) + "A");
  }
  return items;
}

std::vector<PreferenceList> BuildLists() {
  return {
      {"LineupDesign", {"White", "Gray", "Tan", "Black", "Team Colors", "Grass"}},
      {"LineupDisplayType(0)", LineupStats()},
      {"LineupDisplayType(1)", Joined(LineupStats(), {"Name Only", "Name + Real Avg", "Name + Real OPS", "Name + Real RC27"})},
      {"PostPlayPlayerCardList", TextsOf("PostPlayPlayerCardList")},
      {"PostPlayPlayerCardPopupCloseList", CloseDelays()},
      {"PostPlayPopupList", TextsOf("PostPlayPopupList")},
      {"OutcomeBoxRunInningList", RunInnings()},
      {"AnalysisDisplayTypeList", {"Play% (Hit, 2B, 3B, HR, BB, K)", "Averages (Avg, OB, Slug, OPS)"}},
      {"StartUpList", {"None", "Play", "Rosters", "Database", "Leaders", "Draft", "Encyclopedia", "Seasons"}},
      {"ReportStyleList", ReportStyles()},
      {"BoxReportStyleList", ReportStyles()},
      {"StandingsTeamNameDisplayList", {"City", "Nickname", "City(Nickname for FAVORITE teams)"}},
      {"StandingsMagicList",
       {"Never", "After 25% Of Season Completed", "After 50% Of Season Completed", "After 75% Of Season Completed",
        "Always"}},
      {"OpeningFontList", Joined({"Traditional", "Html", "Text"}, Numbers(1, 20))},
      {"GameLogSortOrder", {"Newest to Oldest", "Oldest To Newest"}},
      {"MainBatterPitcherPhotoSize", Sizes()},
      {"LineupFontSize", Numbers(5, 20)},
      {"BuntLocationList", {"None", "Next To Batter", "Below Batter"}},
      {"GameDisplayOptionList", TextsOf("GameDisplayOptionList")},
      {"ChalkBoardIconList", TextsOf("ChalkBoardIconList")},
      {"BatterAnnouncementList", {"None", "First AB", "Always"}},
      {"PlateMusicList", Joined({"None"}, Numbers(1, 9, " seconds"))},
      {"ComputerList", {"Instant Speed", "Regular Speed"}},
      {"FontSizeList", Numbers(6, 14)},
      {"PlayerPhotoList", TextsOf("PlayerPhotoList")},
      {"PlayerPhotoSizeList", Sizes()},
      {"FieldersLabelList", TextsOf("FieldersLabelList")},
      {"PlayerBorderStyleList", {"Rectangle", "Rounded Rectangle", "Oval", "None"}},
      {"FontList", {"Average", "Very Small", "Small", "Large", "Very Large"}},
      {"BoxStyleList", {"Simple Text", "Complete Tabbed Box"}},
      {"BoxColorSchemeList", {"Team Colors", "Black/White", "Navy/White"}},
      {"BasesEmptyList", PitchModeInnings()},
      {"RunnersOnList", PitchModeInnings()},
      {"ScoreWithin", ScoreMargins()},
      {"GameEraList", GameEras()},
      {"ScoreboardList", {"None", "Small", "Large"}},
      {"ScoreBoardNameList(1)", {"City", "Nickname"}},
      {"ScoreBoardNameList(2)", {"City", "Nickname"}},
      {"DiamondList", {"3/4 Screen", "Full Screen"}},
      {"OrientationList", {"Right Side", " Left Side"}},
      {"PlayCallBoxType", {"Tall", "Wide"}},
      {"PlayCallBoxSizeList", Sizes()},
      {"FullScreenPlayByPlaySizeList", Sizes()},
      {"PitcherStatisticsDisplayList", StatBoxPlaces()},
      {"BatterStatisticsDisplayList", StatBoxPlaces()},
      {"FullScreenLineupDisplayList", {"None", "Team At Bat", "Team In The Field", "Both Teams", "Human Coached Teams"}},
      {"TempList", Numbers(0, 120, " degrees")},
      {"WindSpeedList", Numbers(0, 50, " mph")},
      {"WindList",
       {"None", "Out to LF", "Out to LCF", "Out to CF", "Out to RCF", "Out to RF", "In from LF", "In from LCF",
        "In from CF", "In from RCF", "In from RF", "Left to Right", "Right to Left"}},
      {"PrecipList", {"None", "Threatening", "Light Rain", "Rain"}},
  };
}

}  // namespace

std::span<const PreferenceList> PreferenceLists() {
  // The static vector is built once and not changed afterwards, so spans and references into it
  // stay valid.
  static const std::vector<PreferenceList> lists = BuildLists();
  return lists;
}

const std::vector<std::string>& PreferenceListItems(std::string_view control) {
  for (const PreferenceList& list : PreferenceLists()) {
    if (list.Control == control) return list.Items;
  }
  // No empty list is returned here, so a wrong name shows up at once.
  throw std::out_of_range("no preference list named " + std::string(control));
}

}  // namespace zephra::gamescreen
