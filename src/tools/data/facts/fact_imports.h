#pragma once

#include <filesystem>

#include "platform/talk.h"

// The imports of facts that are not statistics into the players of the
// league folder each is handed: real salaries and their corrections, nicknames, heights and
// bats, and the player notes. Each matches its file's rows to players by
// name; the season is team 1's. Each needs `Teams` read.
namespace zephra::tools::data {

// "Import ... Salary, Height, Weight": asked first; every player's salary,
// height and weight cleared, then taken from the first feed's
// "MLB-Salary-2020.csv" (35 items a row) and "MLB-Rosters-2020.csv" (96) by
// name, or by the first three letters of the names and of the club's city;
// the first four rows' last names shown, so the columns can be checked;
// "Done!". False when answered No.
bool ImportSalaryHeightWeight(const std::filesystem::path& league, platform::Talk& talk);

// "Real Salaries": asked first; the second feed's "BB<season>SALARIES.csv"
// (the player as "Last, First", a field left out, the salary); a salary
// below the rules' minimum rises to it, and the raised players are listed
// in "ZVQ.txt" as rows the correction tool reads; "DONE!". False when
// answered No.
bool ImportRealSalaries(const std::filesystem::path& league, platform::Talk& talk);

// "Real Salaries - CORRECTION TOOL": asked first; "BB<season> Salary
// Corrections.csv" ("Last,First" and the salary, after a header); a row
// of no player tells "Not Found: " and the name and stops, the rows before
// it kept. False when answered No or stopped.
bool ImportSalaryCorrections(const std::filesystem::path& league, platform::Talk& talk);

// "Nicknames": asked first; "BB<season>PLAYERNICKNAMES.csv" (first, last,
// nickname); "Done Nicknames!". False when answered No.
bool ImportNicknames(const std::filesystem::path& league, platform::Talk& talk);

// "Correct Height": the second feed's "Players_2021.csv" (9 items a row
// after a header): height in inches and the bats letter by name; "DONE!".
void CorrectHeights(const std::filesystem::path& league, platform::Talk& talk);

// "Import Player Notes": every rostered player of each in-league club gets
// his notes from the note table; "DONE!".
void ImportNewPlayerNotes(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
