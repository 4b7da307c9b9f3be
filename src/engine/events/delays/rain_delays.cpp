/*
 * Plays out a wait for rain or snow, and the shorter scene in which the umpires call the game. For
 * a delay the units are drawn first, and the filler lines, the minutes and the pitchers' loss
 * follow from them. The status lines come after that loss, and the weather changes only once the
 * wait has been told. The rainout tells its lines, sets the rain sound and the description, and
 * leaves pitchers, notes and weather alone.
 */
#include "engine/events/delays/rain_delays.h"

#include <algorithm>
#include <string_view>

#include "engine/events/delays/delay_lines.h"
#include "engine/step/game_weather.h"
#include "game/helpers/weather.h"
#include "game/parts/box_score/game_notes.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kLastInningOfLongDelays = 8;

bool LateInnings() { return game::Game().Counts.Inning > kLastInningOfLongDelays; }

void StartDelayLines() {
  game::GameState& g = game::Game();
  g.Play.PlayExtraSounds[1] = game::effect::kRain;
  game::AddPlayLine({"we're now under a rain delay"});
}

// "still raining", "doesn't look to be clearing" or "still coming down hard".
void AddStillFallingLine(std::string_view falling) {
  const int d = RandomInt(10);
  if (d <= 2) {
    game::AddPlayLine({"still ", falling});
  } else if (d <= 4) {
    game::AddPlayLine({"doesn't look to be clearing"});
  } else {
    game::AddPlayLine({"still coming down hard"});
  }
}

int DelayUnits() {
  int units = RandomInt(3);
  if (RandomInt(5) == 1) units = RandomInt(7);
  // The draws are made in any case, but from the ninth inning on the wait is one unit. Before that
  // it is 1..3, or one time in five a new draw of 1..7.
  return LateInnings() ? 1 : units;
}

int DelayMinutes(int units) {
  // Ends up to 19 minutes either side of 20 per unit, so seven units give 121..159.
  int minutes = 20 * units + RandomInt(20);
  minutes -= RandomInt(20);
  if (LateInnings()) minutes = RandomInt(15);
  // Short results are drawn again as 8..14, so no delay is under 8 minutes, and the late innings
  // end up with 8..15.
  if (minutes < 10) minutes = RandomInt(7) + 7;
  return minutes;
}

// The wait costs each pitcher on the mound some of his day; a long one ends it.
void RestPitchers(int units, int minutes) {
  store::SideFatigueTables& f = store::FatigueTables();
  for (int side = 1; side <= 2; ++side) {
    const int slot = MoundPitcher(side);
    if (slot == 0) continue;
    // Each unit takes 16..25 from the estimated count but 15 from the limit, so two units may cost
    // 50 and 30.
    ShortenPitcherDay(side, slot, (15 + RandomInt(10)) * units, 15 * units);
    // The threshold is drawn for each pitcher, from 51 to 75: 50 minutes never ends his day and 75
    // always does. At 60 it happens in 10 draws of 25, perhaps to only one of the two.
    if (minutes >= RandomInt(25) + 50) f.EstimatedPitchCount(side, slot) = f.PitchLimitToday(side, slot) = 0;
  }
}

void AddPitcherLines() {
  const game::GameState& g = game::Game();
  const store::SideFatigueTables& f = store::FatigueTables();
  for (int side = 1; side <= 2; ++side) {
    const int slot = MoundPitcher(side);
    // The limit is already cut, or 0, at this point: with 40 thrown and a limit of 0 he is 40 over
    // and extremely tired.
    if (slot != 0) AddPitcherStatusLine(side, g.PitchesThrown(side, slot) - f.PitchLimitToday(side, slot), StatusWords::RainDelay);
  }
}

// "st", "nd" and "rd" for the first three innings, "th" for every other.
std::string_view InningSuffix(int inning) {
  switch (inning) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

// After the rain the sky is clear 3 times in 10, else only threatening.
void ClearWeather() {
  game::GameWeather& w = game::Game().Weather;
  w.Precipitation = "None";
  // Draws of 1..6 make the sky threatening; 7..10 leave "None" in place.
  if (RandomInt(10) <= 6) {
    w.Precipitation = "Threatening";
    int k = RandomInt(19);
    if (RandomInt(2) == 1) {
      // Half the time the even draw of 1..19 gives way to 11..20 less 1..10, which has the same
      // span but gathers around 10. Five per step makes the chance 5..95.
      k = RandomInt(10) + 10;
      k -= RandomInt(10);
    }
    w.RainChance = 5 * std::clamp(k, 1, 19);
  }
  game::GetPrecipitationLevel();
}

}  // namespace

void ResolveRainDelay() {
  game::GameState& g = game::Game();
  g.Records.RainDelaySide = g.Counts.BattingSide;
  StartDelayLines();
  std::string_view falling = "raining";
  // The bound is drawn from 31 to 35, so 31 or colder is always snow and anything above 35 always
  // rain. The snow line replaces the one StartDelayLines has just added, so nothing may be told in
  // between.
  if (g.Weather.Temperature <= RandomInt(5) + 30) {
    game::ReplacePlayLine({"we're now under a snow delay"});
    falling = "snowing";
  }
  const int units = DelayUnits();
  AddWaitingLines(units);
  if (units >= 3 && RandomInt(5) == 1) {
    AddStillFallingLine(falling);
    game::AddPlayLine({".."});
  }
  const int minutes = DelayMinutes(units);
  g.Records.DelayMinutes = minutes;
  AddReadyLine(minutes);
  const game::NumberText length(minutes);
  g.Scoring.PlayDescription = falling == std::string_view("snowing") ? "Snow delay (" : "Rain delay (";
  g.Scoring.PlayDescription += length.View();
  g.Scoring.PlayDescription += " minutes)";
  RestPitchers(units, minutes);
  AddPitcherLines();
  // Appended to, so a second delay adds its own sentence, such as "Rain delay of 45 minutes in the
  // 3rd. ".
  game::FixedLine<240>& note = g.Lists.GameDelayNote;
  note += "Rain delay of ";
  note += length.View();
  note += " minutes in the ";
  note += game::NumberText(g.Counts.Inning).View();
  note += InningSuffix(g.Counts.Inning);
  note += ". ";
  ClearWeather();
  if (const int n = game::AddGameNote(g.Counts.Inning, g.Counts.CurrentBatter, g.Counts.BattingSide); n != 0) {
    game::FixedLine<game::kGameNoteWidth>& text = g.Notes.GameNoteTexts[n];
    text = "at bat ";
    text += length.View();
    text += " min delay, rain";
  }
  g.Records.RainDelayOccurred = true;
}

void ResolveRainout() {
  game::GameState& g = game::Game();
  g.Scoring.PlayDescription = "Game rained out";
  StartDelayLines();
  // Gives two to five lines, as the draw starts at 1.
  AddWaitingLines(RandomInt(4) + 1);
  if (RandomInt(3) == 1) AddStillFallingLine("raining");
  game::AddPlayLine({".."});
  game::AddPlayLine({RandomInt(10) <= 2 ? "and they're going to call it" : "and the umps are calling it"});
  game::AddPlayLine({"it's an official game"});
  AddWaitingLines(2);
}

}  // namespace zephra::engine
