/*
 * Moves a club's manager profile between the editor's controls and the record in the store, and
 * applies pitcher settings to one club or to the whole league. A save carries the fields that
 * `TakeControls` handles from the shared `ManagerEditor().Controls` into the record; tendencies,
 * roster preferences and the usage preference bypass that path and are written by their own
 * setters. Showing a record begins with a save, so `Filling` has to be set while the record is
 * newer than the controls, as after a load or a club change. `Record()` and `Lineups()` follow the
 * store cursor, so the old club must be saved before `CurrentTeam` moves.
 */
#include "manager/profiles/manager_editor.h"

#include <algorithm>

#include "manager/default_settings.h"
#include "store/league/league_players.h"
#include "store/league/teams/team_numbers.h"
#include "store/league/teams/team_files.h"
#include "store/state/load_services.h"
#include "store/basics/numbers.h"
#include "store/records/record_pass.h"
#include "store/state/state.h"
#include "store/team_load/team_load_flags.h"

namespace zephra::manager {

namespace {

constexpr int kOpposingEntries = 1000;
// Highest index shown for `RealPALimit`; a larger stored limit is displayed as this one.
constexpr int kNeverSubForLast = 19;
// Highest index of the minimum-players list: indexes 0..8 stand for 1..9 players.
constexpr int kMinimumPlayersLast = 8;

// Looked up anew at each call, so a reference kept across a change of `CurrentTeam` still points
// at the earlier lookup.
store::ManagerRecord& Record() { return store::Managers(store::Cursor().CurrentTeam); }
store::TeamLineupRecord& Lineups() { return store::TeamLineups(store::Cursor().CurrentTeam); }

bool InLeague(int team) {
  // The number ranges are tested first, so the team table is not read for numbers such as 81 or
  // 200.
  const bool numbered = (team >= 1 && team <= 80) || (team >= 201 && team <= 240);
  return numbered && store::Teams(team).InLeague == 1;
}

void StampMarkers(store::ManagerRecord& m, int team) {
  m.UsagePreferenceStamp = 177;
  m.RosterPreferencesStamp = 33;
  m.NextLineupRepairStamp = 99;
  m.AdvanceNextLineupStamp = 99;
  m.BattingOrderStamp = 123;
  m.PitcherRolesStamp = 55;
  // Depends on the club's season: 2025 and later get 67, 2024 and earlier get 55.
  m.ManagerDefaultsStamp = store::Teams(team).Season > 2024 ? 67 : 55;
}

std::uint8_t Flag(bool on) { return on ? 1 : 0; }

// The saved controls into club `team`'s record.
void TakeControls(store::ManagerRecord& m, int team) {
  const ManagerFormControls& c = ManagerEditor().Controls;
  StampMarkers(m, team);
  m.NextLineupVsLeft = static_cast<std::uint8_t>(c.NextVsLeftIndex + 1);
  // The right-handed lineups follow the five left-handed ones in the same numbering, so index 2 is
  // stored as lineup 8, while index 2 on the left-handed list is lineup 3.
  m.NextLineupVsRight = static_cast<std::uint8_t>(c.NextVsRightIndex + 6);
  m.NeverAlterPresetLineups = Flag(c.NeverAlterPresetLineups);
  m.SubForPaceOverRealUsage = Flag(c.SubForPaceOverUsage);
  m.SubForTiredPlayers = Flag(c.SubForTiredPlayers);
  m.AdvanceNextLineup = Flag(c.AdvanceNextLineup);
  m.ComputerGM = Flag(c.ComputerGMAllowed);
  // With nothing selected the index is -1, which would wrap to 255 in a byte; it is stored as 0,
  // the same as the first item.
  m.RealPALimit = static_cast<std::uint8_t>(std::max(0, c.NeverSubForIndex));
  m.PresetLineupMinimum = static_cast<std::uint8_t>(c.MinimumPlayersIndex + 1);
}

// Each side has its own range, so a right-handed number in the left-handed field, such as 7, goes
// back to 1. The list indexes are computed by subtracting 1 and 6 and rely on this.
void ClampNextLineups(store::ManagerRecord& m) {
  if (m.NextLineupVsLeft < 1 || m.NextLineupVsLeft > 5) m.NextLineupVsLeft = 1;
  if (m.NextLineupVsRight < 6 || m.NextLineupVsRight > 10) m.NextLineupVsRight = 6;
}

void ResetTendencies(store::ManagerRecord& m) {
  for (int element = 1; element <= 20; ++element) {
    // Index 6 is the last entry of both scales; anything above it becomes the middle entry, 3.
    if (m.Tendencies[element] > 6) m.Tendencies[element] = 3;
  }
}

void LineupPreferenceDefaults(store::ManagerRecord& m) {
  // The stamp makes this a one-time step for each record. Without it, every display would replace
  // the user's choices with the defaults.
  if (m.LineupOptionsStamp == 11) return;
  m.LineupOptionsStamp = 11;
  m.SubForPaceOverRealUsage = 1;
  m.SubForTiredPlayers = 1;
  m.PresetLineupMinimum = 7;
  m.RealPALimit = 0;
  m.NeverAlterPresetLineups = 0;
}

template <class Change>
void ForClubPitchers(Change&& change) {
  const int side = store::Cursor().CurrentSide;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    if (IsClubPitcher(p)) change(p);
  }
}

// The pitcher-settings selections applied to one pitcher.
void ApplyPitcherChoices(store::PlayerRecord& p, const PitcherListChoices& c) {
  // Index 0 is the hyphen row and means no choice, so the pitcher's present setting stays. For the
  // run lists the index is the number of runs itself.
  if (c.PullStarter > 0) p.PullStarterChoice = static_cast<std::uint8_t>(c.PullStarter);
  if (c.PullReliever > 0) p.PullRelieverChoice = static_cast<std::uint8_t>(c.PullReliever);
  if (c.PullWhenTired > 0) p.PullWhenTired = 1;
  // Clearing from either list applies to starters and relievers alike, and it runs before the new
  // counts are set. With `StarterEpc` 1 and `RelieverEpc` 4, a starter ends at 0, while a reliever
  // is cleared and then given 10 + 5 * 2 = 20 pitches.
  if (c.StarterEpc == 1 || c.RelieverEpc == 1) p.PermanentEPC = 0;
  const bool starter = IsStarter(p);
  if (c.StarterEpc >= 2 && starter) p.PermanentEPC = static_cast<std::uint8_t>(StarterEpcPitches(c.StarterEpc));
  if (c.RelieverEpc >= 2 && !starter) p.PermanentEPC = static_cast<std::uint8_t>(RelieverEpcPitches(c.RelieverEpc));
}

void CopyProfile(const store::ManagerRecord& from, store::ManagerRecord& to) {
  // All 100 elements are copied, not just the 20 that the editor shows. The roster preferences and
  // the stamps are left as the target has them.
  for (int element = 1; element <= 100; ++element) to.Tendencies[element] = from.Tendencies[element];
  to.EraClass = from.EraClass;
  to.EraClass2 = from.EraClass2;
  to.NextLineupVsLeft = from.NextLineupVsLeft;
  to.NextLineupVsRight = from.NextLineupVsRight;
  to.NeverAlterPresetLineups = from.NeverAlterPresetLineups;
  to.SubForPaceOverRealUsage = from.SubForPaceOverRealUsage;
  to.SubForTiredPlayers = from.SubForTiredPlayers;
  to.AdvanceNextLineup = from.AdvanceNextLineup;
  to.RealPALimit = from.RealPALimit;
  to.PresetLineupMinimum = from.PresetLineupMinimum;
  to.ComputerGM = from.ComputerGM;
  to.UsagePreference = from.UsagePreference;
}

}  // namespace

