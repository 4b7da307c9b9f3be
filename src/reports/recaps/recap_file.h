#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"

// The game recaps window without its window: the team and game lists and
// the recap file of the chosen games.
namespace zephra::reports {

// The league's teams by city (numbers 1..80 and 201..240 in the league).
std::vector<int> RecapTeamNumbers();

// A played game's row: "Jul  4 Northport 5 Easton 3" and its box file name.
struct RecapGameRow {
  std::string Caption;
  std::string BoxName;
};
// `BuildBoxList`: the played games of `team` (0: every team), newest first,
// from the loaded `GameScores`.
std::vector<RecapGameRow> BuildRecapGameRows(int team);

// "Recap-" + the league folder's name + " " + mm-dd-yyyy.
std::string DefaultRecapName(const std::filesystem::path& leagueFolder, const platform::CalendarDate& today);

enum class RecapFileType { Text = 0, Html = 1 };
const char* RecapExtension(RecapFileType type);

struct RecapRequest {
  std::string Name;  // the file name box, without extension
  RecapFileType Type = RecapFileType::Text;
  bool GameRecap = false;
  bool BoxScore = false;
  std::vector<std::string> BoxNames;  // the chosen games, oldest first
};

// Loads a game's box score and rebuilds its players' game lines; false
// when its box cannot be read.
using RecapGameLoader = std::function<bool(const std::string& boxName)>;

// What asking for a file name found, before anything is written.
enum class RecapCheck { Ready, NameTooShort, NoGame, BadName, AskOverwrite };
// The checks of "Create Recap Report" in order; existence is tested
// without creating the file.
RecapCheck CheckRecapRequest(const RecapRequest& request, const std::filesystem::path& leagueFolder);
std::filesystem::path RecapFilePath(const RecapRequest& request, const std::filesystem::path& leagueFolder);

struct RecapWriteResult {
  bool Written = false;
  std::string Failure;  // what failed, for the user
};
// Builds the whole file in memory and replaces the old one at once, so a
// failure leaves no partial file.
RecapWriteResult WriteRecapFile(const RecapRequest& request, const std::filesystem::path& leagueFolder,
                                const RecapGameLoader& loadGame);

}  // namespace zephra::reports
