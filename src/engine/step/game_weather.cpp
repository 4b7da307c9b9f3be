/*
 * Chooses the weather before a game and lets it drift while the game goes on. SetGameWeather draws
 * temperature, wind and precipitation from the park's climate, then applies roofs and, for the
 * second game of a double header, the first game's weather. UpdateGameWeather changes the stored
 * weather step by step and finally matches rain or snow to the temperature. Both work on the one
 * weather record in the game state and end a full pass by refreshing the precipitation level.
 */
#include "engine/step/game_weather.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/services.h"
#include "game/run_flags.h"
#include "game/helpers/weather.h"
#include "game/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr std::string_view kNone = "None";
constexpr std::string_view kDome = "Dome";
constexpr std::string_view kThreatening = "Threatening";
constexpr std::string_view kLightRain = "Light Rain";
constexpr std::string_view kRain = "Rain";
constexpr std::string_view kHeavyRain = "Heavy Rain";
constexpr std::string_view kLightSnow = "Light Snow";
constexpr std::string_view kSnow = "Snow";
constexpr std::string_view kHeavySnow = "Heavy Snow";

constexpr int kDomeRoof = 1;
constexpr int kRetractableRoof = 2;

using game::WeatherSpread;

bool Is(std::string_view precipitation) { return game::Game().Weather.Precipitation == precipitation; }

// The scheduled game being played, or nullptr.
const store::ScheduleRecord* ScheduledGame() {
  const store::LeagueTables& league = store::League();
  const int entry = game::Game().CurrentScheduleGame;
  // Schedule entries count from 1, so 0 or a number past the end means that no scheduled game is
  // being played.
  return entry >= 1 && entry <= league.ScheduleCount ? &league.Schedule[entry] : nullptr;
}

game::WindDirection WindFromText(std::string_view text) {
  // The values are tried in enum order up to RightToLeft; text that matches none of them becomes
  // None.
  for (int i = 0; i <= static_cast<int>(game::WindDirection::RightToLeft); ++i) {
    const auto direction = static_cast<game::WindDirection>(i);
    if (Text(direction) == text) return direction;
  }
  return game::WindDirection::None;
}

// A wind blowing in play drifts: a light one may rise and fall, a stronger
// one moves up to nine miles either way; never below calm.
int DriftedWindSpeed(int speed) {
  if (speed < 5) {
    if (RandomInt(2) == 1) speed += RandomInt(5);
    if (RandomInt(2) == 1) speed -= RandomInt(5);
  } else {
    speed += WeatherSpread(10);
  }
  return std::max(speed, 0);
}

int ChooseTemperature(const store::ParkRecord& park, game::GameWeather& w) {
  const game::GameState& g = game::Game();
  // The park table is read for March to October only, so other months borrow the nearest of these.
  const int month = std::clamp(g.CurrentMonth, 3, 10);
  const auto& temps = park.MonthTemperatures;
  int t = temps[month] + WeatherSpread(7);
  // Two draws added together make temperatures near the month's mean more likely than a single
  // wide draw would.
  t += WeatherSpread(7);
  // A park whose spring and summer read alike keeps a fixed climate.
  if (temps[3] == temps[4] && temps[4] == temps[8]) {
    // Drops the two random spreads again and also counts the game as indoor, which skips the night
    // cooling below.
    t = temps[month];
    w.IndoorGame = true;
  }
  if (t < 25) t = 25 + RandomInt(10);
  if (park.Roof == kDomeRoof) w.IndoorGame = true;
  if (!w.IndoorGame && g.Records.DayNight == 'N') {
    const int m = g.CurrentMonth;
    int drop = 6;
    int spread = 15;
    // Months up to April always keep the large drop, 7 to 21 degrees, and May does so half the
    // time. From June to August the drop is 2 to 6 degrees, so 80 becomes 74 to 78; in October it
    // is 4 to 10.
    if (RandomInt(2) + 3 < m) {
      const int k = RandomInt(2) + 8;
      drop = m < k && m != 5 ? 1 : 3;
      spread = m < k ? 5 : 7;
    }
    t = t - drop - RandomInt(spread);
  }
  // Checked a second time because the night drop may have gone below 25 again; the result is 26 to
  // 31.
  if (t < 25) t = 25 + RandomInt(6);
  const store::ScheduleRecord* game = ScheduledGame();
  if (game != nullptr && store::DayNight(*game) == 'N') {
    t -= RandomInt(5);
    if (t > 89) t -= RandomInt(5);
    // Scheduled night games end at 95 at most: a reading of 100 is still at least 90 after both
    // drops and is then drawn anew from 91 to 95.
    if (t > 89) t = 90 + RandomInt(5);
  }
  return t;
}

