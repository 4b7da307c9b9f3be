/*
 * Keeps the usage settings of the shown player and the controls of the tab in step. Tables of
 * checks and lists pair a control name with an accessor that returns a reference into the player's
 * records, so one table row serves both showing and storing. DisplayUsage first mends stored
 * values, then copies them into the shared UsageTab() state. The click, lost-focus and text
 * handlers go the other way and put one control's new value into that state and the record.
 * Without a shown player no record is touched.
 */
#include "teams/card/usage_tab.h"

#include <algorithm>
#include <array>

#include "gamescreen/substitutions/substitution_state.h"
#include "manager/default_settings.h"
#include "manager/profiles/manager_editor.h"
#include "narration/state.h"
#include "platform/text_helpers.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/state/game_facts.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"

namespace zephra::teams {

namespace {

using P = store::PlayerRecord;
using P2 = store::PlayerRecord2;

constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

const std::string& Ordinal(int n) { return narration::Names().OrdinalTexts[n]; }

// The position in the list is the stored value, so the order must not change: 0 is the hyphen row
// for no setting, 3 is "0-1 inn", 7 is "3 inn" and 13 is "9 inn".
std::vector<std::string> OpenerItems() {
  std::vector<std::string> items{manager::HyphenRow(53), "1 batter", "1 out", "0-1 inn", "1 inn", "1-2 inn", "2 inn"};
  for (int innings = 3; innings <= 9; ++innings) items.push_back(std::to_string(innings) + " inn");
  return items;
}
// The 15 hyphens (twice for `DontPitchUntil`), then each ordinal with `suffix`,
// then "Never" when asked.
std::vector<std::string> InningItems(int hyphenRows, const char* prefix, const char* suffix, bool never) {
  // The hyphen rows shift the stored values: with one row the 7th inning is stored as 7 and
  // "Never" as 10, with two rows as 8 and 11.
  std::vector<std::string> items(static_cast<std::size_t>(hyphenRows), manager::HyphenRow(15));
  for (int n = 1; n <= 9; ++n) items.push_back(prefix + Ordinal(n) + suffix);
  if (never) items.emplace_back("Never");
  return items;
}
std::vector<std::string> BatSpotItems() { return InningItems(1, "Bat ", "", false); }
std::vector<std::string> PinchHitItems() { return InningItems(1, "", " Inning", true); }
std::vector<std::string> StarterPastItems() { return InningItems(1, "", " Inning", false); }
std::vector<std::string> ReliefPastItems() { return InningItems(1, "", "", true); }
std::vector<std::string> ReliefUntilItems() { return InningItems(2, "", "", true); }
// No "None" row here: the lists that use these months have an offset of 1, so "Jan" at index 0 is
// stored as 1.
std::vector<std::string> MonthItems() { return {kMonths.begin(), kMonths.end()}; }
std::vector<std::string> DayItems() {
  std::vector<std::string> items;
  // Offers 31 days whatever the month; the two lists are not checked against each other.
  for (int day = 1; day <= 31; ++day) items.push_back(std::to_string(day));
  return items;
}
std::vector<std::string> InactiveMonthItems() {
  // "None" takes index 0, so the index of a month is also its stored number and 0 means no date.
  std::vector<std::string> items{"None"};
  items.insert(items.end(), kMonths.begin(), kMonths.end());
  return items;
}
std::vector<std::string> InactiveDayItems() {
  std::vector<std::string> items{"None"};
  for (int day = 1; day <= 31; ++day) items.push_back(std::to_string(day));
  return items;
}

// Goes by the name alone, so a new list whose name fits one of these patterns falls under the slot
// test in UsageListClick.
bool IsDateList(std::string_view name) {
  return name.ends_with("MonthList") || name.ends_with("DayList") || name.starts_with("Inactive");
}

bool NoGameLoaded() { return !store::CurrentGameFacts().GameInProgress; }

P& Shown() { return ShownPlayer(); }
P2& Shown2() { return ShownPlayer2(); }

// The pointer stays good after the call because the check tables are static and built once. Null
// means the name is not in this table.
const UsageCheck* FindCheck(const std::vector<UsageCheck>& checks, std::string_view name) {
  const auto found = std::find_if(checks.begin(), checks.end(), [&](const UsageCheck& c) { return name == c.Name; });
  return found == checks.end() ? nullptr : &*found;
}

// The list and element a control name stands for; element 0 for a single list.
std::pair<const UsageList*, int> FindList(std::string_view control) {
  // Rebuilds the control names and compares them, so "PullForPH(3)" yields the PullForPH list with
  // element 3. An unknown name gives a null list.
  for (const UsageList& list : UsageLists()) {
    // A single list passes once with element 0; a list of four runs through elements 1 to 4.
    for (int element = list.Count == 0 ? 0 : 1; element <= list.Count; ++element) {
      if (control == UsageListControl(list, element)) return {&list, element};
    }
  }
  return {nullptr, 0};
}

void ShowChecks(const std::vector<UsageCheck>& checks) {
  // Only a stored 1 shows as ticked; another value counts as not ticked.
  for (const UsageCheck& check : checks) UsageTab().Checks[check.Name] = check.Field(Shown(), Shown2()) == 1;
}

// Selects a list from its field; a stored value beyond the list is reset to
// no setting first.
void ShowList(const UsageList& list) {
  UsageTabState& tab = UsageTab();
  const int size = static_cast<int>(list.Items().size());
  for (int element = list.Count == 0 ? 0 : 1; element <= list.Count; ++element) {
    // A reference into the record, so the reset below changes the player and not just the display.
    std::uint8_t& field = list.Field(Shown(), Shown2(), element);
    // A stored month of 4 with offset 1 selects index 3, "Apr". A stored 0 with offset 1 gives -1
    // and falls into the branch below.
    int index = field - list.Offset;
    if (index < 0 || index >= size) {
      // The availability dates keep what they hold; a setting resets to none.
      if (list.Offset == 0) field = 0;
      index = 0;
    }
    tab.Selected[UsageListControl(list, element)] = index;
  }
}

void ShowAllLists() {
  for (const UsageList& list : UsageLists()) ShowList(list);
}

void ShowTargets(const P& p) {
  UsageTabState& tab = UsageTab();
  // Emptied first, because a target of 0 writes nothing and the box would otherwise keep the
  // previous player's number.
  for (const char* box : kTargetBoxes) tab.Targets[box].clear();
  if (p.TargetAtBats > 0) tab.Targets["ABText"] = std::to_string(p.TargetAtBats);
  if (p.TargetInnings > 0) tab.Targets["IPText"] = std::to_string(p.TargetInnings);
  if (p.TargetGames != 0) tab.Targets["GText"] = std::to_string(p.TargetGames);
  if (p.TargetStarts != 0) tab.Targets["GSText"] = std::to_string(p.TargetStarts);
}

}  // namespace

// The control name is the key by which clicks find a row and by which tab.Checks stores the tick,
// so its spelling must match the control exactly, odd forms included. The accessors receive the
// records on each call, which lets one static table serve whichever player is shown. The two
// pitching limits are stored crosswise: limiting against left-handed batters sets
// VsRightSpecialist, and against right-handed ones VsLeftSpecialist.
const std::vector<UsageCheck>& ManagerFrameChecks() {
  static const std::vector<UsageCheck> checks{
      {"NeverHitVsLeftyCheck", "Limit Batting Vs LHP", [](P& p, P2&) -> std::uint8_t& { return p.LimitBattingVsLHP; }},
      {"NeverHitVsRightyCheck", "Limit Vs Batting Vs RHP",
       [](P& p, P2&) -> std::uint8_t& { return p.LimitBattingVsRHP; }},
      {"NeverPullForPinchRunnersCheck", "Never Pull For Pinch Runners",
       [](P& p, P2&) -> std::uint8_t& { return p.NeverPullForPinchRunners; }},
      {"PullForPinchRunnersCheck", "Pull For Pinch Runners",
       [](P& p, P2&) -> std::uint8_t& { return p.PullForPinchRunners; }},
      {"UseAsPinchRunnerCheck", "Use As Pinch Runner", [](P& p, P2&) -> std::uint8_t& { return p.UseAsPinchRunner; }},
      {"NeverPullForPinchHitterCheck", "Never Pull For Pinch Hitter",
       [](P& p, P2&) -> std::uint8_t& { return p.NeverPullForPinchHitter; }},
      {"PullForLateInningDefCheck", "Pull For Late Inning Defensive Sub",
       [](P& p, P2&) -> std::uint8_t& { return p.PullForLateDefensiveSub; }},
      {"UseAsLateInningDeCheck", "Use As Late Inning Defensive Sub",
       [](P& p, P2&) -> std::uint8_t& { return p.UseAsLateDefensiveSub; }},
      {"DontUseAsLateInningDefCheck", "Don't Use As Late Inning Defensive Sub",
       [](P& p, P2&) -> std::uint8_t& { return p.DontUseAsLateDefensiveSub; }},
      {"DontPullForLateInningDefensiveSubCheck", "Don't Pull For Late Inning Defensive Sub",
       [](P& p, P2&) -> std::uint8_t& { return p.DontPullForLateDefensiveSub; }},
      {"LimitPitchingAgainstLHBCheck", "Limit Pitching Vs LHB",
       [](P& p, P2&) -> std::uint8_t& { return p.VsRightSpecialist; }},
      {"LimitPitchingAgainstRHBCheck", "Limit Pitching Vs RHB",
       [](P& p, P2&) -> std::uint8_t& { return p.VsLeftSpecialist; }},
      {"DontPitchAsStarterCheck", "Don't Pitch As Starter", [](P& p, P2&) -> std::uint8_t& { return p.DontPitchAsStarter; }},
      {"DontPitchInReliefCheck", "Don't Pitch In Relief", [](P& p, P2&) -> std::uint8_t& { return p.DontPitchInRelief; }},
      {"DontPitchInBlowOutGamesCheck", "Don't Pitch In Blowout Games",
       [](P& p, P2&) -> std::uint8_t& { return p.DontPitchInBlowouts; }},
      {"PitchOnlyInBlowoutGamesCheck", "Pitch Only In Blowout Games",
       [](P& p, P2&) -> std::uint8_t& { return p.PitchOnlyInBlowouts; }},
      {"PitchOneInningMaxlCheck", "Pitch One Inning Maximum", [](P& p, P2&) -> std::uint8_t& { return p.OneInningMax; }},
      {"PitchOneBatterMaxlCheck", "Pitch One Batter Maximum", [](P& p, P2&) -> std::uint8_t& { return p.OneBatterMax; }},
      {"DontPitchWhenBehindCheck", "Don't Pitch When Behind",
       [](P& p, P2&) -> std::uint8_t& { return p.DontPitchWhenBehind; }},
      {"DontPitchWhenLeadingCheck", "Don't Pitch When Leading",
       [](P& p, P2&) -> std::uint8_t& { return p.DontPitchWhenLeading; }},
      {"PullWhenTiredCheck", "Always Pull When Tired", [](P& p, P2&) -> std::uint8_t& { return p.PullWhenTired; }},
      {"PullForCloserCheck", "Always Pull For Closer", [](P& p, P2&) -> std::uint8_t& { return p.PullForCloser; }},
  };
  return checks;
}

// These settings live in the second player record. Two rows carry the same text and differ only in
// the target they watch, at bats or innings.
const std::vector<UsageCheck>& ExtendedUsageChecks() {
  static const std::vector<UsageCheck> checks{
      {"DoNotAllowComputerGMToActivateCheck", "Do Not Allow Computer GM To Activate",
       [](P&, P2& x) -> std::uint8_t& { return x.NoComputerGMActivate; }},
      {"InjuryExemptCheck", "Injury  Exempt", [](P&, P2& x) -> std::uint8_t& { return x.InjuryExempt; }},
      {"InactiveWhenExceedTargetABCheck", "Deactivate When Over Target",
       [](P&, P2& x) -> std::uint8_t& { return x.DeactivateOverTargetAB; }},
      {"InactiveWhenExceedTargetIPCheck", "Deactivate When Over Target",
       [](P&, P2& x) -> std::uint8_t& { return x.DeactivateOverTargetIP; }},
      {"CnservativeBaseRunningCheck", "Conservative Base Running",
       [](P&, P2& x) -> std::uint8_t& { return x.ConservativeBaseRunning; }},
  };
  return checks;
}

// Kept apart from the other checks because UsageCheckClick ignores clicks on them while the tab is
// being filled or when the roster slot is out of range.
const std::vector<UsageCheck>& AvailabilityChecks() {
  static const std::vector<UsageCheck> checks{
      {"AlwaysActiveIfAvailableCheck", "Always Active If Available", [](P& p, P2&) -> std::uint8_t& { return p.Regular; }},
      {"OnlyActivateInEmergencyCheck", "Only Activate In Emergencies",
       [](P& p, P2&) -> std::uint8_t& { return p.Fringe; }},
  };
  return checks;
}

// A row gives the name, the number of elements (0 for a single control), the offset between list
// index and stored value, the field and the item texts. Elements count from 1, so the record's
// arrays are used from index 1. The start and end dates are the ones with offset 1.
const std::vector<UsageList>& UsageLists() {
  static const std::vector<UsageList> lists{
      {"PullStarterList", 0, 0, [](P& p, P2&, int) -> std::uint8_t& { return p.PullStarterChoice; }, manager::RunItems},
      {"PullStarterOpener", 0, 0, [](P&, P2& x, int) -> std::uint8_t& { return x.PullStarterOpener; }, OpenerItems},
      {"PullRelieverList", 0, 0, [](P& p, P2&, int) -> std::uint8_t& { return p.PullRelieverChoice; }, manager::RunItems},
      {"DontPitchUntil", 0, 0, [](P& p, P2&, int) -> std::uint8_t& { return p.DontPitchUntil; }, ReliefUntilItems},
      {"DontPitchPast", 0, 0, [](P& p, P2&, int) -> std::uint8_t& { return p.DontPitchPast; }, ReliefPastItems},
      {"StarterDontPitchPast", 4, 0, [](P& p, P2&, int i) -> std::uint8_t& { return p.StarterDontPitchPast[i]; },
       StarterPastItems},
      {"PullForPH", 4, 0, [](P& p, P2&, int i) -> std::uint8_t& { return p.PinchHitForWhen[i]; }, PinchHitItems},
      {"BatSpot", 2, 0, [](P& p, P2&, int i) -> std::uint8_t& { return p.PreferredBatSpot[i]; }, BatSpotItems},
      {"StartMonthList", 0, 1, [](P& p, P2&, int) -> std::uint8_t& { return p.AvailableFromMonth; }, MonthItems},
      {"StartDayList", 0, 1, [](P& p, P2&, int) -> std::uint8_t& { return p.AvailableFromDay; }, DayItems},
      {"EndMonthList", 0, 1, [](P& p, P2&, int) -> std::uint8_t& { return p.AvailableToMonth; }, MonthItems},
      {"EndDayList", 0, 1, [](P& p, P2&, int) -> std::uint8_t& { return p.AvailableToDay; }, DayItems},
      {"InactiveStartMonth", 5, 0, [](P& p, P2&, int i) -> std::uint8_t& { return p.InactiveFromMonth[i]; },
       InactiveMonthItems},
      {"InactiveStartDay", 5, 0, [](P& p, P2&, int i) -> std::uint8_t& { return p.InactiveFromDay[i]; },
       InactiveDayItems},
      {"InactiveStopMonth", 5, 0, [](P& p, P2&, int i) -> std::uint8_t& { return p.InactiveToMonth[i]; },
       InactiveMonthItems},
      {"InactiveStopDay", 5, 0, [](P& p, P2&, int i) -> std::uint8_t& { return p.InactiveToDay[i]; },
       InactiveDayItems},
  };
  return lists;
}

// Element 2 of BatSpot becomes "BatSpot(2)"; a list without elements keeps its plain name.
// FindList relies on the same form to find its way back.
std::string UsageListControl(const UsageList& list, int element) {
  return list.Count == 0 ? std::string(list.Name) : std::string(list.Name) + "(" + std::to_string(element) + ")";
}

// One state shared by the display functions and the handlers, alive until the program ends.
UsageTabState& UsageTab() {
  static UsageTabState tab;
  return tab;
}

void ResetUsageLists() {
  UsageTabState& tab = UsageTab();
  // Items are kept under the list's name, not the control's, so the elements of a list share one
  // set of texts.
  for (const UsageList& list : UsageLists()) tab.Items[list.Name] = list.Items();
  // The date lists can be changed only while no game is in progress.
  tab.DatesEnabled = NoGameLoaded();
}

void DisplayUsage() {
  UsageTabState& tab = UsageTab();
  const store::GameFacts& game = store::CurrentGameFacts();
  tab.PermanentEPCEnabled = true;
  // The pitch count is locked once a game is under way or when the league rules do not allow
  // editing it. Without a game in progress, the text is replaced further down by the stored count,
  // but the box stays disabled.
  if ((game.GameInProgress && game.GameUnderWay) || store::League().LeagueRules.EditEPC == 0) {
    tab.PermanentEPCText = "N/A";
    tab.PermanentEPCEnabled = false;
  }
  // Comes before the player test, so the lists have their items even on an empty card.
  ResetUsageLists();
  if (!PlayerShown()) return;
  P& p = Shown();
  const std::string last = p.LastName.Str();
  for (const auto& [frame, text] : kUsageFrames) tab.FrameCaptions[frame] = last + text;
  Label("UsageFrame").Text.clear();

  // The mending from here on writes to the player's record. It has to come before the controls are
  // filled, which read the same fields.
  if (p.Fringe > 1) p.Fringe = 0;
  if (p.Regular > 1) p.Regular = 0;
  if (p.PullStarterChoice > 10) p.PullStarterChoice = 10;
  tab.DemotionLabel.clear();
  // A free agent shows no count, even when one is stored.
  if (p.TimesDeactivated != 0 && p.Team != store::kFreeAgentTeam) tab.DemotionLabel = "Inactive:" + std::to_string(p.TimesDeactivated);
  ShowTargets(p);

  // While this is set, UsageCheckClick drops clicks on the availability checks, so filling them
  // cannot be taken for a user's change and raise the count of deactivations.
  tab.Filling = true;
  tab.Checks["ActiveCheck"] = p.Inactive == 0;
  ShowChecks(AvailabilityChecks());
  tab.Filling = false;

  for (int period = 1; period <= 5; ++period) {
    // The stop month decides for the whole period: if it is 0 or above 12, all four values are
    // cleared and the lists show "None". This must run before ShowAllLists.
    if (p.InactiveToMonth[period] == 0 || p.InactiveToMonth[period] > 12) {
      p.InactiveFromMonth[period] = p.InactiveFromDay[period] = p.InactiveToMonth[period] = p.InactiveToDay[period] = 0;
    }
  }
  if (NoGameLoaded()) {
    // 0 means the computed count: only a stored value is rounded and
    // becomes today's count.
    const int stored = p.PermanentEPC;
    // Rounds to the nearest five: 83 gives 17.1, so 17 and 85, while 82 gives 16.9, so 16 and 80.
    const auto rounded = 5 * store::Int(stored / 5.0 + 0.5);
    tab.PermanentEPCText = std::to_string(rounded);
    // Goes through the text handler so that record and fatigue tables follow the rounded count. A
    // stored 2 rounds to 0, which the handler then stores as no permanent count.
    if (stored != 0) PermanentEPCTextChange(tab.PermanentEPCText);
  }
  for (std::uint8_t* flag : {&p.DontPitchWhenBehind, &p.DontPitchWhenLeading, &p.DontPullForLateDefensiveSub,
                             &p.VsRightSpecialist, &p.VsLeftSpecialist}) {
    // Values above 1 in these flags count as off.
    if (*flag > 1) *flag = 0;
  }
  // Here a value above 1 counts as on, unlike the flags above.
  if (p.PullWhenTired > 1) p.PullWhenTired = 1;
  for (int situation : {3, 4}) {
    if (p.StarterDontPitchPast[situation] > 9) p.StarterDontPitchPast[situation] = 0;
  }
  // Runs after the mending, so the checks and lists show the values now in the record.
  ShowChecks(ManagerFrameChecks());
  ShowAllLists();
}

void UsageCheckClick(std::string_view control, bool ticked) {
  UsageTabState& tab = UsageTab();
  if (!PlayerShown()) return;
  const int slot = store::Cursor().PlayerSlot;
  const bool availability = control == "ActiveCheck" || FindCheck(AvailabilityChecks(), control) != nullptr;
  // The other checks are not held back by filling or by the slot; they need just a shown player.
  if (availability && (tab.Filling || slot < 1 || slot > store::kRosterSlots)) return;
  tab.Checks[std::string(control)] = ticked;
  P& p = Shown();
  if (control == "ActiveCheck") {
    // The record keeps the opposite of the tick: 1 means inactive.
    p.Inactive = ticked ? 0 : 1;
    // A league player's card may show a stored team 0, 777 or past the
    // club table: no club, so no games played.
    const int team = store::Cursor().CurrentTeam;
    const bool played = store::IsTeamNumber(team) && store::Teams(team).Wins + store::Teams(team).Losses > 0;
    // Deactivations count only once the club has a win or a loss, so sorting out a roster before
    // the first game leaves the number alone.
    if (!ticked && played) ++p.TimesDeactivated;
    return;
  }
  // A name found in none of the three tables changes no field, though its tick is already in the
  // tab state.
  for (const auto* checks : {&ManagerFrameChecks(), &ExtendedUsageChecks(), &AvailabilityChecks()}) {
    if (const UsageCheck* check = FindCheck(*checks, control)) check->Field(p, Shown2()) = ticked ? 1 : 0;
  }
}

void UsageListClick(std::string_view control, int index) {
  const auto [list, element] = FindList(control);
  // A negative index, as for a list with nothing selected, is ignored, and so is an unknown
  // control name.
  if (list == nullptr || !PlayerShown() || index < 0) return;
  const int size = static_cast<int>(list->Items().size());
  if (index >= size) return;
  // Dates are stored only while the substitution window has a player slot selected; the other
  // lists do not need one.
  if (IsDateList(list->Name) && gamescreen::Substitutions().PlayerWindow.SelectedPlayerSlot == 0) return;
  UsageTab().Selected[std::string(control)] = index;
  // The reverse of ShowList: index 3 in a list with offset 1 is stored as 4.
  list->Field(Shown(), Shown2(), element) = static_cast<std::uint8_t>(index + list->Offset);
}

void UsageTargetLostFocus(std::string_view box, std::string_view text) {
  if (!PlayerShown()) return;
  // The box keeps the text as typed, even when the number turns out to be out of range and the
  // record stays as it was.
  UsageTab().Targets[std::string(box)] = std::string(text);
  const double value = store::Val(text);
  // The game and start targets are stored in one byte, hence 255; at bats and innings use 16 bits
  // and stop at 999.
  const int limit = box == "ABText" || box == "IPText" ? 999 : 255;
  if (value < 0 || value > limit) return;
  // A half goes to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
  const auto whole = store::RoundHalfEven(value);
  P& p = Shown();
  if (box == "ABText") p.TargetAtBats = static_cast<std::int16_t>(whole);
  if (box == "IPText") p.TargetInnings = static_cast<std::int16_t>(whole);
  if (box == "GText") p.TargetGames = static_cast<std::uint8_t>(whole);
  if (box == "GSText") p.TargetStarts = static_cast<std::uint8_t>(whole);
}

void PermanentEPCTextChange(std::string_view text) {
  UsageTab().PermanentEPCText = std::string(text);
  if (!PlayerShown()) return;
  const std::string_view trimmed = platform::TrimmedText(text);
  // "N/A" is the text of the locked box, not an entry, and leaves the stored count alone.
  if (trimmed == "N/A") return;
  const double value = store::Val(trimmed);
  // The count is stored in one byte, so a number outside 0 to 255 is ignored.
  if (value < 0 || value > 255) return;
  P& p = Shown();
  p.PermanentEPC = static_cast<std::uint8_t>(store::RoundHalfEven(value));
  // 0 is no permanent count: today's count stays the computed one.
  if (p.PermanentEPC == 0) return;
  const store::Cursors& cursor = store::Cursor();
  store::SideFatigueTables& fatigue = store::FatigueTables();
  // Rounds up to the next five, unlike the rounding in DisplayUsage: 81 gives 17.19, so 17 and 85,
  // while 80 gives 16.99, so 16 and stays 80. The record keeps the number as entered.
  const auto count = static_cast<std::int32_t>(5 * store::Int(p.PermanentEPC / 5.0 + 0.99));
  fatigue.EstimatedPitchCount(cursor.CurrentSide, cursor.PlayerSlot) = count;
  fatigue.PitchLimitToday(cursor.CurrentSide, cursor.PlayerSlot) = count;
  // The flag is cleared only when the new count is above the opening one; an equal or lower count
  // leaves it as it is.
  if (count > PlayerCard().OpeningPitchCount) fatigue.EstimatedPitchCountFlag(cursor.CurrentSide, cursor.PlayerSlot) = 0;
}

void GenerateComputerUsage() {
  if (!PlayerShown()) return;
  // The defaults go into the records first; the closing DisplayUsage then mends them where needed
  // and brings the controls in line.
  manager::SetDefaultUsagePreferences();
  Shown().PermanentEPC = 0;
  DisplayUsage();
}

void ClearInactiveDates() {
  if (store::Cursor().PlayerSlot == 0 || !PlayerShown()) return;
  P& p = Shown();
  // Assigning {} zeroes the whole array, and 0 is the stored form of "None". All four arrays go
  // together, so no period is left with half its dates.
  p.InactiveFromMonth = {};
  p.InactiveFromDay = {};
  p.InactiveToMonth = {};
  p.InactiveToDay = {};
  DisplayUsage();
}

}  // namespace zephra::teams
