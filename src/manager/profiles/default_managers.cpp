/*
 * Fills in manager settings for one loaded club or for the league's clubs in turn. Starting
 * choices come from fixed defaults or from the loaded club's record, and the ticked steps then
 * write the final choices back through a fixed table of functions. The steps take no club
 * argument: they find it through the shared store cursor, so the cursor must point at a loaded
 * club before they run. In the league-wide run each club is loaded, changed and saved before the
 * next one takes its place.
 */
#include "manager/profiles/default_managers.h"

#include <utility>

#include "manager/default_settings.h"
#include "manager/profiles/manager_editor.h"
#include "store/state/load_services.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

constexpr int kClearSetting = 11;

store::ManagerRecord& Record() { return store::Managers(store::Cursor().CurrentTeam); }

std::string City() { return store::Teams(store::Cursor().CurrentTeam).City.Str(); }

// An index of 0 or one above 11 leaves the field as it was; 11 stores 0.
void PullChoice(std::uint8_t& field, int index) {
  if (index >= 1 && index <= 10) field = static_cast<std::uint8_t>(index);
  if (index == kClearSetting) field = 0;
}

using Step = void (*)(const DefaultManagerChoices&);
// The steps of one club in the order they run; the 110 % step after the
// 100 % one, so it wins when both are ticked.
constexpr std::pair<ManagerStep, Step> kClubSteps[] = {
    {ManagerStep::Preferences, [](const DefaultManagerChoices&) { SetDefaultManagerProfile(); }},
    {ManagerStep::PitchingChart, [](const DefaultManagerChoices&) { SetDefaultPitchingDepthChart(); }},
    {ManagerStep::PositionDepth, [](const DefaultManagerChoices&) { SetDefaultPositionDepthCharts(); }},
    {ManagerStep::Usage100, [](const DefaultManagerChoices&) { SetUsageLimitsToActual(); }},
    {ManagerStep::Usage110, [](const DefaultManagerChoices&) { SetUsageLimitsPlusTenPercent(); }},
    {ManagerStep::PinchHitting, [](const DefaultManagerChoices&) { SetDefaultPinchHitLists(); }},
    {ManagerStep::EraseLineups, [](const DefaultManagerChoices&) { ClearSavedLineups(); }},
    {ManagerStep::CreateLineups, [](const DefaultManagerChoices&) { ResetDepthAndLineups(); }},
    {ManagerStep::GlobalPitcherSettings, GlobalPitcherSettings},
    {ManagerStep::OffenseSettings, OffenseSettings},
    {ManagerStep::DefenseSettings, DefenseSettings},
    {ManagerStep::RosterSettings, RosterSettings},
};

// Both ends are included. The values are narrowed to a byte without a range check, so the choices
// must already be valid list indexes.
void CopyTendencies(const DefaultManagerChoices& choices, int first, int last) {
  for (int element = first; element <= last; ++element) {
    Record().Tendencies[element] = static_cast<std::uint8_t>(choices.Tendencies[static_cast<std::size_t>(element)]);
  }
}

}  // namespace

void ResetDepthAndLineups() {
  SetDefaultPositionDepthCharts();
  SetDefaultPinchHitLists();
  RebuildTeamLineups();
}

// Returns a reference, so an assignment through it lasts until the next one.
ManagerScope& DefaultManagerScope() {
  static ManagerScope scope = ManagerScope::All;
  return scope;
}

DefaultManagerChoices AllTeamsStartingChoices() {
  DefaultManagerChoices choices;
  choices.Tendencies.fill(3);
  // Elements count from 1, so element 0 is unused and goes back to 0 after the fill.
  choices.Tendencies[0] = 0;
  constexpr std::pair<int, int> kOwnDefaults[] = {{7, 4}, {8, 4}, {9, 2}, {13, 2}, {18, 2}};
  for (const auto& [element, value] : kOwnDefaults) choices.Tendencies[static_cast<std::size_t>(element)] = value;
  return choices;
}