int ChooseWindSpeed(int rating) {
  // A lower rating means more wind: rating 2 centres on step 3, about 15 miles, at five miles a
  // step. Rating 0 is the exception and is returned as dead calm at the end.
  int s = (5 - rating) + WeatherSpread(3);
  // The draw stands in the initializer so that it is made even when s is already high enough; the
  // sequence of random numbers then does not hang on the test.
  if (const bool draw = RandomInt(2) == 1; s < 1 && draw) s = 1;
  if (const bool often = RandomInt(5) == 1; often && rating <= RandomInt(3)) s += RandomInt(2);
  // A calm day throws away the step reached so far and leaves 0 or 1. The higher the rating, the
  // more often it passes, and from 5 on the second test always does.
  if (const bool calm = RandomInt(5) == 1; calm && rating >= RandomInt(5)) s = RandomInt(2) - 1;
  const int speed = 5 * s + WeatherSpread(4);
  return rating == 0 ? 0 : std::max(speed, 0);
}

std::string_view ChoosePrecipitation(int rating, int temperature) {
  std::string_view p = kNone;
  // Each rating point is worth five in a hundred: rating 4 gives some precipitation or threat in
  // 20 of 100 games. After that eight of ten are light rain.
  if (RandomInt(100) > 5 * rating) return p;
  switch (RandomInt(10)) {
    case 1:
      p = kThreatening;
      break;
    case 2:
      p = RandomInt(10) == 1 ? kHeavyRain : kRain;
      break;
    default:
      p = kLightRain;
  }
  // At 30 degrees or less the draw is always replaced by a snow form, at 35 or more never; at 34
  // it happens one time in five.
  if (temperature < 30 + RandomInt(5)) {
    const int c = RandomInt(10);
    p = c == 1 ? kThreatening : c == 2 ? kSnow : kLightSnow;
  }
  return p;
}

game::WindDirection ChooseWindDirection() {
  constexpr std::array<game::WindDirection, 16> kByDraw = {
      game::WindDirection::OutToLeft,       game::WindDirection::OutToLeftCenter,  game::WindDirection::OutToCenter,
      game::WindDirection::OutToRightCenter, game::WindDirection::OutToRight,      game::WindDirection::InFromLeft,
      game::WindDirection::InFromLeftCenter, game::WindDirection::InFromCenter,    game::WindDirection::InFromRightCenter,
      game::WindDirection::InFromRight,      game::WindDirection::LeftToRight,     game::WindDirection::LeftToRight,
      game::WindDirection::LeftToRight,      game::WindDirection::RightToLeft,     game::WindDirection::RightToLeft,
      game::WindDirection::RightToLeft};
  // The ten winds in or out each hold one of the 16 entries and the two crosswinds three each.
  return kByDraw[RandomInt(16) - 1];
}

// Extreme heat or cold shortens the day of every pitcher who could go long.
void AdjustPitchLimits(int temperature) {
  store::SideFatigueTables& f = store::FatigueTables();
  const bool extreme = temperature <= 45 || temperature >= 90;
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      // A limit of 90 becomes 85 on an extreme day, while one of 70 or less is kept.
      if (extreme && store::IsTeamPlayer(side, slot) && f.PitchLimitToday(side, slot) > 70) {
        f.PitchLimitToday(side, slot) -= 5;
        f.EstimatedPitchCount(side, slot) -= 5;
      }
    }
    // Runs whatever the temperature, so negative limits or estimates from earlier steps are also
    // raised to zero.
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      f.PitchLimitToday(side, slot) = std::max(f.PitchLimitToday(side, slot), 0);
      f.EstimatedPitchCount(side, slot) = std::max(f.EstimatedPitchCount(side, slot), 0);
    }
  }
}

