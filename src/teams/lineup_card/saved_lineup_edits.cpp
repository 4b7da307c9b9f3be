/*
 * Edits the ten saved lineups of a team and moves them to and from the card. A saved lineup has no
 * record of its own: each player carries, per lineup number, his batting spot and position, with 0
 * meaning he is not in it. Finding a spot's batter thus means searching the roster, and emptying a
 * lineup means visiting every slot. Player edits here stay in the loaded side, while renaming and
 * the manager settings are also written to file. Lineups 1 to 5 are against left-handers, 6 to 10
 * against right-handers.
 */
#include "teams/lineup_card/saved_lineup_edits.h"

#include "game/state.h"
#include "platform/dialogs.h"
#include "store/state/cursors.h"
#include "store/files/file_error.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/lineup_card/card_services.h"
#include "teams/lineup_card/card_state.h"

namespace zephra::teams {

namespace {

constexpr std::array<const char*, 10> kDefaultNames = {"1 vs Left",  "2 vs Left",  "3 vs Left",  "4 vs Left",
                                                       "5 vs Left",  "1 vs Right", "2 vs Right", "3 vs Right",
                                                       "4 vs Right", "5 vs Right"};

int Side() { return store::Cursor().CurrentSide; }
int TeamOfSide() { return store::Sides().SideTeam[Side()]; }
bool ValidLineup(int n) { return n >= 1 && n <= 10; }

// A write the league folder refuses is told, not lost in silence.
template <class Write>
void WriteTold(Write write) {
  // Only FileError is caught, and what was changed in memory stays changed; other exceptions pass
  // through.
  try {
    write();
  } catch (const store::FileError& error) {
    Tell(error.what(), "File Error!");
  }
}

void SaveManagerRecordsTold() {
  const int team = TeamOfSide();
  WriteTold([team] { store::SaveManagerRecords(team); });
}

bool CardIncomplete(int side) {
  const game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    if (c.BattingOrder(side, spot) == 0) return true;
    if (spot >= 2 && c.BattingOrderPosition(side, spot) == 0) return true;
  }
  return false;
}

// The other side's card of an internet game is not this machine's to change.
bool OtherInternetSide() {
  const int local = game::Game().LocalInternetSide;
  return local > 0 && local != Side();
}

// A player of the team not yet used in this game is saved in lineup n as its DH.
bool LineupHasDesignatedHitter(int side, int n) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot) || store::Sides().UsedInGame(side, slot) == 1) continue;
    const store::PlayerRecord& p = CardPlayer(side, slot);
    if (p.SavedLineupSpot[n] != 0 && p.SavedLineupPosition[n] == kDesignatedHitter) return true;
  }
  return false;
}

// Holds the three card tables that loading a lineup may alter. Index 0 is unused, so the indexes
// match the card's own, which start at 1.
struct CardCopy {
  std::array<int, game::kLineupSpots + 1> batters{};
  std::array<int, game::kLineupSpots + 1> positions{};
  std::array<int, game::kLineupSpots + 1> fielders{};
};

CardCopy CopyCard(int side) {
  const game::GameCounts& c = game::Game().Counts;
  CardCopy copy;
  for (int i = 1; i <= game::kLineupSpots; ++i) {
    const auto k = static_cast<std::size_t>(i);
    copy.batters[k] = c.BattingOrder(side, i);
    copy.positions[k] = c.BattingOrderPosition(side, i);
    copy.fielders[k] = c.Fielders(side, i);
  }
  return copy;
}

void RestoreCard(int side, const CardCopy& copy) {
  game::GameCounts& c = game::Game().Counts;
  for (int i = 1; i <= game::kLineupSpots; ++i) {
    const auto k = static_cast<std::size_t>(i);
    c.BattingOrder(side, i) = copy.batters[k];
    c.BattingOrderPosition(side, i) = copy.positions[k];
    c.Fielders(side, i) = copy.fielders[k];
  }
}

// Clears the nine spots except the one where the pitcher bats. The loop over Fielders starts at 2,
// so the man on the mound stays there too.
void KeepOnlyPitcher(int side) {
  game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    if (c.BattingOrderPosition(side, spot) == 1) continue;
    c.BattingOrder(side, spot) = 0;
    c.BattingOrderPosition(side, spot) = 0;
  }
  for (int position = 2; position <= kDesignatedHitter; ++position) c.Fielders(side, position) = 0;
}

}  // namespace