// The position in this table is the element number in the record's `Tendencies`, so moving a row
// would attach its label and scale to another stored value.
const std::array<TendencyRow, 21> kTendencyRows{{
    {"", false},
    {"Try for extra base", false}, {"Steal 2nd", false},         {"Steal 3rd", false},
    {"Steal Home", false},         {"Hit And Run", false},       {"Bunt", false},
    {"PH For Pitchers", true},     {"PH For Batters", true},     {"Pinch Run", true},
    {"", false},                   {"Throw for runners", false}, {"Infield In", true},
    {"Guard Lines", true},         {"Hold Runners", false},      {"Attempt Pickoffs", false},
    {"Pitch Out", false},          {"Late Def Subs", true},      {"Intentional Walks", true},
    {"Pitch Around", false},       {"Pitch Aggressive", false},
}};

std::vector<std::string> TendencyItems(int element) {
  // `at` throws for an element outside 0..20; a negative number becomes a huge index and is caught
  // as well.
  const auto& scale = kTendencyRows.at(static_cast<std::size_t>(element)).InningScale ? kInningScale : kFrequencyScale;
  return {scale.begin(), scale.end()};
}

ManagerEditorState& ManagerEditor() {
  // One state serves the whole program and lives until it ends, so references to it stay valid.
  static ManagerEditorState state;
  return state;
}

