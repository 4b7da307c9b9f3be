#pragma once

#include <filesystem>
#include <vector>

#include "store/files/file_stamp.h"
#include "store/records/league/ticker_record.h"

// The league ticker of the game day, "BBTICKER" in the league folder: the
// snapshots of the day's games, kept in memory so that a game start need not
// read the file again while it is the one kept.
namespace zephra::narration {

inline constexpr int kTickerCapacity = 4000;

struct LeagueTicker {
  std::filesystem::path File;
  store::FileStamp Stamp;
  bool Known = false;
  std::vector<store::TickerRecord> TickerList;  // in file order, one record a snapshot
  int TickerCount = 0;
  // The first snapshot not yet in the file (0 when the file has them all):
  // a game nobody watches writes its snapshots when it ends.
  int FirstUnwritten = 0;
};

LeagueTicker& Ticker();

// At a game start of the league day month/day: a ticker holding a snapshot
// of another day is copied whole to "BBTICKER2" and emptied; one holding
// only this day's snapshots keeps them. Failed writes throw FileError.
void RollTickerOverToDay(int month, int day);

// Advances the clock of this game and appends a snapshot of the game now to
// the ticker. It is written to the file at once when somebody watches the
// game, else with the game's last snapshot.
void RecordTickerSnapshot();

// Writes the snapshots not yet in the file, each at its own record.
void WriteTickerSnapshots();

// A ticker clock (hours x 100 + minutes) five minutes later: 1355 becomes 1400.
int TickerClockAfter(int clock);

// The game window's ticker label shows one other game at this game's clock
// time, when one is found.
void ShowLeagueScoreLine();

// When the game window closes on league day month/day: the day before's
// snapshots ("BBTICKER2", when longer than 100 bytes) are put back as the
// ticker, unless the ticker already holds a snapshot of that day, which
// would be lost.
void RestorePreviousTicker(int month, int day);

}  // namespace zephra::narration
