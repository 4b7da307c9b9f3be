#pragma once

#include <filesystem>
#include <vector>

#include "store/file_stamp.h"
#include "store/records/ticker_record.h"

// The league ticker of the game day, "BBTICKER" in the league folder: the
// snapshots of the day's games, kept in memory so that a game start need not
// read the file again while it is the one kept.
namespace zephra::narration {

struct LeagueTicker {
  std::filesystem::path File;
  store::FileStamp Stamp;
  bool Known = false;
  std::vector<store::TickerRecordHead> TickerList;  // in file order
  int TickerCount = 0;
};

LeagueTicker& Ticker();

// At a game start of the league day month/day: a ticker holding a snapshot
// of another day is copied whole to "BBTICKER2" and emptied; one holding
// only this day's snapshots keeps them. Failed writes throw FileError.
void RollTickerOverToDay(int month, int day);

// Appends a snapshot of the game now to the ticker and its file.
void RecordTickerSnapshot();

}  // namespace zephra::narration