// The second game of a double header follows the first game's weather,
// never warmer.
void FollowFirstGame(game::GameWeather& w) {
  const game::DoubleHeaderFirstGame& first = game::Run().DoubleHeader;
  const store::ScheduleRecord* game = ScheduledGame();
  // Without a stored first game, or for any game but the second of the day, the weather drawn
  // before stands.
  if (!first.Found || game == nullptr || game->GameOfDay != 2) return;
  w.Temperature = first.Temperature;
  if (!w.IndoorGame) {
    if (RandomInt(2) == 1) w.Temperature -= RandomInt(2);
    const int t = w.Temperature;
    // Below 76 it always cools further, and from 90 up only half the time. The cold side loses
    // more: up to 8 degrees when below the inner threshold of 46 to 65, else up to 3.
    if (t < 75 + RandomInt(15)) {
      w.Temperature -= t < 45 + RandomInt(20) ? RandomInt(8) : RandomInt(3);
    } else if (RandomInt(2) == 1) {
      w.Temperature -= RandomInt(3);
    }
  }
  w.WindSpeed = first.WindSpeed;
  w.Wind = WindFromText(game::TrimmedText(first.WindDirection));
  // In one of five outdoor games the wind has shifted in strength since the first game; otherwise
  // it is taken over unchanged.
  if (!w.IndoorGame && RandomInt(5) == 1) w.WindSpeed = DriftedWindSpeed(w.WindSpeed);
  w.WindSpeed = std::max(w.WindSpeed, 0);
  w.Precipitation = game::TrimmedText(first.Precipitation);
}

// The late innings cool the air, more so early and late in the season.
void LateCooling(int& temperature) {
  const int month = game::Game().CurrentMonth;
  // Holds in every month up to March, in two of three draws in April, in one of three in May, and
  // not from June on.
  if (month <= RandomInt(3) + 2) --temperature;
  // October always counts as late and September in half the draws; a second draw then decides
  // whether the degree is lost.
  const bool late = month >= RandomInt(2) + 8;
  if (const bool draw = RandomInt(2) == 1; late && draw) --temperature;
}

void DriftTemperature(game::GameWeather& w) {
  const game::GameState& g = game::Game();
  const int inning = g.Counts.Inning;
  if (g.Records.DayNight == 'D') {
    // The first inning always warms a day game by a degree. The chance shrinks with each inning,
    // to one in twelve in the twelfth, and is gone after that.
    if (inning <= RandomInt(12)) ++w.Temperature;
    if (inning >= RandomInt(3) + 10) {
      --w.Temperature;
      const bool late = RandomInt(5) <= inning;
      if (const bool draw = RandomInt(3) == 1; late && draw) LateCooling(w.Temperature);
    }
  } else if (g.Records.DayNight == 'N') {
    // A night game loses a degree at every update, and from the fifth inning on LateCooling always
    // gets its chance as well.
    --w.Temperature;
    if (inning >= RandomInt(5)) LateCooling(w.Temperature);
  }
}