// Besides reading the record this repairs it: a tendency above 6 or an era class above 5 is set to
// 3 in the loaded club itself, not just in the returned choices.
DefaultManagerChoices ClubStartingChoices() {
  DefaultManagerChoices choices;
  store::ManagerRecord& m = Record();
  for (int element = 1; element <= 20; ++element) {
    if (m.Tendencies[element] > 6) m.Tendencies[element] = 3;
    choices.Tendencies[static_cast<std::size_t>(element)] = m.Tendencies[element];
  }
  if (m.EraClass > 5) m.EraClass = 3;
  if (m.EraClass2 > 5) m.EraClass2 = 3;
  for (int element = 1; element <= 5; ++element) {
    // The rows count from 0 and the preferences from 1. A value above the row's largest is shown
    // as 0, while the record keeps it.
    const int largest = kRosterPreferenceRows[static_cast<std::size_t>(element - 1)].Largest;
    const int value = m.GMRosterPreferences[element];
    choices.RosterPreferences[static_cast<std::size_t>(element)] = value <= largest ? value : 0;
  }
  return choices;
}

std::string DefaultManagersQuestion(ManagerScope scope) {
  return scope == ManagerScope::All ? "Generate Default Managers For All Teams?"
                                    : "Generate Default Managers For " + City() + "?";
}

std::string DefaultManagersButton(ManagerScope scope) {
  return scope == ManagerScope::All ? "Generate Managers For All Teams" : "Generate " + City() + " Manager";
}

void OffenseSettings(const DefaultManagerChoices& choices) { CopyTendencies(choices, 1, 10); }
void DefenseSettings(const DefaultManagerChoices& choices) { CopyTendencies(choices, 11, 20); }

void RosterSettings(const DefaultManagerChoices& choices) {
  for (int element = 1; element <= 5; ++element) {
    Record().GMRosterPreferences[element] =
        static_cast<std::uint8_t>(choices.RosterPreferences[static_cast<std::size_t>(element)]);
  }
}

// Works on the pitchers of the cursor's current side. Starters and relievers have separate
// pitch-count choices, but both pull choices go to each pitcher whatever his role.
void GlobalPitcherSettings(const DefaultManagerChoices& choices) {
  const int side = store::Cursor().CurrentSide;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    if (!IsClubPitcher(p)) continue;
    PullChoice(p.PullStarterChoice, choices.PullStarter);
    PullChoice(p.PullRelieverChoice, choices.PullReliever);
    // The editor's starter test decides who is a starter here too, so a
    // pitcher with exactly half his games as starts is not left out.
    const bool starter = IsStarter(p);
    // Clearing comes before the counts are written; the other way round it would wipe them. With
    // starters on 1 and relievers on 2 or more, relievers still end with their count.
    if (choices.StarterEpc == 1 || choices.RelieverEpc == 1) p.PermanentEPC = 0;
    if (choices.StarterEpc >= 2 && starter) p.PermanentEPC = static_cast<std::uint8_t>(StarterEpcPitches(choices.StarterEpc));
    if (choices.RelieverEpc >= 2 && !starter) {
      p.PermanentEPC = static_cast<std::uint8_t>(RelieverEpcPitches(choices.RelieverEpc));
    }
  }
}

// The table's order decides, not the order of ticking. Erasing lineups runs before creating them,
// so ticking both leaves new lineups. Offense and defense settings run after the preferences step,
// so the chosen tendencies replace whatever it left there. A ticked PlayerUsage does nothing here,
// as the table has no row for it.
void GenerateClubManager(const DefaultManagerChoices& choices) {
  for (const auto& [step, run] : kClubSteps) {
    if (choices.IsTicked(step)) run(choices);
  }
}

void GenerateAllManagers(const DefaultManagerChoices& choices) {
  store::Cursors& cursor = store::Cursor();
  // Kept because the usage loop moves the cursor's slot; the team and side are not put back
  // afterwards.
  const int slot = cursor.PlayerSlot;
  for (int team : LeagueClubsByNumber()) {
    // Load first, then point the cursor, then run the steps, which reach the club only through
    // that cursor.
    store::LoadServiceTable().TeamFile(store::TeamFileCall::Load, team, 1);
    // The manager's steps work on side 1.
    store::PointCursorAt(team, 1);
    if (choices.IsTicked(ManagerStep::PlayerUsage)) {
      // This `slot` hides the saved one above, which is still intact for the restore after the
      // loop.
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        cursor.PlayerSlot = slot;
        SetDefaultUsagePreferences();
      }
    }
    GenerateClubManager(choices);
    // Saved inside the loop because the next club is loaded into the same side.
    store::LoadServiceTable().TeamFile(store::TeamFileCall::Save, team, 1);
  }
  cursor.PlayerSlot = slot;
}

}  // namespace zephra::manager
