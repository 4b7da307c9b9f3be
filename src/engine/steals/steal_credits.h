#pragma once

#include <string_view>

// The statistics and box-score notes of steals and of runners caught
// stealing or picked off. Bases are those taken: 2 second, 3 third, 4 home.
namespace zephra::engine {

// Base 2, 3 or 4 as the scorebook and the descriptions write it.
std::string_view StolenBaseText(int base);  // "2nd", "3rd", "home"

// The steal credit of the batting side's runner at `slot` who stole `base`:
// his stolen bases and those the pitcher and the catcher allowed, his steals
// of that base, the game table, the play description and the box-score
// note. With `capPitcher` the pitcher's season count of steals allowed is
// held within its byte as the thrown-at runner's credit holds it.
void CreditSteal(int slot, int base, bool capPitcher);

// The runner at `slot` caught stealing `base`: his times caught, the
// pitcher's and the catcher's runners caught, his times caught at that base
// and the game table.
void CreditCaughtStealing(int slot, int base);

// Adds a note to the batting side's caught-stealing list of the box score.
void AddCaughtStealingNote(std::string_view note);

// The caught-stealing note of the runner at `slot`, his credits added:
// "runner(c) by pitcher(p) and catcher(k), 3rd".
void NoteCaughtStealing(int slot);

// The note of a runner picked off by `thrower`: "runner(c) picked off by
// thrower(p) in the 3rd Inn", the runner's times caught `timesCaught`
// only when 0 or more, the thrower's pickoffs `pickoffs` outside the playoffs.
void AddPickoffNote(std::string_view runner, int timesCaught, std::string_view thrower, int pickoffs);

enum class BatteryRole { Pitcher, Catcher };

// The season counts (stat set 2), or the playoff counts in a playoff game,
// of the pitcher or the catcher at the fielding side's `slot`: steals he
// allowed, runners he caught stealing; and of the batting side's runner at
// `slot`: his steals and his times caught.
int StealsAllowed(BatteryRole role, int slot);
int RunnersCaught(BatteryRole role, int slot);
int RunnerSteals(int slot);
int RunnerTimesCaught(int slot);

}  // namespace zephra::engine