void TurnWind(game::GameWeather& w) {
  struct Turn {
    game::WindDirection from, first, second;
  };
  using W = game::WindDirection;
  constexpr std::array<Turn, 12> kTurns = {{
      {W::OutToLeft, W::OutToLeftCenter, W::RightToLeft},
      {W::OutToLeftCenter, W::OutToLeft, W::OutToCenter},
      {W::OutToCenter, W::OutToLeft, W::OutToRight},
      {W::OutToRightCenter, W::OutToCenter, W::OutToRight},
      {W::OutToRight, W::OutToCenter, W::LeftToRight},
      {W::InFromLeft, W::InFromLeftCenter, W::LeftToRight},
      {W::InFromLeftCenter, W::InFromLeft, W::InFromCenter},
      {W::InFromCenter, W::InFromLeftCenter, W::InFromRightCenter},
      {W::InFromRightCenter, W::InFromRight, W::InFromCenter},
      {W::InFromRight, W::InFromRightCenter, W::RightToLeft},
      {W::LeftToRight, W::InFromLeft, W::OutToLeftCenter},
      {W::RightToLeft, W::InFromRight, W::OutToRightCenter},
  }};
  const auto turn = std::ranges::find(kTurns, w.Wind, &Turn::from);
  // A wind with no row in the table, such as None or Dome, keeps its direction.
  if (turn == kTurns.end()) return;
  w.Wind = turn->first;
  // Overrides the first choice in half the draws, so both neighbours are equally likely.
  if (RandomInt(2) == 1) w.Wind = turn->second;
}

// Rain or snow after a change of the precipitation: the lighter or the
// heavier form, by the temperature.
bool ColdEnough(int temperature, int spread) { return temperature < 30 + RandomInt(spread); }

// Moves the precipitation one step within its kind or across to another. None and Dome match no
// branch, so a dry game stays dry and a roofed one stays roofed.
void ChangePrecipitation(game::GameWeather& w) {
  const int t = w.Temperature;
  if (Is(kThreatening)) {
    // The integer division rounds down to a multiple of five before the change, so 42 is treated
    // as 40. Below 5 the threat passes; the threshold for rain lies between 71 and 100, so a
    // chance of 100 always brings it.
    w.RainChance = 5 * (w.RainChance / 5 + WeatherSpread(4));
    if (w.RainChance < 5) w.Precipitation = kNone;
    if (w.RainChance >= 70 + RandomInt(30)) {
      w.Precipitation = RandomInt(3) == 1 ? kRain : kLightRain;
      if (ColdEnough(t, 5)) w.Precipitation = RandomInt(3) == 1 ? kSnow : kLightSnow;
    }
  } else if (Is(kRain)) {
    w.Precipitation = RandomInt(2) == 1 ? kHeavyRain : kLightRain;
    const bool turn = RandomInt(3) == 1;
    if (const bool cold = ColdEnough(t, 5); turn && cold) w.Precipitation = RandomInt(5) == 1 ? kSnow : kLightSnow;
    // Comes last so that it overrides both the new strength and a turn to snow: in one of four
    // changes the rain merely threatens, with a new chance of 50 to 95.
    if (RandomInt(4) == 1) {
      w.Precipitation = kThreatening;
      w.RainChance = 5 * (RandomInt(10) + 9);
    }
  } else if (Is(kSnow)) {
    w.Precipitation = kLightSnow;
    const bool turn = RandomInt(3) == 1;
    if (const bool warm = t > 33 + RandomInt(4); turn && warm) w.Precipitation = RandomInt(5) == 1 ? kRain : kLightRain;
    if (RandomInt(4) == 1) {
      w.Precipitation = kThreatening;
      w.RainChance = 5 * (RandomInt(10) + 9);
    }
  } else if (Is(kLightRain)) {
    w.Precipitation = RandomInt(3) == 1 ? kRain : kThreatening;
    const bool turn = RandomInt(3) == 1;
    if (const bool cold = ColdEnough(t, 5); turn && cold) w.Precipitation = RandomInt(5) == 1 ? kSnow : kLightSnow;
    // Asked again because the lines above may have turned the threat into snow. The chance drawn
    // after a light form starts lower, at 25, and also reaches 95.
    if (Is(kThreatening)) w.RainChance = 5 * (RandomInt(15) + 4);
  } else if (Is(kLightSnow)) {
    w.Precipitation = RandomInt(3) == 1 ? kSnow : kThreatening;
    const bool turn = RandomInt(3) == 1;
    if (const bool warm = t > 33 + RandomInt(5); turn && warm) w.Precipitation = RandomInt(5) == 1 ? kRain : kLightRain;
    if (Is(kThreatening)) w.RainChance = 5 * (RandomInt(15) + 4);
  } else if (Is(kHeavyRain)) {
    w.Precipitation = kRain;
  } else if (Is(kHeavySnow)) {
    w.Precipitation = kSnow;
  }
}

