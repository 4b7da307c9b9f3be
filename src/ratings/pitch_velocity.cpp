/*
 * Estimates a pitcher's fastball speed from his real season and stores it for the loaded player or
 * the whole league table. An era base is moved by his statistics, then passes through a chain of
 * caps and steps whose order shapes the result. A listed speed replaces the estimate late in that
 * chain, so the era cap and the age steps still apply to it. PitchVelocity itself changes no
 * record; the two callers write the byte.
 */
#include "ratings/pitch_velocity.h"

#include <algorithm>
#include <array>

#include "ratings/hard_throwers.h"
#include "ratings/ratings.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"
#include "store/basics/numbers.h"
#include "store/state/state.h"

namespace zephra::ratings {

namespace {

constexpr int kSlowest = 75;

struct SeasonStep {
  int From;   // first season of the step
  int Speed;  // base speed, or the cap of the era
};

// Base speed by season; there is no 88 step.
constexpr std::array<SeasonStep, 7> kBaseSpeeds{{
    {0, 84}, {1930, 85}, {1950, 86}, {1960, 87}, {1970, 89}, {1990, 90}, {2000, 91}}};
// Caps of the early eras; none from 1970.
constexpr std::array<SeasonStep, 7> kEraCaps{{
    {0, 90}, {1920, 91}, {1930, 92}, {1940, 93}, {1950, 94}, {1960, 95}, {1970, 100}}};

// Takes the last step that has begun, so the rows must run from the earliest season up. 1985 gives
// base 89 and cap 100.
int StepFor(const std::array<SeasonStep, 7>& steps, int season) {
  int speed = steps.front().Speed;
  for (const SeasonStep& step : steps) {
    if (season >= step.From) speed = step.Speed;
  }
  return speed;
}

double InningsWeight(double innings) {
  constexpr std::array<std::pair<double, double>, 5> kSteps{{{2, 0.1}, {5, 0.3}, {10, 0.5}, {20, 0.7}, {30, 0.9}}};
  for (const auto& [upTo, weight] : kSteps) {
    // The bounds are inclusive: exactly 10 innings weigh 0.5, slightly more weigh 0.7.
    if (innings <= upTo) return weight;
  }
  return 1;
}

// How far his strikeouts, walks and hits allowed move the era base, when
// his league's row has those rates.
double StatisticsAdjustment(const store::PlayerRecord& p, double innings) {
  if (p.League < 1 || p.League > 3 || p.Season < store::kFirstEraSeason || p.Season > 2100) return 0;
  const store::BattingStatLine& l = p.Against(1, 1);
  const store::BattingStatLine& r = p.Against(1, 2);
  if (l.AB + r.AB <= 1) return 0;
  const store::EraRecord& era = store::EraRowClamped(p.League, p.Season);
  // These rates become divisors below.
  if (era.StrikeoutRate <= 0 || era.WalkRate <= 0 || era.HitsRate <= 0) return 0;
  const double atBats = l.AB + r.AB + 1;
  // Era rates are per thousand, and a ratio of 1 means league average. 150 strikeouts over atBats
  // = 600 against a rate of 200 give 1.25, which at full weight adds 2.5 miles per hour.
  const double strikeouts = (l.K + r.K) / atBats / (era.StrikeoutRate / 1000);
  const double walks = (l.BB + r.BB) / atBats / (era.WalkRate / 1000);
  const double hits = (l.H + r.H) / atBats / (era.HitsRate / 1000);
  const double w = InningsWeight(innings);
  return std::clamp(10 * w * (strikeouts - 1) + 5 * w * (walks - 1) + 5 * w * (hits - 1), -10.0, 10.0);
}

int InningsCap(double innings) {
  if (innings < 10) return 94;
  if (innings < 20) return 95;
  if (innings < 30) return 96;
  if (innings < 40) return 97;
  return 100;
}

// Starters throw harder than relievers from the right and softer from the
// left; R is innings per game.
int HandStep(const store::PlayerRecord& p, double r) {
  // Below 1 inning per game a right-hander gains 2, below 1.1 he gains 1; a left-hander loses 2
  // below 0.9 and 1 below 1.
  const char throws = p.Throws.Raw()[0];
  if (throws == 'L') return r < 0.9 ? -2 : r < 1 ? -1 : 0;
  if (throws == 'R') return r < 1 ? 2 : r < 1.1 ? 1 : 0;
  return 0;
}

int SpecialtyStep(int specialty) {
  constexpr int kChange = 101;
  constexpr int kKnuckle = 103;
  if (specialty <= 100) return 0;
  // Any specialty above 100 costs 2, and the two named ones cost 3.
  return -2 - (specialty == kChange ? 1 : 0) - (specialty == kKnuckle ? 1 : 0);
}

int AgeSteps(int speed, int age) {
  for (int past : {29, 31, 33, 35}) {
    // The losses add up: 1 at age 30, 2 at 32, 3 at 34 and 4 from 36 on. A speed of 100 at age 40
    // drops to 96, then to the cap of 95.
    if (age > past) --speed;
  }
  if (age > 39) speed = std::min(speed, 95);
  if (age > 35) speed = std::min(speed, 96);
  return speed;
}

}  // namespace

int PitchVelocity(const store::PlayerRecord& p) {
  const store::PitchingStatLine& real = p.Pitching[1];
  if (real.G == 0) return kSlowest;
  const double innings = real.Outs / 3.0;
  // The added game keeps r a little below the true innings per game: 54 innings in 59 games give
  // 0.9.
  const double r = innings / (real.G + 1);

  int speed = static_cast<int>(
      store::RoundHalfEven(StepFor(kBaseSpeeds, p.Season) + StatisticsAdjustment(p, innings)));
  speed = std::min(speed, InningsCap(innings));
  // Follows the innings cap, so a right-hander capped at 94 can still reach 96 here before the
  // limits on r apply.
  speed += HandStep(p, r) + SpecialtyStep(p.SpecialtyPitch);
  if (r < 1) speed = std::min(speed, 94);
  else if (r < 1.05) speed = std::min(speed, 95);
  if (r > 0.6 && speed < 85) speed = 85;
  // Limits the estimate alone; a listed speed set on the next line may be higher.
  speed = std::min(speed, 98);
  if (const int listed = HardThrowerSpeed(p.LastName.Raw(), p.FirstName.Raw()); listed > 0) speed = listed;
  speed = std::min(speed, StepFor(kEraCaps, p.Season));
  speed = AgeSteps(speed, p.Age);
  return std::clamp(speed, kSlowest, 100);
}

void SetPitchVelocity() {
  const store::Cursors& c = store::Cursor();
  store::PlayerRecord& player = store::Sides().SidePlayers(c.CurrentSide, c.PlayerSlot);
  player.FastballSpeed = static_cast<std::uint8_t>(PitchVelocity(player));
}

void DefaultPitchVelocity() {
  store::LeaguePlayerTables& table = store::PlayerTables();
  const int count = std::min<int>(table.LeaguePlayerCount, static_cast<int>(table.Players.size()));
  // The loop runs on the shared cursor itself, so the caller's PlayerSlot is lost.
  int& slot = store::Cursor().PlayerSlot;
  for (slot = 1; slot <= count; ++slot) {
    store::PlayerRecord& player = table.LeaguePlayers(slot);
    player.FastballSpeed = static_cast<std::uint8_t>(PitchVelocity(player));
  }
}

}  // namespace zephra::ratings
