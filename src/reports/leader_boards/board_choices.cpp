/*
 * Fills the leader board's lists from the setup record and turns each choice in them into the
 * state that the grids read. Restoring goes through the click functions, so a restored choice has
 * the same effects as a user's: the stat set reaches the cursor, the team group reaches the team
 * flags and the entry goes back into the setup record. `LeaderBoardSetup` restores the stat set
 * first, then the team group, then the row counts. `GridStatSet` settles the stat set again from
 * the list when a grid is filled.
 */
#include "reports/leader_boards/board_choices.h"

#include "narration/vocabulary/word_lists.h"
#include "platform/text_helpers.h"
#include "reports/leader_boards/board_state.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::reports {

namespace {

// "All Teams", two leagues and eight divisions. It has to agree with `TeamGroupEntries` and with
// the entry ranges in `SelectTeamGroup`.
constexpr int kTeamGroups = 11;
constexpr int kSubRowEntries = 11;    // "None", top 5 .. 50
constexpr int kMainRowEntries = 21;   // "None", top 5 .. 100

std::string RightTrimmedName(std::string_view raw) { return std::string(platform::RightTrimmedText(raw)); }

// Selects `index` in the list from code: as a click on it, when it is an entry.
template <class Click>
void Select(LeaderList& list, int index, Click click) {
  // An index outside the entries clears the selection and runs no click, so the setup record keeps
  // its saved value.
  list.Index = index >= 0 && index < static_cast<int>(list.Entries.size()) ? index : -1;
  if (list.Index >= 0) click(list.Index);
}

}  // namespace

std::vector<std::string> StatSetEntries() { return {"Real Stats", "Replay Stats"}; }

std::vector<std::string> TeamGroupEntries() {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const std::string one = RightTrimmedName(rules.League1Name.Raw());
  const std::string two = RightTrimmedName(rules.League2Name.Raw());
  std::vector<std::string> entries{"All Teams", one, two};
  // Divisions 1 to 4 carry the first league's name and 5 to 8 the second's. Division d lands on
  // entry d + 2, which `SelectTeamGroup` undoes.
  for (int d = 1; d <= 8; ++d) {
    entries.push_back((d <= 4 ? one : two) + "-" + RightTrimmedName(rules.DivisionNames[d].Raw()));
  }
  return entries;
}

std::vector<std::string> PositionEntries() {
  std::vector<std::string> entries{std::string(27, '-')};
  for (int position = 2; position <= 10; ++position) {
    entries.emplace_back(narration::kPositionAbbreviations[static_cast<std::size_t>(position)]);
  }
  return entries;
}

std::vector<std::string> RowCountEntries(int count) {
  std::vector<std::string> entries{"None"};
  // The entry's index times 5 is its row count, and the printing code relies on that: entry 3 is
  // "Display Top 15".
  for (int k = 1; k < count; ++k) entries.push_back("Display Top " + std::to_string(5 * k));
  return entries;
}

int RestoredRowChoice(int saved, int entryCount, int beyond) {
  if (saved < 0) return -1;
  // With 21 entries a saved 20 is still "Display Top 100", while 21 or more gives `beyond`.
  return saved >= entryCount ? beyond : saved;
}

void SelectTeamGroup(int entry) {
  auto& flags = store::Combos().TeamSelectFlags;
  // The flags are cleared first so that groups do not add up from one choice to the next. An entry
  // outside 0 to 10 therefore leaves no team marked.
  for (std::uint8_t& flag : flags) flag = 0;
  const auto mark = [&flags](int from, int to) {
    for (int t = from; t <= to; ++t) flags[t] = 1;
  };
  if (entry == 0) {
    mark(1, 80);
    mark(201, 240);
    flags[store::kComboLeagueOneTeam] = flags[store::kComboLeagueTwoTeam] = flags[store::kComboBothLeaguesTeam] = 1;
  } else if (entry == 1) {
    // Numbers 1 to 40 and 201 to 220 go with the first league, 41 to 80 and 221 to 240 with the
    // second.
    mark(1, 40);
    mark(201, 220);
    flags[store::kComboLeagueOneTeam] = 1;
  } else if (entry == 2) {
    mark(41, 80);
    mark(221, 240);
    flags[store::kComboLeagueTwoTeam] = 1;
  } else if (entry >= 3 && entry < kTeamGroups) {
    // Entry 7 is division 5, so teams 41 to 50 are marked. A division marks none of the combined
    // numbers or the numbers from 201 up.
    const int d = entry - 2;
    mark(10 * (d - 1) + 1, 10 * d);
  }
}

bool ReplayHasGames() {
  for (const int team : store::kTeamNumbers) {
    const store::TeamRecord& t = store::Teams(team);
    if (t.InLeague == 1 && (t.Wins > 0 || t.Losses > 0)) return true;
  }
  return false;
}

void ReplayFallback() {
  store::Cursors& c = store::Cursor();
  // The teams are searched only when replay statistics are chosen; one team with a win or a loss
  // is enough to keep them.
  if (c.StatSet != 2 || ReplayHasGames()) return;
  c.StatSet = 1;
  store::Setup().LeadersZChoice = 1;
}