void SaveCardToLineup(int n) {
  if (!ValidLineup(n)) {
    Beep();
    return;
  }
  const int side = Side();
  if (!Ask("Save displayed lineup?")) return;
  const char* incomplete = "This lineup is not complete. Save anyway?";
  if (CardIncomplete(side) && !Ask(incomplete, incomplete, platform::DialogIcon::Critical)) return;
  store::LoadedSides& sides = store::Sides();
  // The whole roster is cleared first, or a player dropped from the card would keep his old spot
  // and share it with the new one.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    sides.SidePlayers(side, slot).SavedLineupSpot[n] = 0;
    sides.SidePlayers(side, slot).SavedLineupPosition[n] = 0;
  }
  const game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = c.BattingOrder(side, spot);
    const int position = c.BattingOrderPosition(side, spot);
    // Pitchers are not saved with the lineup, so a card where the pitcher bats leaves that spot
    // free. A shortstop batting third is stored as spot 3, position 6.
    if (!ValidSlot(slot) || position == 1) continue;
    sides.SidePlayers(side, slot).SavedLineupSpot[n] = static_cast<std::uint8_t>(spot);
    sides.SidePlayers(side, slot).SavedLineupPosition[n] = static_cast<std::uint8_t>(position);
  }
}

void LoadLineupOntoCard(int n) {
  const game::GameState& g = game::Game();
  const int side = Side();
  // The request is dropped even when the load is then refused.
  Card().ComputerLineupRequest = false;
  if (OtherInternetSide()) {
    Beep();
    return;
  }
  if (g.GameUnderWay) {
    Tell("You can't change lineups after the game has started!");
    return;
  }
  if (!ValidLineup(n)) return;
  // Matters only once a game is set up without the designated hitter; at other times such a lineup
  // may be loaded.
  if (g.GameInProgress && !g.Lineup.UseDHThisGame && LineupHasDesignatedHitter(side, n)) {
    Tell("This lineup contains a DH!");
    return;
  }
  // A lineup the game cannot use leaves the card as it was.
  const CardCopy kept = CopyCard(side);
  // Old batters have to go before the saved ones arrive, which is why the copy is taken first. The
  // lineup is sent to the other machine only after it has been applied.
  KeepOnlyPitcher(side);
  if (!CardServiceTable().ApplySavedLineup(n)) {
    RestoreCard(side, kept);
    Beep();
    return;
  }
  if (g.LocalInternetSide > 0) CardServiceTable().SendLineup();
}

void PlaceInSavedLineup(int n, int row, int slot) {
  if (!ValidLineup(n) || row < 1) return;
  const int side = Side();
  store::LoadedSides& sides = store::Sides();
  // Whoever held the spot is taken out, so a spot from 1 to 9 has one batter. Rows above 9 skip
  // this and keep their earlier players.
  if (row <= 9) {
    for (int other = 1; other <= store::kRosterSlots; ++other) {
      store::PlayerRecord& p = sides.SidePlayers(side, other);
      if (!store::IsTeamPlayer(side, other) || p.SavedLineupSpot[n] != row) continue;
      p.SavedLineupSpot[n] = 0;
      p.SavedLineupPosition[n] = 0;
    }
  }
  // Without a valid player the call has simply emptied the row.
  if (!ValidSlot(slot)) return;
  store::PlayerRecord& p = sides.SidePlayers(side, slot);
  // A player has one spot per lineup, so placing the second batter in row 5 moves him there and
  // leaves row 2 empty.
  p.SavedLineupSpot[n] = static_cast<std::uint8_t>(row);
  p.SavedLineupPosition[n] = static_cast<std::uint8_t>(MostPlayedPosition(p, false));
}

bool SetSavedLineupPosition(int n, int row, int position) {
  if (row < 1) {
    Tell("Highlight a lineup slot and then a position!", "Invalid Choice!");
    return false;
  }
  if (!ValidLineup(n) || position < 1 || position > kDesignatedHitter) return false;
  const int side = Side();
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    if (!store::IsTeamPlayer(side, slot) || p.SavedLineupSpot[n] != row) continue;
    // Asks when he has no games at the position in the fielding line read here; a designated
    // hitter is never asked about. Declining leaves his position as it was.
    if (position < kDesignatedHitter && p.Fielding(position, 1).G == 0 &&
        !Ask("Play " + p.LastName.Str() + " out of position?", "Play Out Of Position?", platform::DialogIcon::Critical)) {
      return false;
    }
    p.SavedLineupPosition[n] = static_cast<std::uint8_t>(position);
  }
  // Also reached when nobody holds the row, so true does not prove that a position was set.
  return true;
}

void ClearSavedLineup(int n) {
  if (!ValidLineup(n)) return;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(Side(), slot);
    p.SavedLineupSpot[n] = 0;
    p.SavedLineupPosition[n] = 0;
  }
}