std::vector<int> LeagueClubsByNumber() {
  std::vector<int> clubs;
  for (int team = 1; team <= store::kMaxTeamNumber; ++team) {
    if (InLeague(team)) clubs.push_back(team);
  }
  return clubs;
}

std::vector<int> ManagerClubs() {
  std::vector<int> clubs = LeagueClubsByNumber();
  // The stable sort keeps clubs with the same city in number order, as they came from
  // `LeagueClubsByNumber`.
  std::stable_sort(clubs.begin(), clubs.end(),
                   [](int a, int b) { return store::Teams(a).City.Raw() < store::Teams(b).City.Raw(); });
  return clubs;
}

bool IsClubPitcher(const store::PlayerRecord& p) {
  return p.Pitching[1].G > 0 && p.Team == store::Cursor().CurrentTeam;
}

bool IsStarter(const store::PlayerRecord& p) {
  const store::PitchingStatLine& real = p.Pitching[1];
  // With 7 games the bound is 0.5 * 7 + 0.5 = 4, so 4 starts make a starter and 3 do not. The
  // callers here check for games pitched first.
  return real.GS >= store::Int(0.5 * real.G + 0.5);
}

void ActivateManagerForm() {
  ManagerEditorState& editor = ManagerEditor();
  // `DisplayBbManager` starts with a save. This flag turns that save into nothing, so that
  // controls left from before cannot overwrite the record just loaded.
  editor.Filling = true;
  const int team = store::Cursor().CurrentTeam;
  store::LoadManagerRecords(team);
  ClampNextLineups(Record());
  ResetTendencies(Record());
  DisplayBbManager();
  editor.Filling = false;
}

std::vector<std::string> NextLineupItems(bool vsRight, bool fixedNames) {
  std::vector<std::string> items;
  const int first = vsRight ? 6 : 1;
  const int side = store::Cursor().CurrentSide;
  for (int lineup = first; lineup < first + 5; ++lineup) {
    // Fixed names count from 1 on both lists, so lineup 7 is shown as "2 vs R", followed by its
    // filled places in brackets.
    const std::string name = fixedNames ? std::to_string(lineup - first + 1) + (vsRight ? " vs R" : " vs L")
                                        : Lineups().LineupNames[lineup].Str();
    items.push_back(name + " (" + std::to_string(store::Sides().SavedLineupFill(lineup, side)) + ")");
  }
  return items;
}

std::vector<std::string> LineupChoiceItems() {
  // The index in this list is the choice itself: 0 for no preference, 1..10 for a lineup, as
  // `ChooseLineupAgainst` stores it.
  std::vector<std::string> items{"No Preference"};
  for (int lineup = 1; lineup <= 10; ++lineup) items.push_back(Lineups().LineupNames[lineup].Str());
  return items;
}

