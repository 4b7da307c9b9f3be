#pragma once

#include <array>
#include <string>
#include <vector>

#include "store/records/players/player_record.h"

// The manager preferences editor's core: one club's manager profile
// (`Managers`, `TeamLineups` at `CurrentTeam`) and the one-time pitcher
// settings written into the pitchers of side `CurrentSide`.
namespace zephra::manager {

// The controls whose values reach the record only when it is saved.
struct ManagerFormControls {
  int NextVsLeftIndex = 0;   // lineup 1..5 = index + 1
  int NextVsRightIndex = 0;  // lineup 6..10 = index + 6
  bool AdvanceNextLineup = false;
  bool NeverAlterPresetLineups = false;
  bool SubForPaceOverUsage = false;
  bool SubForTiredPlayers = false;
  bool ComputerGMAllowed = false;
  bool ComputerGMEnabled = true;
  int NeverSubForIndex = -1;  // -1: nothing selected
  int MinimumPlayersIndex = 6;
  int PlayerUsagePreference = 0;
  std::array<int, 21> Tendencies{};  // 1..20 as shown
  std::array<int, 6> RosterPreferences{};  // 1..5 as shown
};

struct ManagerEditorState {
  ManagerFormControls Controls;
  bool Filling = false;
  // The roster screen opened the editor: it loads and saves the club itself.
  bool FromRoster = false;
};

ManagerEditorState& ManagerEditor();

// The tendency scales: index 0..6.
inline constexpr std::array<const char*, 7> kFrequencyScale{"Never",    "Rarely",     "Sometimes",  "Average",
                                                            "Often",    "Very Often", "Very Often!"};
inline constexpr std::array<const char*, 7> kInningScale{"Never",        "9th Or later", "8th or later",
                                                         "7th or later", "6th or later", "5th or later",
                                                         "4th or later"};
struct TendencyRow {
  const char* Label;  // empty: the list is not shown
  bool InningScale;
};
// Elements 1..20 (entry 0 unused): 1..10 offense, 11..20 defense.
extern const std::array<TendencyRow, 21> kTendencyRows;
std::vector<std::string> TendencyItems(int element);

// The general manager's roster preferences: labels and their largest count.
struct RosterPreferenceRow {
  const char* Label;
  int Largest;
};
inline constexpr std::array<RosterPreferenceRow, 5> kRosterPreferenceRows{{
    {"Pitchers", 20}, {"Starting Pitchers", 15}, {"Catchers", 5}, {"Infielders", 15}, {"Outfielders", 15}}};

// The league clubs, 1..80 and 201..240 in the league, by number; sorted by
// city for the editor's chooser.
std::vector<int> LeagueClubsByNumber();
std::vector<int> ManagerClubs();

// A pitcher of the club: on the side with real-season games pitched and of
// `CurrentTeam`. He starts when his starts reach half his games, rounded.
bool IsClubPitcher(const store::PlayerRecord& p);
bool IsStarter(const store::PlayerRecord& p);

// Activation: clamps the next lineups, reads the club's records again from
// "BBManager", resets out-of-range tendencies and shows the record.
void ActivateManagerForm();
// The next-lineup list's items: the saved lineups' names (or "k vs L" /
// "k vs R" when `fixedNames`) with their filled places.
std::vector<std::string> NextLineupItems(bool vsRight, bool fixedNames);
// "No Preference" and the ten lineup names.
std::vector<std::string> LineupChoiceItems();

// Takes the saved controls into the record, stamps the markers and writes
// the club's two records; saves the loaded club when the roster is not
// open. Nothing while filling.
void SaveManagerSettings();
// Saves, then normalises the record and shows it in the controls.
void DisplayBbManager();

// Control changes that write the record at once.
void SetTendency(int element, int index);
void SetRosterPreference(int element, int index);
void SetStrictLineups(bool ticked);
// Stores the preference; true when it differs from the one loaded, so the
// window asks about depth charts and lineups.
bool SetPlayerUsagePreference(int value);
void ResetDepthCharts();  // position, pitching and pinch-hit charts

// Switches the editor to club `team`, saving the old one first.
void SwitchManagerClub(int team);

// "Computer ": clears the opposing-pitcher choices and sets the profile
// defaults, then saves and shows them.
void ComputerGeneratePreferences();

// The opposing-pitcher table: a choice 0..10 for pitcher `number`; false
// when the table has neither his entry nor a free one.
bool ChooseLineupAgainst(int number, int choice);
void ClearLineupChoices();
// His chosen lineup, 0 for none.
int LineupAgainst(int number);

// The editor's pitcher-settings commands, for every pitcher of the club in
// memory (`SetClubEpc` with starters true for starters, false for relievers;
// 0 clears every slot of the side).
void SetClubPullStarter(int runs);
void SetClubPullReliever(int runs);
void SetClubPullWhenTired();
void SetClubEpc(bool starters, int pitches);
void ClearClubEpc();

// The pitcher-settings lists' selections as the "Set All Teams" pass reads
// them: index into each list (0 the hyphen row).
struct PitcherListChoices {
  int PullStarter = 0;
  int PullReliever = 0;
  int PullWhenTired = 0;
  int StarterEpc = 0;   // 1 clear, k >= 2: 50 + 5 (k - 2) pitches
  int RelieverEpc = 0;  // 1 clear, k >= 2: 10 + 5 (k - 2) pitches
};
inline int StarterEpcPitches(int index) { return index >= 2 ? 50 + 5 * (index - 2) : 0; }
inline int RelieverEpcPitches(int index) { return index >= 2 ? 10 + 5 * (index - 2) : 0; }
// A row of hyphens that heads a list as its "no setting" item.
std::string HyphenRow(int count);
// The hyphen row of 53, then "1 run" and 2..10 " runs".
std::vector<std::string> RunItems();
// The hyphen row of 53, "Clear Permanent Settings", then the pitch counts.
std::vector<std::string> EpcItems(bool starters);

// "Set All Teams To Above Settings" after the user's yes: the player-file
// pass, the loaded club's pitchers too, and every other league club given
// this club's profile.
void SetAllTeamsToCurrent(const PitcherListChoices& pitchers);

}  // namespace zephra::manager