// Gives nine rows for the batting spots, then one for each player saved as pitcher. An empty spot
// still gets a row with just its number, so list row and batting spot stay aligned.
std::vector<std::string> SavedLineupRows(int n) {
  std::vector<std::string> rows;
  if (!ValidLineup(n)) return rows;
  const int side = Side();
  const bool hidden = store::League().LeagueRules.HideRealStats != 0;
  const auto padded = [](std::string text, std::size_t width, bool right) {
    // Longer text is cut to the width, so the columns line up; a rating of 7 in width 2 becomes a
    // blank and 7.
    if (text.size() >= width) return text.substr(0, width);
    const std::string pad(width - text.size(), ' ');
    return right ? pad + text : text + pad;
  };
  for (int spot = 1; spot <= 9; ++spot) {
    std::string row = std::to_string(spot);
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const store::PlayerRecord& p = CardPlayer(side, slot);
      if (!store::IsTeamPlayer(side, slot) || p.SavedLineupSpot[n] != spot) continue;
      const int position = p.SavedLineupPosition[n];
      row += " " + p.Bats.Str() + " " + padded(p.ShortName.Str(), 15, false) + " " +
             padded(CardServiceTable().PositionAbbreviation(position), 2, true) + " ";
      // Ratings are left out when the league hides real statistics, and for positions outside 1 to
      // 9.
      if (!hidden && position >= 1 && position <= 9) row += padded(std::to_string(p.Range[position]), 2, true);
      break;
    }
    rows.push_back(row);
  }
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = CardPlayer(side, slot);
    if (store::IsTeamPlayer(side, slot) && p.SavedLineupPosition[n] == 1) {
      rows.push_back("P " + padded(p.ShortName.Str(), 15, false));
    }
  }
  return rows;
}

bool RenameSavedLineups(const std::array<std::string, 10>& names) {
  // All names are checked before the first is stored, so one blank name leaves all ten unchanged.
  for (const std::string& name : names) {
    if (game::TrimmedText(name).empty()) {
      Tell("Missing Lineup Name!");
      return false;
    }
  }
  const int team = store::Cursor().CurrentTeam;
  if (!store::IsTeamNumber(team)) return false;
  for (int i = 1; i <= 10; ++i) {
    // The array counts from 0 and the team's names from 1.
    store::TeamLineups(team).LineupNames[i].Set(game::TrimmedText(names[static_cast<std::size_t>(i - 1)]));
  }
  WriteTold([team] { store::WriteTeamLineupRecord(team); });
  // True even if the write failed: the person has been told and the names are set in memory.
  return true;
}

// Sets the names in memory only; nothing is written to file here.
void DefaultSavedLineupNames() {
  const int team = store::Cursor().CurrentTeam;
  if (!store::IsTeamNumber(team)) return;
  for (int i = 1; i <= 10; ++i) store::TeamLineups(team).LineupNames[i].Set(kDefaultNames[static_cast<std::size_t>(i - 1)]);
}

void SetNextLineupVsLeft(int row) {
  if (row < 0 || row > 4 || !store::IsTeamNumber(TeamOfSide())) return;
  // List row 0 stands for lineup 1 and row 4 for lineup 5.
  store::Managers(TeamOfSide()).NextLineupVsLeft = static_cast<std::uint8_t>(row + 1);
  SaveManagerRecordsTold();
}

void SetNextLineupVsRight(int row) {
  if (row < 0 || row > 4 || !store::IsTeamNumber(TeamOfSide())) return;
  // The lineups against right-handers follow the first five: row 0 is lineup 6, row 4 is lineup
  // 10.
  store::Managers(TeamOfSide()).NextLineupVsRight = static_cast<std::uint8_t>(row + 6);
  SaveManagerRecordsTold();
}

void SetAdvanceNextLineup(bool on) {
  if (!store::IsTeamNumber(TeamOfSide())) return;
  store::Managers(TeamOfSide()).AdvanceNextLineup = on ? 1 : 0;
  SaveManagerRecordsTold();
}

void SetNeverAlterSavedLineups(bool on) {
  if (!store::IsTeamNumber(TeamOfSide())) return;
  store::ManagerRecord& m = store::Managers(TeamOfSide());
  m.NeverAlterPresetLineups = on ? 1 : 0;
  // Turning the option on caps the tired-player setting at 1; turning it off again does not bring
  // back the higher value.
  if (on && m.SubForTiredPlayers > 1) m.SubForTiredPlayers = 1;
  SaveManagerRecordsTold();
}

}  // namespace zephra::teams
