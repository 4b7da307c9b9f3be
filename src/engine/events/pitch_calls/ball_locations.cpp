/*
 * Supplies the wording for where a ball missed the plate. The plain locations share one draw
 * between a default text, a numbered phrase and a fixed list, while the extreme ones go straight
 * to a phrase. The functions return views and add no lines themselves; DescribeBallVeryHigh alone
 * also changes the play, by setting a flag.
 */
#include "engine/events/pitch_calls/ball_locations.h"

#include <array>

#include "game/helpers/play_people.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// RandomInt counts from 1, so a list of 15 draws 1 to 15 and indexes 0 to 14. The size comes from
// the array's type, so lists of different lengths need no extra argument, but a list must have at
// least one entry.
template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& list) {
  return list[static_cast<std::size_t>(store::RandomInt(static_cast<int>(N)) - 1)];
}

// The default text, then 1 in 2 the phrase, then 1 in 2 an entry of the list.
template <std::size_t N>
std::string_view Location(std::string_view text, int phrase, const std::array<std::string_view, N>& list) {
  // Both draws are made separately and the list has the last word: the default survives 1 time in
  // 4, the phrase 1 in 4 and the list 1 in 2. With 15 entries, each place in the list comes up 1
  // time in 30.
  if (game::OneIn(2)) text = narration::Phrase(phrase);
  if (game::OneIn(2)) text = Pick(list);
  return text;
}

// The size in the type must be changed along with the entries. Too many entries fail to compile,
// but too few leave empty texts at the end that Pick can still draw.
constexpr std::array<std::string_view, 15> kInside = {
    "inside",          "in tight",       "just inside",   "missed inside",   "a bit inside",
    "just a bit inside", "in too close", "way inside",    "in off the plate", "almost hit him",
    "too far inside",  "off the plate inside", "missed in", "missed in tight", "that's inside"};
// An entry listed twice has twice the chance: "too far outside" fills 2 of the 15 places.
constexpr std::array<std::string_view, 15> kOutside = {
    "outside",       "too far outside", "just outside",      "out away",        "out wide",
    "wide of the plate", "way outside", "way off the plate", "a bit outside",   "just a bit outside",
    "too far outside", "off the plate outside", "missed outside", "missed away", "that's outside"};
constexpr std::array<std::string_view, 12> kHigh = {
    "up high",        "up around the shoulders", "just high", "missed high",      "up at eye level",
    "above the zone", "just a bit high",         "too high",  "a bit too high",   "at the shoulders",
    "around the letters", "just above the letters"};
// Some entries mention the dirt without any effect on play; the block is decided separately by the
// caller's draw.
constexpr std::array<std::string_view, 13> kLow = {
    "down low",     "just low",        "below the knees",          "just below the knees", "almost in the dirt",
    "in the dirt",  "bounces one to the plate", "missed low",      "just misses low",      "low, barely",
    "below the zone", "just a bit low", "just off the ground"};
constexpr std::array<std::string_view, 11> kHighInside = {
    "high and tight",         "up and in",         "high and in",          "up and tight",
    "high and just inside",   "at the shoulders and inside", "chin music", "missed high and inside",
    "missed high and tight",  "missed up and in",  "up at eye level and inside"};
constexpr std::array<std::string_view, 10> kLowInside = {
    "missed low and inside", "down and in",        "low and in",             "down and tight",
    "low and just inside",   "below the knees and inside", "missed down and in", "in the dirt and inside",
    "just off the ground and inside", "low and inside, barely"};
constexpr std::array<std::string_view, 11> kHighAway = {
    "high and outside",      "high and away",           "up and outside",         "up and away",
    "at the shoulders and wide", "missed high and outside", "just high and outside", "outside and high",
    "way outside and high",  "high and outside, barely", "missed up and away"};
constexpr std::array<std::string_view, 12> kLowAway = {
    "low and outside",  "low and away",       "down and away",          "missed low and inside",
    "down and outside", "outside and low",    "outside and below the knees", "in the dirt and outside",
    "way outside and low", "just low and inside", "wide of the plate and low", "low and outside the zone"};

}  // namespace

std::string_view DescribeBallInside() { return Location("inside", 74, kInside); }
std::string_view DescribeBallOutside() { return Location("outside", 75, kOutside); }
std::string_view DescribeBallHigh() { return Location("high", 72, kHigh); }
std::string_view DescribeBallLow() { return Location("low", 73, kLow); }
std::string_view DescribeBallHighInside() { return Location("high and inside", 81, kHighInside); }
// The default wording comes from the caller and is kept 1 time in 4, so passing "ball" can leave
// the location untold.
std::string_view DescribeBallLowInside(std::string_view current) { return Location(current, 80, kLowInside); }
std::string_view DescribeBallHighAway() { return Location("high and outside", 79, kHighAway); }
std::string_view DescribeBallLowAway() { return Location("low and outside", 78, kLowAway); }
std::string_view DescribeBallWayInside() { return narration::Phrase(117); }
std::string_view DescribeBallWayOutside() { return narration::Phrase(118); }

std::string_view DescribeBallVeryHigh() {
  // Tells ResolveBall to replace the location with a line about the catcher's grab. The flag is
  // set on each call, even if the caller then drops the text.
  game::Game().Play.HighPitchCatchFlag = 1;
  return narration::Phrase(383);
}

std::string_view DescribeBallInDirt() {
  const int d = store::RandomInt(10);
  // The phrase comes 3 times in 10, "it's in the dirt" 2 in 10 and "in the dirt" 5 in 10.
  if (d <= 3) return narration::Phrase(116);
  return d <= 5 ? "it's in the dirt" : "in the dirt";
}

}  // namespace zephra::engine
