/*
 * Holds the opening, the commentary lines and the description used for extra-base hits.
 * StartExtraBaseHit clears the extra-base values, so it must run before anything that sets them,
 * such as the stand-up flag. The steps in between work on the current play line and on phrase
 * flags in the current play. DescribeExtraBaseHit comes later and reads the location and the
 * off-the-wall flag they leave.
 */
#include "engine/hits/extra_base_lines.h"

#include <algorithm>

#include "engine/frame/scorebook_notation.h"
#include "engine/hits/hit_context.h"
#include "game/helpers/park_key.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The outfielder the ball goes on to after an infielder's try.
int OutfielderBehind(int location) {
  // Locations on the first base side go to right field and those at third to left. The hole at
  // short is split between centre and left, and the rest fall to centre.
  switch (location) {
    case 3:
    case 30:
      return 9;
    case 5:
    case 50:
      return 7;
    case 6:
    case 56:
      return game::OneIn(2) ? 8 : 7;
    default:
      return 8;
  }
}

// A wall line told only in one park, for a ball off its wall.
struct WallRow {
  std::string_view Key;
  // The season must be later than this year: with 1950, a 1950 team is refused and a 1951 team
  // passes.
  int SeasonAfter;
  int ChanceUpTo;  // RandomInt(10) at most this
  int Field;       // 0 any location, 7 left field, 9 right field
  std::string_view Texts[3];
};

// A row with two texts leaves the third empty, and TellParkWall tests for that.
constexpr WallRow kWallRows[] = {
    {"QuarrStone", 1950, 6, 7, {"off the old granite wall in left!", "it caromed off the quarry wall!"}},
    {"HarboPortv", 1930, 9, 0, {"off the seawall fence!", "it banged off the tall fence!", "off the fence and back in!"}},
    {"CedarMilto", 1930, 3, 9, {"off the cedar boards in right!", "it rattles off the planks!"}},
};

bool InField(int field, int location) {
  if (field == 7) return location == 7 || location == 70 || location == 78;
  if (field == 9) return location == 9 || location == 89;
  // Field 0 takes any location.
  return true;
}

}  // namespace

void StartExtraBaseHit(std::string_view symbol, HitKind kind) {
  game::CurrentPlay& play = game::Game().Play;
  play.ExtraBaseHitFlag = 0;
  play.ExtraBase = game::ExtraBaseHitPlay{};
  AppendNotation(symbol);
  CreditHit(kind);
}

void CheerHomeHit() {
  if (game::Game().Counts.BattingSide == 2) game::SetLineCrowd(game::CurrentPlayLine(), game::sound::kHomeCheer, 1);
}

void ExclaimLine() {
  const std::string_view line = game::PlayLineText(game::CurrentPlayLine());
  // The emptiness test comes first because back() on an empty view is undefined. An empty line
  // gets the mark too.
  if (line.empty() || line.back() != '!') game::ExtendPlayLine({"!"});
}

void DescribeCatchMissed() {
  const game::CurrentPlay& play = game::Game().Play;
  const int r = store::RandomInt(10);
  if (r <= 2) {
    if (play.PronounNext == 1) {
      game::AddPlayLine({narration::Phrase(65)});
    } else {
      game::AddPlayLine({narration::Phrase(67), " ", play.FielderNameText.View()});
    }
  } else if (r <= 4) {
    game::AddPlayLine({narration::Phrase(38)});
  } else {
    game::AddPlayLine({narration::Phrase(65)});
  }
}

void SendBallToOutfielderBehind() {
  game::CurrentPlay& play = game::Game().Play;
  // A catch attempt passes the ball on from any fielder, a hit phrase just from an infielder
  // (positions below 7). With location 50 and the third baseman, position 5 becomes 7; the
  // location stays.
  if (play.CatchPhraseFlag == 1 || (play.HitPhraseFlag == 1 && play.FielderPosition < 7)) {
    play.FielderPosition = OutfielderBehind(play.HitLocation);
  }
}

void TellParkWall() {
  const game::CurrentPlay& play = game::Game().Play;
  const game::FixedLine<10> key = game::CurrentParkKey();
  const int season = BattingTeamSeason();
  for (const WallRow& row : kWallRows) {
    // The park and season are tested before the draw, so no random number is used up in a park
    // without a row.
    if (key != row.Key || season <= row.SeasonAfter || store::RandomInt(10) > row.ChanceUpTo ||
        !InField(row.Field, play.HitLocation)) {
      continue;
    }
    const int r = store::RandomInt(10);
    const bool three = !row.Texts[2].empty();
    // With three texts, draws up to 3 take the first, 4 and 5 the second, 6 and above the third.
    // With two, everything above 3 takes the second.
    const int pick = r <= 3 ? 0 : (three && r >= 6) ? 2 : 1;
    // Replaces the current line, so the general wall line has to be the current one when this is
    // called.
    game::ReplacePlayLine({row.Texts[pick]});
    return;
  }
}

void DescribeExtraBaseHit(std::string_view verb, bool located, std::string_view offTheWall) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description = play.PlayBatterName.View();
  std::string_view location = HitLocationText(play.HitLocation);
  if (play.ExtraBaseHitFlag == 1) {
    description += offTheWall;
    // "to left center" loses its first three characters and becomes "in left center", while "down
    // the left field line" is joined unchanged. The min keeps remove_prefix within the text, since
    // going past its end is undefined.
    if (location.substr(0, 2) == "to") {
      description += "in ";
      location.remove_prefix(std::min<std::size_t>(3, location.size()));
    }
  } else {
    description += verb;
    if (!located) location = {};
  }
  description += location;
  g.Records.HitLabelText = description.View();
}

}  // namespace zephra::engine
