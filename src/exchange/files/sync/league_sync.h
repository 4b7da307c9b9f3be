#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/busy_pointer.h"
#include "platform/talk.h"

// Rebuilding a league's statistics from its own box scores: every played
// game exported in date order, the statistics reset, the games imported
// again, so the played games are numbered in date order and every statistic
// is posted again in that order.
namespace zephra::exchange::files {

inline constexpr char kSyncFileName[] = "Synchronize.bbx";

struct SyncHooks {
  // `Label3`: "Exporting games...", "Reseting statistics...", "Importing
  // games..." and empty at the end.
  std::function<void(const std::string&)> Progress;
  // On from the first text until the label is emptied, so the closing
  // message shows the ordinary pointer.
  platform::BusyPointer Busy;
};

enum class SyncOutcome {
  Complete,
  Declined,      // the user kept the games without a box file: nothing reset
  ExportFailed,  // the export could not be written or checked: nothing reset
  ImportStopped  // a league file could not be written during the import (told)
};

// The synchronisation file in the program folder.
std::filesystem::path SyncFilePath();

// The run of "&Begin". The export is written and checked (its game count and
// length, and room for it) before anything is reset; games without a box file
// are listed and dropped only when the user agrees. Ends with "Synchronize
// complete!" unless it stopped. Works on the league folder `league`, whose
// tables are read.
SyncOutcome SynchronizeLeague(const std::filesystem::path& league, platform::Talk& talk, const SyncHooks& hooks = {});

}  // namespace zephra::exchange::files
