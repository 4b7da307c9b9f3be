#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The roster screen's commands that watch and steer how much players are
// used: the usage alerts report, the day off and today's estimated pitch
// count.
namespace zephra::teams {

// The season share played f and the scale e of real usage for a team that
// has played `played` games, under the rules' season length `rulesGames`
// (0 unset) and the era's `eraGames` per season (0 counts as 162).
struct SeasonFactors {
  double Share = 0;
  double Scale = 1;
};
SeasonFactors UsageSeasonFactors(int played, int rulesGames, int eraGames);

// A replay usage at ratio `ratio` of the scaled real usage is on pace to
// exceed it at season share `share`.
bool OnPaceToExceed(double share, double ratio);

// The usage report's lines for the team loaded on `side`.
std::vector<std::string> UsageAlertLines(int side);

// Writes the usage report to the league's report file.
void WriteUsageAlertsReport(int side);

// "Day Off": every player of the side moves his recent pitching days one
// day back and has a fresh day 1.
void RestAllPitchersOneDay(int side);

// The pending value of the EPC box: a whole number 0..255, else nothing.
std::optional<int> ParseEpcText(std::string_view text);

// Sets today's estimated pitch count and pitch limit of (side, slot) and
// clears its short-rest flag.
void SetTodaysEpc(int side, int slot, int pitches);

// Why "Edit Today's Epc" may not open, with its title; empty when it may.
struct RefusedCommand {
  std::string Message;
  std::string Title;
};
std::optional<RefusedCommand> EditEpcRefusal(int pickedSlot);

}  // namespace zephra::teams