void SaveManagerSettings() {
  const ManagerEditorState& editor = ManagerEditor();
  // While a record is being shown the controls may still hold another club's values, so nothing
  // may be written.
  if (editor.Filling) return;
  store::Cursors& cursor = store::Cursor();
  const int team = cursor.CurrentTeam;
  TakeControls(Record(), team);
  store::SaveManagerRecords(team);
  // With the roster screen open, the club file is left to that screen; the manager records above
  // are written either way.
  if (!editor.FromRoster) store::LoadServiceTable().TeamFile(store::TeamFileCall::Save, team, cursor.CurrentSide);
}

void DisplayBbManager() {
  // Outside of filling, the controls win over the record for the fields they carry. Code that
  // changes such a field in the record must change its control too, or this save undoes the
  // change.
  SaveManagerSettings();
  store::ManagerRecord& m = Record();
  ManagerFormControls& c = ManagerEditor().Controls;
  if (m.UsagePreference > 1) m.UsagePreference = 0;
  c.PlayerUsagePreference = m.UsagePreference;
  LineupPreferenceDefaults(m);
  // The marker is stamped, but the general manager stays as stored: a tick
  // shown by default would hand a human club to the computer on "Ok".
  m.Stamp19853 = 99;
  // A stored value above 1 counts as on here, whereas `UsagePreference` above falls back to 0.
  if (m.ComputerGM > 1) m.ComputerGM = 1;
  c.ComputerGMAllowed = m.ComputerGM == 1;
  c.ComputerGMEnabled = store::League().LeagueRules.ComputerGMOn == 1;
  ResetTendencies(m);
  if (m.EraClass > 5) m.EraClass = 3;
  if (m.EraClass2 > 5) m.EraClass2 = 3;
  for (int element = 1; element <= 20; ++element) c.Tendencies[static_cast<std::size_t>(element)] = m.Tendencies[element];
  // A stored value above 1 leaves this control as it was.
  if (m.SubForPaceOverRealUsage <= 1) c.SubForPaceOverUsage = m.SubForPaceOverRealUsage == 1;
  c.NeverAlterPresetLineups = m.NeverAlterPresetLineups == 1;
  if (m.AdvanceNextLineup > 1) m.AdvanceNextLineup = 1;
  c.AdvanceNextLineup = m.AdvanceNextLineup == 1;
  c.SubForTiredPlayers = m.SubForTiredPlayers == 1;
  // Strict lineups exclude both substitution options. Only the controls are cleared at this point;
  // the record follows with the next save.
  if (c.NeverAlterPresetLineups) c.SubForPaceOverUsage = c.SubForTiredPlayers = false;
  c.NeverSubForIndex = std::min<int>(m.RealPALimit, kNeverSubForLast);
  // The stored value counts players from 1 and the list from 0: the default 7 gives index 6, and a
  // stored 0 is raised to index 0 instead of -1.
  c.MinimumPlayersIndex = std::clamp(m.PresetLineupMinimum - 1, 0, kMinimumPlayersLast);
  for (int element = 1; element <= 5; ++element) {
    // The row table counts from 0 while the record counts from 1, hence the shift by one.
    const int largest = kRosterPreferenceRows[static_cast<std::size_t>(element - 1)].Largest;
    const int value = m.GMRosterPreferences[element];
    // A count above the row's largest is shown as 0, but the record keeps it until
    // `SetRosterPreference` writes a new one.
    c.RosterPreferences[static_cast<std::size_t>(element)] = value <= largest ? value : 0;
  }
  ClampNextLineups(m);
  c.NextVsLeftIndex = m.NextLineupVsLeft - 1;
  c.NextVsRightIndex = m.NextLineupVsRight - 6;
}

// Indexes outside 0..6 are ignored. Record and control are both set here because `TakeControls`
// does not carry tendencies.
void SetTendency(int element, int index) {
  if (element < 1 || element > 20 || index < 0 || index > 6) return;
  SaveManagerSettings();
  Record().Tendencies[element] = static_cast<std::uint8_t>(index);
  ManagerEditor().Controls.Tendencies[static_cast<std::size_t>(element)] = index;
}

