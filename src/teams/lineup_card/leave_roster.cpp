/*
 * Decides whether the roster screen may close, and does what closing brings with it. `LeaveRoster`
 * first cleans both sides' card entries, then settles the internet cases, and then takes one of
 * three ways: save the team outside a game, check both starting lineups and start the game, or
 * check the batter, fielders and runners of a game under way. The checks stop at the first one
 * that fails, with a message or a declined question, and the screen stays open. The cleaning has
 * to come first, since the checks use the card's numbers as roster slots and positions.
 */
#include "teams/lineup_card/leave_roster.h"

#include <string>

#include "loading/team_load.h"
#include "game/state.h"
#include "manager/roster_counts.h"
#include "manager/state.h"
#include "store/state/cursors.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/league/open/roster_limits.h"
#include "store/state/sides.h"
#include "store/team_load/side_pictures.h"
#include "teams/lineup_card/card_edits.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/lineup_card/card_services.h"
#include "teams/lineup_card/card_state.h"
#include "teams/roster/roster_state.h"
#include "teams/state.h"

namespace zephra::teams {

namespace {

game::GameCounts& Counts() { return game::Game().Counts; }
std::string PositionName(int position) { return CardServiceTable().PositionName(position); }

// This machine plays the side, or the game is not played over the internet.
bool PlaysHere(int side) {
  const int local = game::Game().LocalInternetSide;
  return local == 0 || local == side;
}

int LineupLength(int side) {
  const game::GameState& g = game::Game();
  // A pitcher batting in 1..9 needs no row of his own. With his spot at 10 and the DH in force,
  // row 10 must be filled as well, which makes ten.
  if (g.Lineup.DesignatedHitterSpot[side] <= 9) return 9;
  return g.Lineup.UseDHThisGame && g.Rules.SideUsesDH[side] ? 10 : 9;
}

bool GamePastFirstMoment() {
  const game::GameCounts& c = Counts();
  const bool onBase = c.RunnerOnBase[1] != 0 || c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0;
  // Any one sign is enough, so a game in its first inning counts from the first ball, strike, out,
  // run or runner.
  return c.Inning > 1 || c.BattingSide == 2 || c.Outs > 0 || onBase || c.Balls > 0 || c.Strikes > 0 ||
         c.TeamRuns[1] > 0 || c.TeamRuns[2] > 0;
}

bool RemoteLineupComplete(int side) {
  const game::GameState& g = game::Game();
  // With the DH in force, entry 10 covers the pitcher's row in the order and the DH among the
  // fielders.
  const int n = g.Lineup.UseDHThisGame && g.Rules.SideUsesDH[side] ? 10 : 9;
  for (int i = 1; i <= n; ++i) {
    if (Counts().BattingOrder(side, i) == 0 || Counts().Fielders(side, i) == 0) return false;
  }
  return true;
}

LeaveResult LeaveOutsideGame() {
  store::Cursors& cursor = store::Cursor();
  try {
    // The save has to come before the slots are blanked below, or the team would be written empty.
    // It happens only when the current team is the one loaded on side 1. A file error leaves the
    // screen open with the players still loaded.
    if (cursor.CurrentTeam == store::Sides().SideTeam[1]) loading::SaveTeam(1);
  } catch (const store::FileError& error) {
    store::ShowFileError(error, "File Error");
    return LeaveResult::StayOpen;
  }
  cursor.CurrentSide = 1;
  store::ResolvePlayerPhotos();
  for (int slot = 1; slot <= store::kSpareSlot; ++slot) store::Sides().SidePlayers(1, slot) = store::PlayerRecord{};
  cursor.PlayerSlot = 0;
  RosterScreen().SelectedPlayerSlot = 0;
  return LeaveResult::Close;
}

// The computer repairs the lineup of its side facing the window's.
void FixComputerOpponent() {
  store::Cursors& cursor = store::Cursor();
  const int other = cursor.CurrentSide == 1 ? 2 : 1;
  if (game::Game().SideManagerType[other] != game::ManagerType::Computer) return;
  // `FixLineup` works on the cursor's side, so side and team are switched to the opponent for the
  // call and put back afterwards. Only those two fields are restored.
  const store::Cursors kept = cursor;
  cursor.CurrentSide = other;
  cursor.CurrentTeam = store::Sides().SideTeam[other];
  CardServiceTable().FixLineup();
  cursor.CurrentSide = kept.CurrentSide;
  cursor.CurrentTeam = kept.CurrentTeam;
}

bool StartingLineupsPass(int windowSide) {
  const game::GameState& g = game::Game();
  for (int s = 1; s <= 2; ++s) {
    if (g.Lineup.UseDHThisGame && g.Rules.SideUsesDH[s] && SpotHolding(s, 1) != 0 &&
        !Ask(CityOf(s) + " continue with the pitcher in a batting position even though the DH option is available?")) {
      return false;
    }
  }
  for (int s = 1; s <= 2; ++s) {
    if (Counts().Fielders(s, 1) == 0) {
      Tell("Both teams must select a starting pitcher!", "Starting Pitcher Missing!");
      return false;
    }
    // The side repaired comes from the cursor, not from `s`. The first pass therefore lets the
    // computer repair its lineup before side 2's pitcher is looked for.
    FixComputerOpponent();
  }
  for (int s = 1; s <= 2; ++s) {
    for (int row = 1; row <= LineupLength(s); ++row) {
      if (Counts().BattingOrder(s, row) != 0) continue;
      Tell("Both teams must have all lineup positions filled to start a game. " + CityOf(s) + " slot " +
               std::to_string(row) + " is blank!",
           "Empty Lineup Spots!");
      return false;
    }
  }
  for (int s = 1; s <= 2; ++s) {
    for (int position = 1; position <= 9; ++position) {
      if (Counts().Fielders(s, position) != 0) continue;
      Tell("Both teams must have all fielding positions filled to start a game!",
           "Fielder Missing At " + PositionName(position) + "!");
      return false;
    }
  }
  for (int position = 1; position <= 9; ++position) {
    const int slot = Counts().Fielders(windowSide, position);
    // Only the window's own side is questioned, and games set for this game count as experience.
    // Each misplaced fielder gets his own question, and a single no keeps the screen open.
    if (ValidSlot(slot) && OutOfPosition(windowSide, slot, position, true) &&
        !Ask(FirstAndLast(windowSide, slot) + " is not a " + PositionName(position) + "! Continue?",
             "Player Out Of Position!")) {
      return false;
    }
  }
  for (int s = 1; s <= 2; ++s) {
    for (int position = 1; position <= kDesignatedHitter; ++position) {
      // This catches two spots sharing a position, such as two at 6, which the fielder check
      // misses because position 6 is filled. Two DH spots are caught as well.
      if (SpotsHolding(s, position) < 2) continue;
      Tell(CityOf(s) + " has more than one " + PositionName(position) + " in the lineup!", "Invalid Lineup!");
      return false;
    }
  }
  return true;
}

LeaveResult StartGame(int windowSide) {
  game::GameState& g = game::Game();
  if (!StartingLineupsPass(windowSide)) return LeaveResult::StayOpen;
  // Reached only after both lineups passed, so the game is never marked under way from here with a
  // gap in the order or the field.
  g.Lineup.LineupReady[windowSide] = true;
  if (!g.IsInternetClient) g.GameUnderWay = true;
  if (g.IsInternetHost && g.LocalInternetSide == windowSide) CardServiceTable().SendGameReady();
  RosterScreen().SelectedPlayerSlot = 0;
  store::Cursor().PlayerSlot = 0;
  return LeaveResult::Close;
}

LeaveResult ResumeGame(int windowSide) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int batting = c.BattingSide;
  const int fielding = c.FieldingSide;
  const int spot = c.BattingSpot[batting];
  // In an internet game each machine checks only the side it plays; the other side's gaps don't
  // hold this screen open.
  if (PlaysHere(batting) && (spot < 1 || spot > 9 || c.BattingOrder(batting, spot) == 0)) {
    Tell("The batting team has no hitter selected!", "Missing Hitter!");
    return LeaveResult::StayOpen;
  }
  for (int position = 9; position >= 1; --position) {
    if (PlaysHere(fielding) && c.Fielders(fielding, position) == 0) {
      Tell("The team in the field is missing fielders!", "Missing A " + PositionName(position) + "!");
      return LeaveResult::StayOpen;
    }
  }
  static constexpr const char* kBases[] = {"", "1st", "2nd", "3rd"};
  for (int base = 1; base <= 3; ++base) {
    const int runner = c.RunnerOnBase[base];
    // A runner marked as used has left the game but still stands on base, so the batting side must
    // enter someone for him before play goes on.
    if (windowSide == batting && PlaysHere(batting) && ValidSlot(runner) &&
        store::Sides().UsedInGame(batting, runner) == 1) {
      Tell(std::string("The runner on ") + kBases[base] + " must be replaced!", "Missing Runner!");
      return LeaveResult::StayOpen;
    }
  }
  if (g.Lineup.UseDHThisGame && c.Fielders(fielding, kDesignatedHitter) == 0 && g.Rules.SideUsesDH[windowSide] &&
      PlaysHere(fielding) && Ask("The team in the field is missing A DH. Play without a DH?", "Play Without A DH?")) {
    g.Rules.SideUsesDH[windowSide] = false;
    return LeaveResult::StayOpen;
  }
  if (c.Outs > 0 || c.Inning > 1) Card().ReadyToPlay = true;
  RosterScreen().SelectedPlayerSlot = 0;
  store::Cursor().PlayerSlot = 0;
  return LeaveResult::Close;
}

}  // namespace

