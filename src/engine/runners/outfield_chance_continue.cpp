/*
 * Settles a liner that an outfielder may dive for. ContinueOutfieldChance works out the chance of
 * a catch, puts the question to the defence or the computer, and turns the answer into a result.
 * Staying up always gives a hit, mostly a single; a dive may catch the ball or let it through for
 * more bases. A LineOut goes on to the catch code and any hit to the hit code, and the result is
 * recorded after that.
 */
#include <algorithm>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/hit_context.h"
#include "engine/outs/line_pop/line_out_steps.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/outfield_chance_steps.h"
#include "engine/runners/runner_advance.h"
#include "engine/runners/single_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/play_commentary.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

bool ComputerDives() {
  const game::GameCounts& c = game::Game().Counts;
  const int chance = game::Game().Play.Advance.OutChance;
  bool dives = chance > 40 + RandomInt(20);
  // A late lead asks for a better chance. In a game of nine innings a 65 brings a dive in the 5th,
  // but in the 7th with a lead of three a draw of 6 makes the limit 66 and calls it off.
  if (c.Inning >= c.ScheduledInnings - 2 && FieldingLead() > RandomInt(2) && chance < 60 + RandomInt(10)) dives = false;
  return dives;
}

int BatterSeasonTriples() {
  const store::PlayerRecord& batter = game::Batter();
  return batter.Batting(1, 1).Triples + batter.Batting(1, 2).Triples;
}

int BatterSeasonAtBats() {
  const store::PlayerRecord& batter = game::Batter();
  return batter.Batting(1, 1).AB + batter.Batting(1, 2).AB;
}

game::ResultCode HitWithoutDive() {
  const game::CurrentPlay& play = game::Game().Play;
  game::ResultCode result = game::ResultCode::Single;
  // A ball straight at the fielder is always a single. The rare longer hits below are tested in
  // rising order, so the last one to pass stands.
  if (play.FielderPosition == play.HitLocation) return result;
  if (RandomInt(50) == 1) result = game::ResultCode::Double;
  if (RandomInt(100) == 1 && game::BatterSpeed() >= 6 + RandomInt(4)) result = game::ResultCode::Triple;
  if (RandomInt(1000) == 1 && game::BatterSpeed() >= 6 + RandomInt(4)) result = game::ResultCode::HomeRun;
  return result;
}

game::ResultCode AfterDive() {
  game::CurrentPlay& play = game::Game().Play;
  narration::DescribeFielderDives();
  ShowPhaseLines();
  if (RandomInt(100) < play.Advance.OutChance) return game::ResultCode::LineOut;
  game::ResultCode result = game::ResultCode::Single;
  if (RandomInt(2) == 1) result = game::ResultCode::Double;
  const double r = store::NextRandom();
  if (RandomInt(3) == 1 && game::BatterSpeed() >= 3 + RandomInt(7) &&
      BatterSeasonTriples() / (BatterSeasonAtBats() + 0.1) > 0.015 * r) {
    result = game::ResultCode::Triple;
  }
  if (RandomInt(50) == 1 && game::BatterSpeed() >= 6 + RandomInt(4)) result = game::ResultCode::HomeRun;
  return result;
}

}  // namespace

std::string_view LinerPlace(int location) { return HitLocationText(location); }

// Locations 70 and 90 get empty words here, so a caller must cope with a missing place; LinerPlace
// still passes them on.
std::string_view LinerDescriptionPlace(int location) {
  return location == 70 || location == 90 ? std::string_view() : LinerPlace(location);
}

int OutfieldDiveChance() {
  const store::PlayerRecord* fielder = game::FielderAt(game::Game().Play.FielderPosition);
  const int range = fielder != nullptr ? fielder->Range[game::Game().Play.FielderPosition] : 0;
  // A range of 6 is neutral: a 9 with a draw of 0.4 adds 0.4 * 5 * 3 = 6 and gives 56. With no
  // fielder the range is 0, which can take off as much as 30.
  int c = 50 + static_cast<int>(store::RoundHalfEven(store::NextRandom() * 5 * (range - 6)));
  const int v = RandomInt(10);
  const int n = v == 1 ? 30 : v <= 6 ? 20 : 10;
  c += RandomInt(n) - RandomInt(n);
  c = std::clamp(c, 10, 90);
  // The last swing follows the clamp, so 90 can still end at 95.
  return c + RandomInt(6) - RandomInt(6);
}

void ContinueOutfieldChance() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::RunnerAdvancePlay& a = play.Advance;
  StartAdvancePhase(game::ContinuationCode::OutfieldChanceContinue);
  play.FielderNameText = game::FielderName(play.FielderPosition);
  g.Records.HitLabelText = play.BatterNameText.View();
  g.Records.HitLabelText += " lined to ";
  g.Records.HitLabelText += LinerPlace(play.HitLocation);
  // Stored before the question is asked, because ComputerDives and AfterDive both read it from the
  // play.
  a.OutChance = OutfieldDiveChance();
  // The question shows the out chance; the frame words a defence's chance
  // as the runner's chance taken from 100.
  const RunnerQuestion question{Asking::Defence, play.FielderNameText.View(), "", " dive?", 100 - a.OutChance, 0};
  const bool dives = DecideRunnerQuestion(question, false, &ComputerDives);
  play.Result = dives ? AfterDive() : HitWithoutDive();
  if (play.Result == game::ResultCode::LineOut) {
    PlayOutfieldChanceCatch();
  } else {
    PlayOutfieldChanceHit(dives);
  }
  narration::RecordChangedBatterResult();
}

}  // namespace zephra::engine
