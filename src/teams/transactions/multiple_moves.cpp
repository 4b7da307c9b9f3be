/*
 * Applies one move to several players of the current team and side. MultipleMoveRows gives the
 * players to pick from, ConfirmMultipleMove asks, and RunMultipleMove carries the move out without
 * asking again, so it must follow a confirmation. Changes are made slot by slot in memory, with
 * some player records written on the way, and the side is saved once at the end.
 */
#include "teams/transactions/multiple_moves.h"

#include "platform/dialogs.h"
#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "teams/player_moves/move_steps.h"
#include "teams/player_moves/player_moves.h"
#include "teams/transactions/record_numbers.h"
#include "teams/transactions/trade.h"
#include "teams/transactions/transaction_steps.h"

namespace zephra::teams {

namespace {

constexpr std::uint8_t kAbbreviationSet = 99;

struct MoveWords {
  const char* Start;     // before the count
  const char* One;       // the whole question for one player
  const char* Several;   // after the count
};

// Indexed by the value of MultipleMove, so the rows must keep the order of that enum.
constexpr MoveWords kWords[] = {
    {"Delete", "Delete 1 Player From The League Folder?", " Players From The League Folder?"},
    {"Release", "Release 1 Player To The Free Agent Pool?", " Players To The Free Agent Pool?"},
    {"Trade", "Trade 1 player?", " players?"},
    {"Make", "Make 1 Player Active?", " Players Active?"},
    {"Make", "Make 1 Player Inactive?", " Players Inactive?"},
};

int Side() { return store::Cursor().CurrentSide; }
int Team() { return store::Cursor().CurrentTeam; }
store::PlayerRecord& Player(int slot) { return store::Sides().SidePlayers(Side(), slot); }

void Delete(int slot) {
  store::PlayerRecord& p = Player(slot);
  // Fetched before the team and the Roster entry are cleared.
  const int number = RecordNumberOf(Team(), slot, p);
  p.Team = store::kNoTeam;
  p.BattingExtra[1].G = 0;
  p.Pitching[1].G = 0;
  if (number >= 1) store::WritePlayer(number, p);
  store::Teams(Team()).Roster[slot] = 0;
  RemoveFromDailyLineups(Team(), slot);
}

void Release(int slot) {
  const int team = Team();
  store::PlayerRecord& p = Player(slot);
  ClearAssignments(p, true);
  RemoveFromDailyLineups(team, slot);
  // The original team is recorded only the first time; the marker keeps a later release by another
  // team from overwriting it. This comes before the copy below, so the free agent carries it too.
  if (p.OriginalTeamMarker != kAbbreviationSet) {
    p.OriginalTeamMarker = kAbbreviationSet;
    p.OriginalTeam.Set(store::Teams(team).Abbreviation.Str());
  }
  // With replay games, a copy under a new number becomes the free agent and the original stays in
  // his slot as a former player, team 12 becoming 112. The early return leaves his Roster entry
  // alone, and the closing SaveSide stores the change.
  if (ReplayGames(p) != 0) {
    store::PlayerRecord agent = p;
    agent.PlayerId = static_cast<std::int16_t>(NumberAfterPlayerFile(kTradeRounding));
    agent.Team = store::kFreeAgentTeam;
    store::WritePlayer(agent.PlayerId, agent);
    p.Team = static_cast<std::int16_t>(team + 100);
    return;
  }
  const int number = RecordNumberOf(team, slot, p);
  store::Teams(team).Roster[slot] = 0;
  p.Team = store::kFreeAgentTeam;
  if (number >= 1) store::WritePlayer(number, p);
}

void SetActive(int slot, bool active) {
  Player(slot).Inactive = active ? 0 : 1;
  // An inactive player is also flagged as used in the game, and activating him clears that flag.
  store::Sides().UsedInGame(Side(), slot) = active ? 0 : 1;
  if (!active) Player(slot).Regular = 0;
}

}  // namespace

std::vector<MoveRow> MultipleMoveRows(const std::vector<int>& listedSlots) {
  std::vector<MoveRow> rows;
  for (int slot : listedSlots) {
    // The range test comes first so that Player is never called with a slot outside the roster.
    // Slots of former players are skipped, and the order of the list is kept.
    if (slot < 1 || slot > store::kRosterSlots || Player(slot).Team != Team()) continue;
    rows.push_back({slot, Player(slot).FirstName.Str() + " " + Player(slot).LastName.Str()});
  }
  return rows;
}

bool ConfirmMultipleMove(MultipleMove move, int count) {
  if (count == 0) {
    platform::Tell("No Players Selected!");
    return false;
  }
  const MoveWords& words = kWords[static_cast<int>(move)];
  // One player has a complete question of his own; otherwise the count goes between the two parts,
  // as in "Release 3 Players To The Free Agent Pool?".
  const std::string question = count == 1 ? words.One : words.Start + SignedText(count) + words.Several;
  if (!platform::Ask(question)) return false;
  // Deleting needs a second yes; for the other moves the first is enough.
  return move != MultipleMove::Delete || platform::Ask("Please confirm. " + question);
}

void RunMultipleMove(MultipleMove move, const std::vector<int>& slots) {
  if (move == MultipleMove::Trade) {
    // A trade only marks the players here, so no record changes and the side is not saved.
    MarkForTrade(Team(), slots);
    return;
  }
  for (int slot : slots) {
    switch (move) {
      case MultipleMove::Delete: Delete(slot); break;
      case MultipleMove::Release: Release(slot); break;
      case MultipleMove::Activate: SetActive(slot, true); break;
      case MultipleMove::Deactivate: SetActive(slot, false); break;
      case MultipleMove::Trade: break;
    }
  }
  SaveSide(Side(), Team());
}

}  // namespace zephra::teams
