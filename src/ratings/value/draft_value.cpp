/*
 * Limits a player's potential by age and mixes it with his present worth into the prospect value.
 * CapPotentialByAge changes the record and has to run before ProspectValue, which reads the capped
 * count. The salary passed in is the final one.
 */
#include "ratings/value/draft_value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "store/setup/edition.h"

namespace zephra::ratings {

namespace {

constexpr int kLastProspectAge = 32;

}  // namespace

void CapPotentialByAge(store::PlayerRecord& player) {
  // (older than this age, at most this count), oldest first.
  constexpr std::array<std::pair<int, int>, 6> kCaps{{{32, 0}, {31, 2}, {30, 4}, {29, 6}, {28, 8}, {27, 10}}};
  int cap = 20;
  // The first match wins, so the oldest age must stay first: at 33 the cap is 0, at 30 it is 6,
  // and up to 27 it stays 20.
  for (const auto& [age, most] : kCaps) {
    if (player.Age > age) {
      cap = most;
      break;
    }
  }
  player.Potential = static_cast<std::uint8_t>(std::min<int>(player.Potential, cap));
}

double ProspectValue(const store::PlayerRecord& player, int salary, bool isPitcher) {
  const int age = player.Age;
  if (age < 15 || age > kLastProspectAge) return 0;
  // The ages 18..26 still ahead of him, his own included.
  const int youth = std::max(0, 26 - std::max(age, 18) + 1);
  // At age 20 youth is 7 and years 20, so a salary of 1000 gives 400 + 350 = 750. From age 27
  // youth is 0 and the salary no longer counts.
  const double years = 33 - age + youth;
  const double present = years * years + salary * 0.05 * youth;

  // His age is first carried forward to the year before the edition: 25 years old two seasons
  // earlier counts as 27, leaving 5 years.
  const int yearsLeft = kLastProspectAge - (age + (store::EditionYear - 1 - player.Season));
  const int pace = std::max(2, age - 23);
  double growth = 0;
  // Growth needs at least as many years left as seasons have passed since his own; otherwise only
  // the potential count itself is raised to the power below.
  if (player.Season + yearsLeft >= store::EditionYear - 1 && yearsLeft > 0) {
    double ratio = std::min(1.5, static_cast<double>(player.Potential) / pace);
    if (pace <= 5) ratio = std::min(ratio, 1.2);
    growth = ratio * yearsLeft;
  }
  double potential = std::pow(growth + player.Potential, 2.7);

  const double innings = player.Pitching[1].Outs / 3.0;
  const int battingChances = player.SeasonBatting.AB + player.SeasonBatting.BB;
  if (isPitcher && player.Pitching[1].Sv < 10 && innings < 100) {
    potential = std::min(potential, innings);
  } else if (battingChances < 100) {
    potential = std::min<double>(potential, battingChances);
  }
  return std::min(2500.0, 0.5 * present + 0.5 * potential);
}

}  // namespace zephra::ratings