// Rain above freezing, snow at or below it; the heavy forms stay.
void MatchTemperature(game::GameWeather& w) {
  // Leaves a band where either form may last: at exactly 34 nothing changes, and from 31 to 33 the
  // draw decides whether rain turns to snow. This keeps the type from flipping with each degree.
  if (w.Temperature > 34) {
    if (Is(kSnow)) w.Precipitation = kRain;
    if (Is(kLightSnow)) w.Precipitation = kLightRain;
  }
  if (w.Temperature <= 30 + RandomInt(3)) {
    if (Is(kRain)) w.Precipitation = kSnow;
    if (Is(kLightRain)) w.Precipitation = kLightSnow;
  }
}

}  // namespace

void SetGameWeather() {
  game::GameState& g = game::Game();
  game::GameWeather& w = g.Weather;
  w.WeatherLevel = 0;
  w.RainChance = 0;
  // A temperature above zero means that the weather is already chosen, and only the level and the
  // rain chance have been reset.
  if (w.Temperature > 0) return;
  w.IndoorGame = false;
  int& park = store::Ballparks().CurrentPark;
  if (park < 1) park = 1;
  const store::ParkRecord& record = store::Parks(park);
  // Must come first: it may mark the game as indoor, and the precipitation drawn below needs the
  // temperature.
  w.Temperature = ChooseTemperature(record, w);
  w.WindSpeed = ChooseWindSpeed(record.WindClass);
  w.Precipitation = ChoosePrecipitation(record.PrecipitationClass, w.Temperature);
  if (record.Roof == kRetractableRoof) {
    // Outside 60 to 95 degrees the retractable roof closes, giving 62 and no wind. In between, the
    // park keeps its own temperature and wind, yet its precipitation still reads Dome.
    if (w.Temperature > 95 || w.Temperature < 60) {
      w.Temperature = 62;
      w.WindSpeed = 0;
    }
    w.Precipitation = kDome;
  }
  w.Wind = w.WindSpeed > 0 ? ChooseWindDirection() : game::WindDirection::None;
  // Applied after all the draws so that it overrides the wind and precipitation chosen for the
  // open air.
  if (w.IndoorGame) {
    w.Precipitation = kDome;
    w.WindSpeed = 0;
    w.Wind = game::WindDirection::Dome;
  }
  // The rest is pregame work; during a game it would shorten the pitchers' limits a second time.
  if (g.GameUnderWay) return;
  AdjustPitchLimits(w.Temperature);
  w.Sky = Is(kNone) ? "Clear" : "Cloudy";
  FollowFirstGame(w);
  // Waits until the first game's weather is copied, since that may be what brings the threat.
  if (Is(kThreatening)) game::DrawRainChance(w);
  game::GetPrecipitationLevel();
}

void UpdateGameWeather() {
  game::GameWeather& w = game::Game().Weather;
  DriftTemperature(w);
  if (const bool drift = RandomInt(3) == 1; w.WindSpeed != 0 && drift) w.WindSpeed = DriftedWindSpeed(w.WindSpeed);
  if (const bool turn = RandomInt(3) == 1; w.WindSpeed > 0 && turn) TurnWind(w);
  if (RandomInt(5) == 1) {
    const int draw = RandomInt(2);
    // One update in five can change the precipitation: a threat then always moves, any other state
    // only half the time.
    if (Is(kThreatening) || draw == 2) ChangePrecipitation(w);
  }
  // Follows both the temperature drift and the precipitation change, as either can leave rain in
  // the cold or snow in the warmth.
  MatchTemperature(w);
  // The sky only clouds over here; it does not turn back to clear when the precipitation ends.
  if (w.Sky == std::string_view("Clear") && !Is(kNone)) w.Sky = "Cloudy";
  game::GetPrecipitationLevel();
}

}  // namespace zephra::engine
