/*
 * Starts a sinking liner to the outfield and leaves its outcome to a continuation.
 * ResolveOutfieldChance draws the outfielder, then a spot that depends on him, and tells the hit
 * and the fielder coming in. The results and the continuation it leaves in the play state are what
 * the later phase picks up, either at once or when the game gets to it.
 */
#include <array>
#include <string_view>

#include "engine/credits/at_bat_credits.h"
#include "engine/frame/hand_on.h"
#include "engine/hits/hit_context.h"
#include "engine/outs/out_resolvers.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kLeftField = 7;
constexpr int kCenterField = 8;
constexpr int kRightField = 9;

// The outfielder: the pull side's corner man takes most of a band's balls
// turned towards it.
int ChooseOutfielder() {
  const int v = store::RandomInt(100);
  if (v > 45) return kCenterField;
  const int w = store::RandomInt(10);
  const int hand = game::Game().Outcome.BatterHand;
  if (v <= 20) return hand == 1 && w <= 7 ? kRightField : kLeftField;
  return hand == 2 && w <= 7 ? kLeftField : kRightField;
}

// One ball in three goes towards a line or a gap.
int ChooseSpot(int fielder) {
  if (store::RandomInt(3) != 1) return fielder;
  const bool other = store::RandomInt(2) == 1;
  switch (fielder) {
    case kLeftField: return other ? 78 : 70;
    case kCenterField: return other ? 89 : 78;
    default: return other ? 89 : 90;
  }
}

// Repeated entries are weights: "lined" fills 6 of the 20 places. The size must match the draw in
// LinerWord, which turns 1 to 20 into the indexes 0 to 19.
constexpr std::array<std::string_view, 20> kHardLiners = {
    "hard line drive", "it's roped hard", "line shot",  "there's a shot",    "it's ripped",
    "it's lashed",     "it's drilled",    "it's a rifle shot", "it's a bullet", "it's a screamer",
    "hard smash",      "hard liner",      "laced",      "lashed",            "lined",
    "lined",           "lined",           "lined",      "lined",             "lined"};

std::string_view LinerWord() {
  const int k = store::RandomInt(10);
  if (k <= 2) return "lined";
  if (k <= 4) return narration::Phrase(370);
  if (k <= 7) return kHardLiners[static_cast<std::size_t>(store::RandomInt(20) - 1)];
  return narration::Phrase(40);
}

void TellTheBatter(std::string_view location) {
  const game::CurrentPlay& play = game::Game().Play;
  const std::string_view name = play.BatterNameText.View();
  // "he" once the swing line has named the batter; a fielder line's pronoun is not his.
  const std::string_view subject = play.BatterPronounNext ? std::string_view("he") : name;
  const int k = store::RandomInt(10);
  switch (k) {
    case 1: game::AddPlayLine({subject, " hits a liner"}); break;
    case 2: game::AddPlayLine({subject, " lines it"}); break;
    case 3: game::AddPlayLine({"lined by ", name}); break;
    case 4: game::AddPlayLine({"line shot by ", name}); break;
    case 5: game::AddPlayLine({subject, " lines one"}); break;
    default: game::AddPlayLine({subject, " ", narration::Phrase(256)}); break;
  }
  // For a human's batter, one time in five, a fresh draw rewords the line with his first name.
  // This has to come before the location is added, because ReplacePlayLine would otherwise
  // overwrite the location.
  if (game::HumanBats() && store::RandomInt(5) == 1) {
    const std::string_view first = game::BatterFirstName();
    switch (store::RandomInt(10)) {
      case 1: game::ReplacePlayLine({first, " hits a liner"}); break;
      case 2: game::ReplacePlayLine({first, " lines it"}); break;
      case 3: game::ReplacePlayLine({"lined by ", first}); break;
      case 4: game::ReplacePlayLine({first, " hits a line shot"}); break;
      case 5: game::ReplacePlayLine({first, " lines one"}); break;
      default: game::ReplacePlayLine({first, " ", narration::Phrase(256)}); break;
    }
  }
  game::AddPlayLine({location});
}

void TellTheLiner() {
  game::CurrentPlay& play = game::Game().Play;
  const std::string_view liner = LinerWord();
  const std::string_view location = HitLocationText(play.HitLocation);
  const int k = store::RandomInt(10);
  if (k <= 2) {
    TellTheBatter(location);
  } else if (k <= 5) {
    game::AddPlayLine({liner, ".."});
    game::AddPlayLine({location});
  } else if (k <= 7) {
    game::AddPlayLine({liner, " ", location});
    // The fielder can be named here only when the ball went to his own position; a ball to a gap
    // or a line keeps the location text.
    if (play.FielderPosition == play.HitLocation) {
      const std::string_view towards = store::RandomInt(10) == 1 ? " towards " : " to ";
      game::ReplacePlayLine({liner, towards, play.FielderNameText.View()});
      play.PronounNext = 1;
    }
  } else {
    game::AddPlayLine({liner, " ", location});
  }
}

}  // namespace

void ResolveOutfieldChance() {
  game::CurrentPlay& play = game::Game().Play;
  LeaveContinuation(game::ContinuationCode::OutfieldChanceContinue);
  CreditAtBat();
  play.FielderPosition = ChooseOutfielder();
  play.HitLocation = ChooseSpot(play.FielderPosition);
  play.FielderNameText = game::FielderName(play.FielderPosition);
  // Uses the fielder's position and not the drawn spot: for fielder 8 and spot 78 this text is
  // that of 8.
  play.ScratchText = HitLocationText(play.FielderPosition);
  TellTheLiner();
  narration::DescribeFielderComingIn();
  play.ChanceResult = game::ResultCode::OutfieldChance;
  play.Result = game::ResultCode::LineOut;
  game::SetLineCrowd(game::CurrentPlayLine(), game::sound::kHomeCheer, 0.5);
  // The continuation is run here only if it is still the one left at the top of this function;
  // otherwise it stays for later.
  if (ContinuationRunsAtOnce(RunAtOnce::WithoutScreenOrWhileZooming) &&
      play.Continuation == game::ContinuationCode::OutfieldChanceContinue) {
    RunContinuation();
  }
}

}  // namespace zephra::engine
