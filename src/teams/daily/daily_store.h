#pragma once

// A team's daily lineups as the roster screen edits them: for every
// scheduled date and game of the day, entries 1..10 of a roster slot and a
// position; entry 10 is the starting pitcher who does not bat, and an entry
// with position 1 is the game's planned starter.
namespace zephra::teams {

struct DailyEntry {
  int Slot = 0;
  int Position = 0;
};

// Month 1..12, day 1..31 and game 1..2.
bool ValidDailyDate(int month, int day, int game);

// Entry `spot` of the team's lineup; an impossible date reads as empty and
// is never written.
DailyEntry ReadDailyEntry(int team, int month, int day, int spot, int game);
void WriteDailyEntry(int team, int month, int day, int spot, int game, DailyEntry entry);

// The game of the day of a schedule entry: 2 for the later game of a
// doubleheader, else 1.
int ScheduledGameOfDay(int gameOfDay);

// Whether a game of `team` against `opponent`, with `home` at home, is
// played with the designated hitter: the league's own rule when both teams
// are of one league, else the home league's rule when inter-league games
// follow it.
bool StarterGameUsesDH(int team, int opponent, int home);

// Clears every entry of position 1 of the game, spot 10 included, so no
// earlier starter stays behind.
void RemoveDailyStarter(int team, int month, int day, int game);

// Makes `slot` the game's starter after removing any earlier one: entry 10
// with the designated hitter, else batting ninth (replacing whoever did).
void PlaceDailyStarter(int team, int month, int day, int game, int slot, bool designatedHitter);

enum class DailyClearKind { All, PositionPlayers, Pitchers };

// Clears the team's whole store, or its entries of position players
// (position other than 1) or of pitchers (position 1).
void ClearDailyStore(int team, DailyClearKind kind);

}  // namespace zephra::teams
