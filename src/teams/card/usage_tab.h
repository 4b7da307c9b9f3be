#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

// The player card's "Manager" tab: every per-player setting of the computer
// manager, the general manager and the roster's availability rules. The
// display fills `UsageTab()`; each handler writes one setting of the shown
// player (`CurrentSide`, `PlayerSlot`) at once, in memory only.
namespace zephra::teams {

// A check box of the tab and the byte it stores.
struct UsageCheck {
  const char* Name;
  const char* Caption;
  std::uint8_t& (*Field)(store::PlayerRecord&, store::PlayerRecord2&);
};

// A list of the tab; an array control has `Count` elements "Name(i)",
// element i storing element i of its field. `Offset` is added to the index
// when stored (the availability lists store index + 1).
struct UsageList {
  const char* Name;
  int Count;  // 0 for a single list
  int Offset;
  std::uint8_t& (*Field)(store::PlayerRecord&, store::PlayerRecord2&, int element);
  std::vector<std::string> (*Items)();
};

// The check boxes the tab sets from `PlayerRecord` (the manager frames),
// the five of `PlayerRecord2` that the card's player refresh sets, and the
// two availability boxes that store their value.
const std::vector<UsageCheck>& ManagerFrameChecks();
const std::vector<UsageCheck>& ExtendedUsageChecks();
const std::vector<UsageCheck>& AvailabilityChecks();
// Every list of the tab.
const std::vector<UsageList>& UsageLists();
// The control name of element `element` of a list ("BatSpot(2)"), or its
// name for a single list.
std::string UsageListControl(const UsageList& list, int element);

// The tab's frames by control name, with the fixed text after the player's
// name.
inline constexpr std::pair<const char*, const char*> kUsageFrames[] = {
    {"AvailabilityFrame", " Availability"},       {"InactivePeriodsFrame", " Additional Inactive Periods"},
    {"BattingFrame", " Batting"},                 {"PitchingFrame", " Pitching"},
    {"OffenseManagerFrame", " Offense Manager"}, {"DefenseManagerFrame", " Defense Manager"},
    {"PitchingManagerFrame", " Pitching Manager"},
};

// The four target boxes.
inline constexpr const char* kTargetBoxes[] = {"ABText", "IPText", "GText", "GSText"};

struct UsageTabState {
  bool Filling = false;
  std::map<std::string, std::string, std::less<>> FrameCaptions;
  std::map<std::string, bool, std::less<>> Checks;         // by control name
  std::map<std::string, int, std::less<>> Selected;        // list index by control name
  std::map<std::string, std::vector<std::string>, std::less<>> Items;  // by list name
  std::map<std::string, std::string, std::less<>> Targets;  // by box name
  std::string PermanentEPCText;
  bool PermanentEPCEnabled = true;
  std::string DemotionLabel;
  bool DatesEnabled = true;  // availability and inactive-period frames
};

UsageTabState& UsageTab();

// The manager tab's lists refilled, and its availability frames enabled
// unless a game is in progress; every Show of the card and every usage
// display do it.
void ResetUsageLists();

// Handlers. Each does nothing when no player is shown.
void UsageCheckClick(std::string_view control, bool ticked);
void UsageListClick(std::string_view control, int index);
// On losing focus: stores the text's number when it is in the box's range.
void UsageTargetLostFocus(std::string_view box, std::string_view text);
// On every change of `PermanentEPCText`.
void PermanentEPCTextChange(std::string_view text);
// "Generate Computer Usage".
void GenerateComputerUsage();
// "Clear Inactive Dates".
void ClearInactiveDates();

}  // namespace zephra::teams