void SetRosterPreference(int element, int index) {
  if (element < 1 || element > 5 || index < 0) return;
  // The element check has to come first, as the row lookup uses `element - 1` unchecked.
  if (index > kRosterPreferenceRows[static_cast<std::size_t>(element - 1)].Largest) return;
  Record().GMRosterPreferences[element] = static_cast<std::uint8_t>(index);
  ManagerEditor().Controls.RosterPreferences[static_cast<std::size_t>(element)] = index;
}

void SetStrictLineups(bool ticked) {
  ManagerFormControls& c = ManagerEditor().Controls;
  c.NeverAlterPresetLineups = ticked;
  Record().NeverAlterPresetLineups = Flag(ticked);
  // Unticking does not bring back the two substitution options; they stay off until ticked again.
  if (!ticked) return;
  // Controls and record are cleared together, so a later save or display finds them in agreement.
  c.SubForPaceOverUsage = c.SubForTiredPlayers = false;
  Record().SubForPaceOverRealUsage = 0;
  Record().SubForTiredPlayers = 0;
}

bool SetPlayerUsagePreference(int value) {
  Record().UsagePreference = static_cast<std::uint8_t>(value);
  ManagerEditor().Controls.PlayerUsagePreference = value;
  std::uint8_t& loaded = store::LoadFlags().LoadedUsagePreference;
  // Compared before the loaded value is replaced, so a second call with the same value returns
  // false and the window does not ask again.
  const bool changed = loaded != value;
  loaded = static_cast<std::uint8_t>(value);
  return changed;
}

void ResetDepthCharts() {
  SetDefaultPositionDepthCharts();
  SetDefaultPitchingDepthChart();
  SetDefaultPinchHitLists();
}

void SwitchManagerClub(int team) {
  ManagerEditorState& editor = ManagerEditor();
  store::Cursors& cursor = store::Cursor();
  // The old club is saved while the cursor still points at it; a `CurrentTeam` of 0 means there is
  // none to save.
  if (cursor.CurrentTeam > 0) SaveManagerSettings();
  if (!editor.FromRoster) {
    store::LoadServiceTable().TeamFile(store::TeamFileCall::Load, team, 1);
    cursor.CurrentSide = 1;
  }
  cursor.CurrentTeam = team;
  // From here the record is the new club's and the controls are still the old one's, so the save
  // inside the display has to be held back.
  editor.Filling = true;
  LineupPreferenceDefaults(Record());
  ClampNextLineups(Record());
  DisplayBbManager();
  editor.Filling = false;
}

void ComputerGeneratePreferences() {
  ClearLineupChoices();
  SetDefaultManagerProfile();
  SetDefaultManagerTables();
  SaveManagerSettings();
  DisplayBbManager();
}

bool ChooseLineupAgainst(int number, int choice) {
  store::TeamLineupRecord& l = Lineups();
  int entry = 0;
  // The whole table is searched for the pitcher before a free entry is taken. Taking the first
  // free entry at once could leave him with two entries when his own lies further on.
  for (int k = 1; k <= kOpposingEntries && entry == 0; ++k) {
    if (l.VsPitcherIds[k] == number) entry = k;
  }
  for (int k = 1; k <= kOpposingEntries && entry == 0; ++k) {
    // An id of 0 marks a free entry. Both loops stop at the first hit, since `entry` is then no
    // longer 0.
    if (l.VsPitcherIds[k] == 0) entry = k;
  }
  if (entry == 0) return false;
  l.VsPitcherIds[entry] = static_cast<std::int16_t>(number);
  l.VsPitcherLineup[entry] = static_cast<std::uint8_t>(choice);
  return true;
}

void ClearLineupChoices() {
  // Ids and lineups are cleared together; zero ids make all entries free again.
  Lineups().VsPitcherIds = {};
  Lineups().VsPitcherLineup = {};
}

int LineupAgainst(int number) {
  const store::TeamLineupRecord& l = Lineups();
  for (int k = 1; k <= kOpposingEntries; ++k) {
    // Number 0 is excluded because free entries hold 0 and would match. A stored lineup above 10
    // reads as no preference.
    if (l.VsPitcherIds[k] == number && number != 0) return l.VsPitcherLineup[k] <= 10 ? l.VsPitcherLineup[k] : 0;
  }
  return 0;
}