void ZlistClick(int entry) {
  LeaderBoardState& board = Board();
  store::Cursor().StatSet = entry + 1;
  // The saved choice is the entry + 1, so 1 is real and 2 is replay; `LeaderBoardSetup` takes the
  // 1 off again.
  store::Setup().LeadersZChoice = static_cast<std::uint8_t>(entry + 1);
  // The list keeps the entry chosen: the grids read their stat set from it.
  const bool listed = entry >= 0 && entry < static_cast<int>(board.Zlist.Entries.size());
  board.Zlist.Index = listed ? entry : -1;
  board.ZlistText = listed ? board.Zlist.Entries[static_cast<std::size_t>(entry)] : std::string();
  // The rule overrides the entry just stored above, and the box then shows a text that no list
  // entry holds.
  if (store::League().LeagueRules.HideRealStats == 1) {
    store::Cursor().StatSet = 2;
    board.Zlist.Index = -1;
    board.ZlistText = "Replay";
  }
  ReplayFallback();
}

void TeamListClick(int entry) {
  SelectTeamGroup(entry);
  store::Setup().LeadersTeamChoice = static_cast<std::uint8_t>(entry);
  if (store::Cursor().StatSet <= 0) store::Cursor().StatSet = 1;
}

// The row-count clicks only save the entry. The grids and the printing code read the list's
// `Index`, which `Select` has set before the click runs.
void BatListClick(int entry) { store::Setup().LeadersBatChoice = static_cast<std::int16_t>(entry); }
void PitchListClick(int entry) { store::Setup().LeadersPitchChoice = static_cast<std::int16_t>(entry); }
void FieldListClick(int entry) { store::Setup().LeadersFieldChoice = static_cast<std::int16_t>(entry); }
void SubListClick(int entry) { store::Setup().LeadersSubChoice = static_cast<std::int16_t>(entry); }

void TabClick(int tab) {
  Board().Tab = tab;
  store::Setup().LeadersTab = static_cast<std::uint8_t>(tab);
}

void LoadLeaderBoard() {
  LeaderBoardState& board = Board();
  board.LoadingFlag = true;
  board.PrimaryPositionList = {PositionEntries(), 0};
  const int tab = store::Setup().LeadersTab;
  // A saved tab past the last view opens the batting view.
  board.Tab = tab < kLeaderViews ? tab : kBattingView;
}

void LeaderBoardSetup() {
  LeaderBoardState& board = Board();
  store::SetupRecord& setup = store::Setup();
  // Read before the click below, because the click writes `LeadersZChoice` itself.
  const int statSetChoice = setup.LeadersZChoice;
  board.Zlist = {StatSetEntries(), -1};
  board.ZlistText.clear();
  Select(board.Zlist, statSetChoice - 1, ZlistClick);
  store::Cursor().StatSet = statSetChoice == 2 ? 2 : 1;
  board.TEAMList = {TeamGroupEntries(), -1};
  // A saved group outside the list shows every team.
  const int group = setup.LeadersTeamChoice < kTeamGroups ? setup.LeadersTeamChoice : 0;
  // Running the click fills `TeamSelectFlags` from the saved group, so the candidates are filtered
  // by it before the user touches the list.
  Select(board.TEAMList, group, TeamListClick);
  SetUpLeaderScreen();
}

void SetUpLeaderScreen() {
  LeaderBoardState& board = Board();
  const store::SetupRecord& setup = store::Setup();
  board.SubList = {RowCountEntries(kSubRowEntries), -1};
  // A saved choice past the end becomes entry 2, "Display Top 10". A negative one leaves the list
  // without a selection.
  Select(board.SubList, RestoredRowChoice(setup.LeadersSubChoice, kSubRowEntries, 2), SubListClick);
  // A batting choice beyond the list comes back as "None", as the others do.
  board.BatList = {RowCountEntries(kMainRowEntries), -1};
  Select(board.BatList, RestoredRowChoice(setup.LeadersBatChoice, kMainRowEntries, 0), BatListClick);
  board.PitchList = {RowCountEntries(kMainRowEntries), -1};
  Select(board.PitchList, RestoredRowChoice(setup.LeadersPitchChoice, kMainRowEntries, 0), PitchListClick);
  board.FieldList = {RowCountEntries(kMainRowEntries), -1};
  // Unlike the other row lists, a negative saved choice selects "None" here, and the click then
  // saves it as 0.
  Select(board.FieldList, setup.LeadersFieldChoice < 0 ? 0 : RestoredRowChoice(setup.LeadersFieldChoice, kMainRowEntries, 0),
         FieldListClick);
}

int GridStatSet() {
  LeaderBoardState& board = Board();
  int statSet = board.Zlist.Index + 1;
  // With nothing selected the index is -1, which gives 0 here and so falls back to real
  // statistics.
  if (statSet < 1 || statSet > 2) statSet = 1;
  if (store::League().LeagueRules.HideRealStats == 1) {
    statSet = 2;
    board.Zlist.Index = -1;
    board.ZlistText = "Replay";
  }
  // The cursor is set as well as the result, so code that takes its stat set from the cursor works
  // on the same one.
  store::Cursor().StatSet = statSet;
  return statSet;
}

}  // namespace zephra::reports
