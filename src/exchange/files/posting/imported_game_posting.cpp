/*
 * Carries an imported box into the league's stored teams, players and logs.
 * UpdateTeamAndPlayerData refuses a faulty box, derives the result, fills the game state, posts
 * side 1 and then side 2, and makes a second round for record books and leaders. PostSide works on
 * one team from load to save, and its steps share the loaded side and the cursor. Posting adds to
 * stored totals, so running it twice for one box counts the game twice.
 */
#include "exchange/files/posting/imported_game_posting.h"

#include <algorithm>

#include "exchange/files/posting/entry_team_totals.h"
#include "exchange/files/posting/game_result.h"
#include "exchange/files/posting/import_records_check.h"
#include "exchange/files/posting/pitcher_usage.h"
#include "exchange/files/posting/player_credits.h"
#include "game/state.h"
#include "loading/team_load.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "postgame/game_posting.h"
#include "postgame/posting/win_loss_log.h"
#include "store/league/injury_history.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"

namespace zephra::exchange::files {

namespace {

constexpr int kReplay = 2;
constexpr int kMostInjuryLines = 7;
constexpr int kMostPitchersListed = 20;

bool SlotOrNone(int slot) { return slot >= 0 && slot <= store::kRosterSlots; }

void SetGameState(const postgame::BoxScoreRecord& box, const ImportedResult& r) {
  // Later steps such as UpdateTopPerformances and UpdateLeaders take no arguments, so the result
  // is laid out in the shared game state before they run.
  game::GameState& g = game::Game();
  g.GameInProgress = false;
  g.PlayoffGame = r.Game.Playoff;
  for (int side = 1; side <= 2; ++side) {
    g.Counts.TeamRuns[side] = r.Runs[side];
    store::Sides().SideTeam[side] = r.Teams[side];
  }
  g.Counts.Inning = r.FinalInning;
  g.Counts.ScheduledInnings = r.ScheduledInnings;
  g.Record.WinningPitcherSide = r.Game.WinningSide;
  g.Record.WinningPitcherSlot = r.Game.WinningPitcherSlot;
  g.Record.LosingPitcherSide = r.Game.LosingSide;
  g.Record.LosingPitcherSlot = r.Game.LosingPitcherSlot;
  g.Counts.SavePitcherSlot = r.Game.SavePitcherSlot;
  g.CurrentMonth = box.Header.Month;
  g.CurrentDay = box.Header.Day;
}

bool Listed(const std::vector<int>& entries, int entry) { return std::ranges::find(entries, entry) != entries.end(); }

// The team's complete games are at least those of its pitchers.
void KeepTeamCompleteGames(int side, int team) {
  int sum = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    if (p.Team == team) sum += p.Pitching[kReplay].CG;
  }
  std::int16_t& cg = store::Teams(team).PitchingTotals[kReplay].CG;
  // Raises only: pitchers' 12 lift a team's 10 to 12, while a team's 14 stays. The cap keeps the
  // sum within the 16-bit cell.
  if (sum > cg) cg = static_cast<std::int16_t>(std::min(sum, 32767));
}

void PostSide(const std::filesystem::path& league, int side, postgame::BoxScoreState& state, const ImportedResult& r) {
  postgame::BoxScoreRecord& box = state.CurrentBoxScore;
  postgame::BoxScoreText& text = state.CurrentBoxScoreText;
  const int team = r.Teams[side];
  const bool playoff = r.Game.Playoff;
  // The posting's steps read the team and side at the cursor.
  const store::TeamSideScope posting(team, side);
  // The steps below change the team in memory, and SaveTeam at the end writes it; a credit placed
  // before the load would go to whatever the side held then.
  loading::LoadTeam(league, team, side);
  // Moves the recent pitch counts on to this game's day; run after PostEntryUsage, it would push
  // the new counts out of today's place.
  PostUsageBeforeEntries(side, box);
  const SideCredits credits = CreditSidePlayers(side, box, text, r.Game);
  for (int entry = 1; entry <= postgame::kBoxEntriesPerSide; ++entry) {
    const int slot = credits.EntrySlot[static_cast<std::size_t>(entry)];
    if (slot == 0) continue;
    const int k = postgame::BoxEntry(side, entry);
    PostEntryUsage(side, slot, entry, box, playoff);
    // The usage above still counts for a playoff game or an entry that failed the plausibility
    // test; the team's regular totals do not.
    if (playoff || Listed(credits.Implausible, entry)) continue;
    CreditEntryToTeam(store::Teams(team), box.Game, k);
    CreditEntryResult(side, slot, k, box, text, r);
  }
  if (!playoff) CreditSideTotals(side, box, r);
  CreditDecisionsAndStandings(side, box, r);
  PostDaysPlayed(side, box, credits.Appeared, credits.EntrySlot);
  game::GameState& g = game::Game();
  for (int s = 1; s <= 2; ++s) g.PitchersUsed(s, 1) = box.Game.PitchersUsed(1, s);
  // Emptied for both sides, so the codes of the side posted before do not linger beside this
  // one's.
  g.Players.GameEntryCodes = {};
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    g.Players.GameEntryCodes(side, slot) = box.Game.GameEntryCodes(slot, side);
  }
  if (!playoff) {
    postgame::UpdateTopPerformances();
    postgame::UpdatePlayerPostGameStats();
  }
  // These two steps read totals that include this game and may change the records, so they belong
  // after the credits and before the save.
  KeepTeamCompleteGames(side, team);
  ApplyUsageTargets(side);
  loading::SaveTeam(league, side);
}