void DropOutOfRangeCardEntries(int side) {
  game::GameCounts& c = Counts();
  for (int i = 1; i <= game::kLineupSpots; ++i) {
    // Zero means empty, so a bad slot becomes a gap that the later checks can report. Positions
    // may go up to 12, the pinch runner.
    if (c.BattingOrder(side, i) < 0 || c.BattingOrder(side, i) > store::kRosterSlots) c.BattingOrder(side, i) = 0;
    if (c.Fielders(side, i) < 0 || c.Fielders(side, i) > store::kRosterSlots) c.Fielders(side, i) = 0;
    if (c.BattingOrderPosition(side, i) < 0 || c.BattingOrderPosition(side, i) > kPinchRunner) {
      c.BattingOrderPosition(side, i) = 0;
    }
  }
  int& spot = c.BattingSpot[side];
  // The batting spot has no empty value and falls back to the leadoff man: 0 or 10 becomes 1.
  if (spot < 1 || spot > 9) spot = 1;
}

LeaveResult LeaveRoster() {
  game::GameState& g = game::Game();
  store::Cursors& cursor = store::Cursor();
  // An internet client always answers for its own side, whichever side the cursor shows.
  const int side = g.IsInternetClient ? g.LocalInternetSide : cursor.CurrentSide;
  if (side < 1 || side > 2) return LeaveResult::StayOpen;
  if (!g.IsInternetClient && cursor.CurrentTeam != store::Sides().SideTeam[side]) return LeaveResult::StayOpen;
  for (int s = 1; s <= 2; ++s) {
    DropOutOfRangeCardEntries(s);
    // Runs after the cleaning, so the pitcher's batting spot is taken from valid positions.
    FollowPitcherSpot(s);
  }
  CardState& card = Card();
  // Set before the host's test below, so a game already past its start doesn't wait for the
  // opponent's lineup again.
  if (GamePastFirstMoment()) card.ReadyToPlay = true;
  if (g.IsInternetHost && g.LocalInternetSide > 0 && !card.ReadyToPlay) {
    g.GameUnderWay = false;
    Tell("...Waiting for opponents final starting lineup!");
    return LeaveResult::StayOpen;
  }
  // Until the game is under way the client's screen stays open: each try sends the lineup, and the
  // OK follows only when no entry is empty.
  if (g.IsInternetClient && !g.GameUnderWay) {
    CardServiceTable().SendLineup();
    if (RemoteLineupComplete(side)) CardServiceTable().SendLineupOk();
    return LeaveResult::StayOpen;
  }
  if (g.LocalInternetSide > 0) CardServiceTable().SendLineup();
  if (!g.GameInProgress) return LeaveOutsideGame();
  return g.GameUnderWay ? ResumeGame(side) : StartGame(side);
}

bool ExitRoster() {
  const store::Cursors& cursor = store::Cursor();
  if (game::Game().GameInProgress) return LeaveRoster() == LeaveResult::Close;
  // Outside a game there is no lineup to check, but the team on the card must still be the one
  // loaded for that side, or nothing is saved and the screen stays.
  if (cursor.CurrentTeam != store::Sides().SideTeam[cursor.CurrentSide]) return false;
  return LeaveOutsideGame() == LeaveResult::Close;
}

bool ConfirmRosterOk() {
  RosterScreen().RosterDateBusy = false;
  // Limits and counts are renewed first, because `ConfirmCard` judges the roster by the numbers
  // passed to it here.
  store::SetRosterLimits();
  manager::CountRosterByGroup();
  const manager::RosterCounts& counts = manager::Roster();
  return ConfirmCard(counts.AvailablePlayerCount, counts.AvailablePitcherCount);
}

}  // namespace zephra::teams
