/*
 * Tells a rare comic stop in play as a series of lines picked by nested random draws.
 * CheckFieldInterruption decides whether it happens at all, and DescribeFieldInterruption picks
 * one of three stories, whose helper adds its lines in order. The code here sets only play lines
 * and the highlight flag; it moves no runner and tires no pitcher.
 */
#include "engine/events/delays/field_interruption.h"

#include <array>
#include <string_view>

#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

// The fan who runs out to kiss somebody on the field.
constexpr std::string_view kKissingFan = "Dolly Daydream";

std::string_view CityOf(int side) {
  // A side without a valid team number gives an empty city, and the line is told with nothing in
  // its place.
  const int team = store::Sides().SideTeam[side];
  return store::IsTeamNumber(team) ? game::TrimmedText(store::Teams(team).City.Raw()) : std::string_view();
}

void Animal() {
  constexpr std::array<std::string_view, 6> kAnimals = {"big frog", "snake", "rabbit", "dog", "cat", "mouse"};
  const int e = RandomInt(100);
  // Draws 1..6 of 100 pick one animal each from the table, so the other 94 give the squirrel.
  const std::string_view animal = e <= 6 ? kAnimals[static_cast<std::size_t>(e - 1)] : "squirrel";
  game::AddPlayLine({"there's a ", animal, " on the field!"});
  game::AddPlayLine({game::FielderName(RandomInt(9)), " has it cornered"});
  game::AddPlayLine({"he'll let security take care of it from here"});
}

void KissingFan() {
  game::AddPlayLine({"here comes ", kKissingFan, "!"});
  const int e = RandomInt(10);
  if (e == 1) {
    game::AddPlayLine({"she's planting one on the 1B ump"});
  } else if (e == 2) {
    game::AddPlayLine({"she's planting one on the 3B ump"});
  } else {
    // Positions 1..6 leave out the outfielders; eight draws in ten end here.
    game::AddPlayLine({"she's planting a kiss on ", game::FielderName(RandomInt(6))});
  }
  game::AddPlayLine({"..and now she's gone"});
}

void IntruderHeads() {
  struct Heading {
    int Position;
    std::string_view Where;
  };
  constexpr std::array<Heading, 5> kHeadings = {
      {{3, " at 1st"}, {5, " at 3rd"}, {7, " in left"}, {9, " in right"}, {1, " on the mound"}}};
  const int d = RandomInt(10);
  // Draws 1..5 are the table index plus one, so a 4 gives position 9 in right. This bound must
  // follow the table's size, and the draws after it shift too if a row is added.
  if (d <= 5) {
    const Heading& h = kHeadings[static_cast<std::size_t>(d - 1)];
    game::AddPlayLine({"he's heading for ", game::FielderName(h.Position), h.Where});
  } else if (d == 6) {
    game::AddPlayLine({"he's sprinting down line LF line"});
  } else if (d == 7) {
    game::AddPlayLine({"he's sprinting down line RF line"});
  } else {
    game::AddPlayLine({"he's sprinting through the outfield"});
  }
}

void Intruder() {
  // Side 2 is the home side, whose city names the fan and the hotel; the tackle goes to the side
  // in the field, which may be either one.
  const std::string_view home = CityOf(2);
  game::AddPlayLine({RandomInt(10) == 1 ? "wait a minute" : "we'll have a slight delay here"});
  switch (RandomInt(10)) {
    case 1:
      game::AddPlayLine({"there's a moron on the field"});
      break;
    case 2:
      game::AddPlayLine({"there's an idiot on the field"});
      break;
    case 3:
      game::AddPlayLine({"there's a ", home, " fan on the field"});
      break;
    case 4:
      game::AddPlayLine({"there's a fan on the field"});
      break;
    // Draws 5..10 land here, six in ten.
    default:
      game::AddPlayLine({"there's a drunk on the field"});
  }
  if (RandomInt(3) == 1) IntruderHeads();
  const std::string_view fielders = CityOf(game::Game().Counts.FieldingSide);
  switch (RandomInt(10)) {
    case 1:
      game::AddPlayLine({"the ", fielders, " players have tackled him"});
      break;
    case 2:
      game::AddPlayLine({"the ", fielders, " team has him on the ground"});
      break;
    default:
      game::AddPlayLine({"they've got him"});
  }
  if (RandomInt(10) == 1) {
    game::AddPlayLine({"he'll get a free stay at a ", home, " hotel"});
  } else {
    game::AddPlayLine({"and will take him downtown!"});
  }
}

}  // namespace

void DescribeFieldInterruption() {
  // Draws 1 and 2 give the two rare stories, so 98 interruptions in 100 are an intruder.
  const int d = RandomInt(100);
  if (d == 1) {
    Animal();
  } else if (d == 2) {
    KissingFan();
  } else {
    Intruder();
  }
}

void CheckFieldInterruption() {
  game::GameState& g = game::Game();
  // The tests run left to right, so no random number is drawn while a continuation is set. Both
  // draws must then succeed, 1 in 10000 times 1 in 5000, or about once in 50 million such plays.
  if (g.Play.Continuation != game::ContinuationCode::None || !game::OneIn(10000) || !game::OneIn(5000)) return;
  DescribeFieldInterruption();
  g.Records.HighlightWorthy = true;
}

}  // namespace zephra::engine