void AppendInjuryLines(const std::filesystem::path& league, const postgame::BoxScoreText& text) {
  const int count = text.GameInjuryCount;
  // A count outside 1..7 is not cut down but drops all the lines: 8 writes none.
  if (count < 1 || count > kMostInjuryLines) return;
  for (int n = 1; n <= count; ++n) {
    store::AppendInjuryHistoryLine(league, platform::RightTrimmedText(text.GameInjuryTexts[n].Raw()));
  }
}

}  // namespace

std::string ImportedBoxFault(const postgame::BoxScoreRecord& box) {
  const int visitors = box.Header.SideTeam[1];
  const int home = box.Header.SideTeam[2];
  if (!store::IsTeamNumber(visitors) || !store::IsTeamNumber(home)) {
    return "The box names team " + std::to_string(visitors) + " at team " + std::to_string(home) +
           ", which are not both teams of a league.";
  }
  if (visitors == home) return "The box names team " + std::to_string(home) + " on both sides.";
  const int month = box.Header.Month;
  const int day = box.Header.Day;
  if (month < 1 || month > 12 || day < 1 || day > 31) {
    return "The box is dated " + std::to_string(month) + "/" + std::to_string(day) + ", no day of a season.";
  }
  const postgame::BoxHeader& h = box.Header;
  for (int slot : {int{h.WinningPitcherSlot}, int{h.LosingPitcherSlot}, int{h.SavePitcherSlot},
                   int{box.GameMvpSlot}, int{box.GameWinningRbiSlot}}) {
    if (!SlotOrNone(slot)) return "The box names roster slot " + std::to_string(slot) + " for a decision or award.";
  }
  for (int side = 1; side <= 2; ++side) {
    const int used = std::min<int>(box.Game.PitchersUsedCount[side], kMostPitchersListed);
    // The first place is checked even at a count of 0, because PostSide copies PitchersUsed(1, s)
    // whatever the count says.
    for (int n = 1; n <= std::max(used, 1); ++n) {
      if (!SlotOrNone(box.Game.PitchersUsed(n, side))) {
        return "The box names roster slot " + std::to_string(box.Game.PitchersUsed(n, side)) + " for a pitcher.";
      }
    }
  }
  return {};
}

bool UpdateTeamAndPlayerData(platform::Talk& talk, postgame::BoxScoreState& state, const ImportedGameSetting& setting) {
  postgame::BoxScoreRecord& box = state.CurrentBoxScore;
  game::GameState& g = game::Game();
  g.PlayoffGame = box.PlayoffGame.bytes[0] == 'Y';
  g.GameInProgress = false;
  if (const std::string fault = ImportedBoxFault(box); !fault.empty()) {
    talk.Message("Import Error!\r" + fault, "Import Error!");
    return false;
  }
  ImportedResult r = ResultOfBox(box, setting.ScheduledInnings, setting.SeasonMonthIndex);
  r.Game.League = setting.League;
  SetGameState(box, r);
  // Both teams are posted and saved before the second round begins, so records and leaders are
  // judged with the whole game in place.
  for (int side = 1; side <= 2; ++side) PostSide(setting.League, side, state, r);
  for (int side = 1; side <= 2; ++side) {
    store::Sides().SideTeam[side] = r.Teams[side];
    // The leaders read the team and side at the cursor.
    const store::TeamSideScope leaders(r.Teams[side], side);
    // Goes before the leaders, because in a regular game it rebuilds the single-game lines they
    // use.
    ImportRecordsCheck(side, box, r.Game.Playoff);
    postgame::UpdateLeaders();
  }
  AppendInjuryLines(setting.League, state.CurrentBoxScoreText);
  // Exhibitions and playoff games stay out of the win-loss log, though their teams were posted
  // above.
  if (!setting.Exhibition && !r.Game.Playoff) postgame::AppendWinLossRecords(box.Header.Month, box.Header.Day);
  return true;
}

}  // namespace zephra::exchange::files
