/*
 * Supplies the hit code with batter totals, wall distances, location wording and adjustments to
 * the ball's placement. Everything is read from the global game state at the time of the call, so
 * results follow the current batter, park and play. Lookups that find nothing answer with a zero,
 * an empty text or a default line instead of failing. The placement helpers write back into the
 * current play, and later steps read the location, fielder and hang time from there.
 */
#include "engine/hits/hit_context.h"

#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

struct LocationText {
  int Location;
  std::string_view Text;
};

// Infield spots such as 3 or 5 have no entry, so a description at those locations ends after the
// verb.
constexpr LocationText kLocations[] = {
    {7, "to left"},
    {8, "to center"},
    {9, "to right"},
    {30, "down the first base line"},
    {43, "between first and second"},
    {50, "down the third base line"},
    {56, "between short and third"},
    {70, "down the left field line"},
    {78, "to left center"},
    {89, "to right center"},
    {90, "down the right field line"},
};

// Differs from the table above: it adds the infield spots, words 56 the other way round and has no
// entry for 70 or 90.
constexpr LocationText kSingleLocations[] = {
    {1, "up the middle"},  {64, "up the middle"},   {3, "over first"},
    {4, "over second"},    {5, "over third"},       {6, "over short"},
    {7, "to left"},        {8, "to center"},        {9, "to right"},
    {30, "down the first base line"},  {43, "between first and second"}, {50, "down the third base line"},
    {56, "between third and short"},   {78, "to left center"},           {89, "to right center"},
};

// A foul-line location shares the text of its corner field.
constexpr LocationText kOffWallLocations[] = {
    {7, "off the wall in left"},  {70, "off the wall in left"},  {8, "off the wall in center"},
    {9, "off the wall in right"}, {90, "off the wall in right"}, {78, "off the left center field wall"},
    {89, "off the right center field wall"},
};

// Returns a view of a string literal, which stays valid for the whole run.
template <std::size_t N>
std::string_view TextOf(const LocationText (&table)[N], int location) {
  for (const LocationText& entry : table) {
    if (entry.Location == location) return entry.Text;
  }
  return {};
}

const store::ParkRecord* CurrentPark() {
  const int park = store::Ballparks().CurrentPark;
  return store::IsParkNumber(park) ? &store::Parks(park) : nullptr;
}

}  // namespace

store::BattingStatLine BatterLine(int statSet) {
  const game::GameCounts& c = game::Game().Counts;
  store::BattingStatLine sum;
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
  if (batter == nullptr) return sum;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& line = batter->Batting(statSet, hand);
    // Additions are done as int and cast back to the field's width; the 8-bit totals hold up to
    // 255. Just these five fields are summed, so any other field of the result keeps its default.
    sum.AB = static_cast<std::int16_t>(sum.AB + line.AB);
    sum.H = static_cast<std::int16_t>(sum.H + line.H);
    sum.HR = static_cast<std::uint8_t>(sum.HR + line.HR);
    sum.Doubles = static_cast<std::uint8_t>(sum.Doubles + line.Doubles);
    sum.Triples = static_cast<std::uint8_t>(sum.Triples + line.Triples);
  }
  return sum;
}

int RealSeasonHomeRuns() { return BatterLine(1).HR; }
int RealSeasonAtBats() { return BatterLine(1).AB; }

int BattingTeamSeason() {
  const store::TeamRecord* team = game::SideTeamRecord(game::Game().Counts.BattingSide);
  return team != nullptr ? team->Season : 0;
}

int ParkWall(int wall) {
  const store::ParkRecord* park = CurrentPark();
  // Walls count from 1, and a number outside 1 to 5 gives 0 rather than reading past the
  // distances.
  return park != nullptr && wall >= 1 && wall <= 5 ? park->WallDistances[wall] : 0;
}

std::string_view HitLocationText(int location) { return TextOf(kLocations, location); }

std::string_view SingleLocationText(int location) { return TextOf(kSingleLocations, location); }

std::string_view OffWallLocationText(int location) { return TextOf(kOffWallLocations, location); }

game::FixedLine<12> SignedNumberText(int value) {
  game::FixedLine<12> text;
  // Callers rely on this blank and end their own text without one: "safely in" and " 10".
  if (value >= 0) text = " ";
  text += game::NumberText(value).View();
  return text;
}

void PlaceBall(int location, int position) {
  game::CurrentPlay& play = game::Game().Play;
  play.HitLocation = location;
  play.FielderPosition = position;
}

// The tests run as a cascade, each seeing the location the one before left. A right-handed
// batter's ball to centre with a reach of 370, walls of 400 and 375 and a left field wall of 330
// goes from 8 to 78 to 7, and stays there because 370 is not under 330 less the margin. With no
// park the walls are 0, so a reach of zero or more moves nothing.
void KeepShortOfFences(int lineMargin, bool lineOnCoinFlip) {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const int reach = g.Step.HomeRunDistance;
  if (play.HitLocation == 8 && reach < ParkWall(3)) {
    const bool left = g.Outcome.BatterHand == 1;
    const int corner = left ? 9 : 7;
    // The fielder is kept here; he changes when the ball goes on to a corner.
    PlaceBall(left ? 89 : 78, play.FielderPosition);
    if (reach < ParkWall(left ? 4 : 2)) PlaceBall(corner, corner);
  }
  if (play.HitLocation == 78 && reach < ParkWall(2)) PlaceBall(7, 7);
  if (play.HitLocation == 89 && reach < ParkWall(4)) PlaceBall(9, 9);
  // The coin is flipped after the distance test passes, so a ball that carries far enough uses no
  // draw.
  if (play.HitLocation == 7 && reach < ParkWall(1) - lineMargin && (!lineOnCoinFlip || game::OneIn(2))) PlaceBall(70, 7);
  if (play.HitLocation == 9 && reach < ParkWall(5) - lineMargin && (!lineOnCoinFlip || game::OneIn(2))) PlaceBall(90, 9);
}

void ShortenHangTime() {
  game::CurrentPlay& play = game::Game().Play;
  if (play.FielderPosition <= 0 || game::FieldingValue(play.FielderPosition) > store::RandomInt(9)) return;
  // Rounds halves to the even number: 5 times 0.5 is 2.5 and becomes 2. The product replaces the
  // old time, so a second call would scale the scaled value again.
  play.BallHangTime = static_cast<int>(store::RoundHalfEven(play.BallHangTime * store::NextRandom()));
}

bool BatterHasCycle() {
  const store::BattingStatLine game = BatterLine(3);
  // The last test asks for a single: one double, one triple and one home run need at least 4 hits,
  // as 3 are used up by the others. Stat set 3 must already hold the current hit.
  return game.Doubles >= 1 && game.Triples >= 1 && game.HR >= 1 && game.H > game.Doubles + game.Triples + game.HR;
}

void NoteCycle(std::string_view name) {
  if (!BatterHasCycle()) return;
  game::AddPlayLine({name, " has just hit for the cycle!"});
  game::Game().Records.HighlightWorthy = true;
}

void NoteCycle() { NoteCycle(game::BatterName()); }

}  // namespace zephra::engine
