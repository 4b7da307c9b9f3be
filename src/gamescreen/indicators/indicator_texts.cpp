/*
 * Turns plain numbers and words into the grades and short captions of the park's indicators,
 * working from the arguments alone and touching no game state.
 */
#include "gamescreen/indicators/indicator_texts.h"

#include <cmath>
#include <span>

#include "platform/text_helpers.h"

namespace zephra::gamescreen {

namespace {

struct GradeStep {
  int Minimum;
  int Grade;
};

// Steps must run from the highest minimum down, because JumpGrade takes the first one reached: 80
// gives 7 when held and 6 when free.
constexpr GradeStep kHeldGrades[] = {{95, 9}, {85, 8}, {75, 7}, {65, 6}};
constexpr GradeStep kFreeGrades[] = {{71, 6}, {61, 5}, {51, 4}, {41, 3}, {31, 2}};

}  // namespace

int JumpGrade(int basePercent, bool held) {
  // The spans give the two tables, which differ in length, one common type to choose between.
  for (const GradeStep& step : held ? std::span<const GradeStep>(kHeldGrades) : std::span<const GradeStep>(kFreeGrades)) {
    if (basePercent >= step.Minimum) return step.Grade;
  }
  return held ? 5 : 0;
}

std::string WindCaption(int windSpeed, std::string_view direction, std::string_view precipitation) {
  const bool dome = precipitation == "Dome";
  const int wind = dome ? 0 : windSpeed;
  std::string caption;
  if (wind == 0) caption = "Calm";
  // The last three characters of "Out to CF" are " CF"; trimming leaves "CF".
  const std::string last3(platform::Trimmed(direction.size() >= 3 ? direction.substr(direction.size() - 3) : direction));
  if (direction.starts_with("Out")) caption = "Out " + last3;
  if (direction.starts_with("In")) caption = "In " + last3;
  if (direction.starts_with("Left")) caption = "L to R";
  if (direction.starts_with("Right")) caption = "R to L";
  // Repeated because the direction tests overwrite the first "Calm"; the dome test comes last and
  // so wins over both.
  if (wind == 0) caption = "Calm";
  if (dome) caption = "Dome";
  if (wind > 0) caption += "\r" + std::to_string(wind) + " mph";
  return caption;
}

std::string BullpenStatusWord(int status, int warmUps) {
  std::string word = status == 1 ? "Warming" : status == 2 ? "Ready" : "";
  for (int above : {6, 7, 8}) {
    if (warmUps > above) word += '!';
  }
  return word;
}

std::string BullpenRow(std::string_view abbreviation, std::string_view throws, std::string_view shortName,
                       bool showEstimate, int estimate, bool fallbackEstimate, std::string_view status) {
  std::string row = std::string(abbreviation) + " " + std::string(throws) + " " + std::string(shortName.substr(0, 11));
  if (showEstimate) {
    // Rounds to the nearest 5: 47 becomes 45 and 48 becomes 50.
    row += "(" + std::to_string(static_cast<int>(std::lround(estimate / 5.0)) * 5);
    if (fallbackEstimate) row += "-s";
    row += ")";
  }
  return row.substr(0, 23) + " " + std::string(status);
}

}  // namespace zephra::gamescreen
