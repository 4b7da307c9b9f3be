/*
 * Opens the player card and answers clicks on its tabs and player list. Activation settles the
 * slot in the shared cursor first, then fills the lists and colours, draws the player and last
 * picks an opening tab, since later steps read the cursor's side and slot. PlayerCardTabClick maps
 * a tab to its display; while the opening tab is chosen, a flag holds that routine back and the
 * display is called directly. A click in the player list moves the cursor and redraws the tab
 * already open.
 */
#include "teams/card/card_activation.h"

#include <algorithm>
#include <utility>

#include "gamescreen/substitutions/substitution_state.h"
#include "platform/text_helpers.h"
#include "platform/desktop/web_pages.h"
#include "ratings/ratings.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/data_folders.h"
#include "store/setup/edition.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"
#include "teams/card/card_state.h"
#include "teams/card/game_logs/game_logs.h"
#include "teams/card/history/history_state.h"
#include "teams/card/player_image.h"
#include "teams/card/usage_tab.h"
#include "teams/roster/info_row.h"
#include "teams/roster/roster_state.h"
#include "teams/roster/roster_tabs.h"

namespace zephra::teams {

namespace {

constexpr int kUsageFlagsDone = 199;
constexpr char kSearchAddress[] = "https://duckduckgo.com/html/?q=";
enum CardTab : int { kBatting = 0, kPitching = 1, kFielding = 2, kVsTeam = 3, kGameLogs = 4, kManager = 5, kHistory = 7 };

gamescreen::PlayerWindowRequest& Options() { return gamescreen::Substitutions().PlayerWindow; }

void ClearUsageFlagsOfSpareSlot() {
  const store::Cursors& cursor = store::Cursor();
  // Only the last roster slot is treated, and the mark left in its second record keeps later
  // activations from wiping flags set since then.
  if (cursor.PlayerSlot != store::kRosterSlots) return;
  store::PlayerRecord2& p2 = store::Sides().SidePlayers2(cursor.CurrentSide, cursor.PlayerSlot);
  if (p2.Field4608 == kUsageFlagsDone) return;
  p2.Field4608 = kUsageFlagsDone;
  p2.InjuryExempt = p2.DeactivateOverTargetAB = p2.DeactivateOverTargetIP = 0;
  p2.NoComputerGMActivate = p2.ConservativeBaseRunning = 0;
}

// The league's teams by city, kept beside their numbers.
void OpponentList(PlayerCardState& card) {
  // The flag stays set until both lists and the selected index agree again.
  card.SuppressGameLogEvents = true;
  std::vector<std::pair<std::string, int>> teams;
  for (int team = 1; team <= store::kMaxTeamNumber; ++team) {
    if (store::Teams(team).InLeague == 1) teams.emplace_back(std::string(platform::Trimmed(store::Teams(team).City.Str())), team);
  }
  // Stable, so teams that share a city stay in team number order.
  std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  card.OpponentList = {"All Teams"};
  // Team 0 stands beside "All Teams", which keeps the same row of both lists about the same entry.
  card.OpponentListTeams = {0};
  GameLogs().OpponentIndex = 0;
  for (const auto& [city, team] : teams) {
    card.OpponentList.push_back(city);
    card.OpponentListTeams.push_back(team);
  }
  card.SuppressGameLogEvents = false;
}

void PlayerList(PlayerCardState& card) {
  card.PlayerList.clear();
  const RosterScreenState& roster = RosterScreen();
  if (!roster.WindowVisible || Options().SinglePlayerCard) return;
  const int side = store::Cursor().CurrentSide;
  for (const int slot : roster.ListSlotMap) {
    // Each row keeps its place, so a click finds its slot.
    if (!store::PerSlot<store::PlayerRecord>::Contains(side, slot)) {
      card.PlayerList.push_back(",");
      continue;
    }
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    card.PlayerList.push_back(std::string(platform::RightTrimmed(p.LastName.Str())) + "," +
                              std::string(platform::RightTrimmed(p.FirstName.Str())));
  }
}

// The "?" beside the range grid: a square as tall as the grid's heading row
// (the row height every card grid starts with, before the first display).
void PlaceFieldingMark(PlayerCardState& card) {
  const CardGrid& range = Grid("RangeGrid");
  card.FieldingMark.SideTwips = range.Heights.empty() ? kCardRowHeight : range.Heights.front();
  card.FieldingMark.GapTwips = kFieldingMarkActivationGap;
}

void FreeAgentTeam() {
  store::TeamRecord& team = store::Teams(store::kFreeAgentTeam);
  team.City = "Free Agent";
  team.Nickname = "Free Agent";
  team.HomeBackColor = kBlack;
  team.HomeForeColor = kWhite;
}

bool RosterOnManageTab() {
  const RosterScreenState& roster = RosterScreen();
  // The tab number indexes the captions, so it must lie within them before the lookup.
  if (!roster.WindowVisible || roster.CurrentTab < 0 || roster.CurrentTab >= kRosterTabCount) return false;
  return kRosterTabCaptions[static_cast<std::size_t>(roster.CurrentTab)].starts_with("Manage");
}

void OpeningTab(PlayerCardState& card, const store::PlayerRecord& p) {
  // While this is set, PlayerCardTabClick records a tab but draws nothing. It must be lifted
  // before the forced tabs below, which rely on that routine to draw.
  card.SuppressTabClick = true;
  int position = PrimaryPosition(p);  // 10 without fielding games
  if (Options().BattingPage) position = 2;
  // Tested last, so PitchingPage wins when both page options are set; the roster's Manage tab
  // outranks either.
  if (Options().PitchingPage) position = 1;
  if (RosterOnManageTab()) {
    card.CurrentTab = kManager;
    DisplayUsage();
    card.VsTeamTab = 0;
  } else if (position == 1) {
    card.CurrentTab = kPitching;
    DisplayPitching();
    card.VsTeamTab = 1;
  } else {
    card.CurrentTab = kBatting;
    card.VsTeamTab = 0;
    DisplayBatting();
  }
  card.SuppressTabClick = false;
  if (Options().OpenCardOnManagerTab) PlayerCardTabClick(kManager);
  // Comes after the manager option and so wins over it; the request is then dropped and serves one
  // opening only.
  if (Options().PitchingForced) PlayerCardTabClick(kPitching);
  Options().PitchingForced = false;
  store::SetupRecord& setup = store::Setup();
  // The hint comes once per edition: the edition seen is stored in the setup, so the next opening
  // finds it equal and adds nothing.
  if (store::League().LeagueRules.DisplayCareerStats != 0 && setup.PlayerCardEditionSeen != store::EditionYear) {
    setup.PlayerCardEditionSeen = static_cast<std::int16_t>(store::EditionYear);
    store::SaveSetupFile();
    card.CareerHints.push_back(kCareerHint);
  }
}

}  // namespace

void ActivatePlayerCard() {
  PlayerCardState& card = PlayerCard();
  // Runs even when the activation itself is skipped below.
  ClearUsageFlagsOfSpareSlot();
  if (card.SkipNextActivate) {
    card.SkipNextActivate = false;
    return;
  }
  store::Cursors& cursor = store::Cursor();
  // A leader request shows slot 1, so the slot is set before the steps below read it.
  if (Options().LeaderPlayerNumber > 0) cursor.PlayerSlot = 1;
  store::SetPlayerPhotoFolder();
  OpponentList(card);
  const int slot = cursor.PlayerSlot;
  if (slot >= 1 && slot <= 99) card.OpeningPitchCount = store::FatigueTables().EstimatedPitchCount(cursor.CurrentSide, slot);
  if (store::PerSlot<store::PlayerRecord>::Contains(cursor.CurrentSide, slot)) {
    ratings::CalcDurability(store::Sides().SidePlayers(cursor.CurrentSide, slot));
  }
  ResetUsageLists();
  Label("CatcherLabel").Text.clear();
  FreeAgentTeam();
  PlayerList(card);
  DisplayThirdColor();
  ApplyTeamColours();
  PlaceFieldingMark(card);
  DisplayPlayer();
  // Without a selected player the activation ends here, with no opening tab chosen.
  if (Options().SelectedPlayerSlot != 0 && store::PerSlot<store::PlayerRecord>::Contains(cursor.CurrentSide, cursor.PlayerSlot)) {
    OpeningTab(card, store::Sides().SidePlayers(cursor.CurrentSide, cursor.PlayerSlot));
  }
  card.SkipNextActivate = false;
}

void PlayerCardTabClick(int tab) {
  PlayerCardState& card = PlayerCard();
  // Stored before the checks, so the tab is remembered even when the slot is out of range or
  // clicks are suppressed.
  card.CurrentTab = tab;
  const int slot = store::Cursor().PlayerSlot;
  if (slot > store::kRosterSlots || slot <= 0 || card.SuppressTabClick) return;
  switch (tab) {
    case kBatting: DisplayBatting(); break;
    case kPitching: DisplayPitching(); break;
    case kFielding: DisplayFielding(); break;
    case kVsTeam: DisplayVsTeam(); break;
    case kGameLogs: DisplayGameLogs(); break;
    case kHistory: OpenHistoryTab(); break;
    // Takes kManager and any number without a case of its own, 6 included.
    default: DisplayUsage(); break;
  }
}

void PlayerListClick(int row) {
  const std::vector<int>& slots = RosterScreen().ListSlotMap;
  // A click outside the rows changes nothing. Rows follow the roster's slot map, the same order in
  // which PlayerList fills them.
  if (row < 0 || row >= static_cast<int>(slots.size())) return;
  const int slot = slots[static_cast<std::size_t>(row)];
  Options().SelectedPlayerSlot = slot;
  store::Cursor().PlayerSlot = slot;
  DisplayPlayer();
  const int tab = PlayerCard().CurrentTab;
  // History is redrawn directly instead of being opened again through OpenHistoryTab, and tab 6 is
  // left as it is.
  if (tab == kHistory) DisplayHistory();
  else if (tab != 6) PlayerCardTabClick(tab);
}

std::string PlayerSearchAddress() {
  const store::Cursors& cursor = store::Cursor();
  // With no player at the cursor, the address is returned with its query left empty.
  if (!store::PerSlot<store::PlayerRecord>::Contains(cursor.CurrentSide, cursor.PlayerSlot)) return kSearchAddress;
  const store::PlayerRecord& p = store::Sides().SidePlayers(cursor.CurrentSide, cursor.PlayerSlot);
  const std::string query = "Baseball statistics " + std::to_string(p.Season) + " " +
                            std::string(platform::Trimmed(p.FirstName.Str())) + " " +
                            std::string(platform::Trimmed(p.LastName.Str()));
  return kSearchAddress + platform::PercentEncoded(query);
}

}  // namespace zephra::teams