void SetClubPullStarter(int runs) {
  ForClubPitchers([runs](store::PlayerRecord& p) { p.PullStarterChoice = static_cast<std::uint8_t>(runs); });
}

void SetClubPullReliever(int runs) {
  ForClubPitchers([runs](store::PlayerRecord& p) { p.PullRelieverChoice = static_cast<std::uint8_t>(runs); });
}

void SetClubPullWhenTired() {
  ForClubPitchers([](store::PlayerRecord& p) { p.PullWhenTired = 1; });
}

void SetClubEpc(bool starters, int pitches) {
  ForClubPitchers([&](store::PlayerRecord& p) {
    // The club's other group keeps its counts, so starters and relievers can be set one after the
    // other.
    if (IsStarter(p) == starters) p.PermanentEPC = static_cast<std::uint8_t>(pitches);
  });
}

void ClearClubEpc() {
  const int side = store::Cursor().CurrentSide;
  // Goes over every slot of the side, without the pitcher and team test that the other commands
  // use.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) store::Sides().SidePlayers(side, slot).PermanentEPC = 0;
}

std::string HyphenRow(int count) { return std::string(static_cast<std::size_t>(count), '-'); }

std::vector<std::string> RunItems() {
  // The hyphen row takes index 0, so that the item "3 runs" is at index 3 and the index can be
  // stored as the run count.
  std::vector<std::string> items{HyphenRow(53), "1 run"};
  for (int runs = 2; runs <= 10; ++runs) items.push_back(std::to_string(runs) + " runs");
  return items;
}

std::vector<std::string> EpcItems(bool starters) {
  std::vector<std::string> items{HyphenRow(53), "Clear Permanent Settings"};
  // The order must match `StarterEpcPitches` and `RelieverEpcPitches`. Starters run from 50 at
  // index 2 to 150 at index 22, relievers from 10 at index 2 to 150 at index 30.
  for (int pitches = starters ? 50 : 10; pitches <= 150; pitches += 5) items.push_back(std::to_string(pitches) + " pitches");
  return items;
}

void SetAllTeamsToCurrent(const PitcherListChoices& pitchers) {
  store::Cursors& cursor = store::Cursor();
  const int source = cursor.CurrentTeam;
  store::PlayerTables().Clear();
  {
    store::RecordPass pass(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
    const std::int64_t count = pass.CountRecords(0.5);
    store::PlayerRecord p;
    for (std::int64_t n = 1; n <= count; ++n) {
      pass.Next(p);
      // A player with no real-season games pitched is passed over and his record is not written
      // back.
      if (p.Pitching[1].G <= 0) continue;
      ApplyPitcherChoices(p, pitchers);
      pass.WriteBack(p);
    }
  }
  // The loaded club's players take the same settings, so its next save
  // keeps them rather than writing the old ones back over the pass.
  const int side = cursor.CurrentSide;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    if (p.Pitching[1].G > 0) ApplyPitcherChoices(p, pitchers);
  }
  // A copy, not a reference, so the source values stay fixed while the loop works on the other
  // clubs.
  const store::ManagerRecord profile = store::Managers(source);
  for (int team : LeagueClubsByNumber()) {
    if (team == source) continue;
    cursor.CurrentTeam = team;
    store::ManagerRecord& m = store::Managers(team);
    TakeControls(m, team);
    // The copy comes second and replaces every field the controls have just set, leaving the
    // stamps as the lasting effect of `TakeControls`. The other clubs thus get what is in the
    // source record.
    CopyProfile(profile, m);
    store::SaveManagerRecords(team);
  }
  // The cursor must be back on the source club first, since the display works on whichever club
  // `CurrentTeam` names.
  cursor.CurrentTeam = source;
  store::LoadManagerRecords(source);
  DisplayBbManager();
}

}  // namespace zephra::manager
