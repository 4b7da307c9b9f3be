#include "engine/hits/extra_base_lines.h"

#include <algorithm>

#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/park_key.h"
#include "engine/state.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

// The outfielder the ball goes on to after an infielder's try.
int OutfielderBehind(int location) {
  switch (location) {
    case 3:
    case 30:
      return 9;
    case 5:
    case 50:
      return 7;
    case 6:
    case 56:
      return OneIn(2) ? 8 : 7;
    default:
      return 8;
  }
}

// A wall line told only in one park, for a ball off its wall.
struct WallRow {
  std::string_view Key;
  int SeasonAfter;
  int ChanceUpTo;  // RandomInt(10) at most this
  int Field;       // 0 any location, 7 left field, 9 right field
  std::string_view Texts[3];
};

constexpr WallRow kWallRows[] = {
    {"QuarrStone", 1950, 6, 7, {"off the old granite wall in left!", "it caromed off the quarry wall!"}},
    {"HarboPortv", 1930, 9, 0, {"off the seawall fence!", "it banged off the tall fence!", "off the fence and back in!"}},
    {"CedarMilto", 1930, 3, 9, {"off the cedar boards in right!", "it rattles off the planks!"}},
};

bool InField(int field, int location) {
  if (field == 7) return location == 7 || location == 70 || location == 78;
  if (field == 9) return location == 9 || location == 89;
  return true;
}

}  // namespace

void StartExtraBaseHit(std::string_view symbol, HitKind kind) {
  CurrentPlay& play = Game().Play;
  play.ExtraBaseHitFlag = 0;
  play.ExtraBase = ExtraBaseHitPlay{};
  AppendNotation(symbol);
  CreditHit(kind);
}

void CheerHomeHit() {
  if (Game().Counts.BattingSide == 2) SetLineCrowd(CurrentPlayLine(), sound::kHomeCheer, 1);
}

void ExclaimLine() {
  const std::string_view line = PlayLineText(CurrentPlayLine());
  if (line.empty() || line.back() != '!') ExtendPlayLine({"!"});
}

void DescribeCatchMissed() {
  const CurrentPlay& play = Game().Play;
  const int r = store::RandomInt(10);
  if (r <= 2) {
    if (play.PronounNext == 1) {
      AddPlayLine({Phrase(65)});
    } else {
      AddPlayLine({Phrase(67), " ", play.FielderNameText.View()});
    }
  } else if (r <= 4) {
    AddPlayLine({Phrase(38)});
  } else {
    AddPlayLine({Phrase(65)});
  }
}

void SendBallToOutfielderBehind() {
  CurrentPlay& play = Game().Play;
  if (play.CatchPhraseFlag == 1 || (play.HitPhraseFlag == 1 && play.FielderPosition < 7)) {
    play.FielderPosition = OutfielderBehind(play.HitLocation);
  }
}

void TellParkWall() {
  const CurrentPlay& play = Game().Play;
  const FixedLine<10> key = CurrentParkKey();
  const int season = BattingTeamSeason();
  for (const WallRow& row : kWallRows) {
    if (key != row.Key || season <= row.SeasonAfter || store::RandomInt(10) > row.ChanceUpTo ||
        !InField(row.Field, play.HitLocation)) {
      continue;
    }
    const int r = store::RandomInt(10);
    const bool three = !row.Texts[2].empty();
    const int pick = r <= 3 ? 0 : (three && r >= 6) ? 2 : 1;
    ReplacePlayLine({row.Texts[pick]});
    return;
  }
}

void DescribeExtraBaseHit(std::string_view verb, bool located, std::string_view offTheWall) {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  FixedLine<120>& description = g.Scoring.PlayDescription;
  description = play.PlayBatterName.View();
  std::string_view location = HitLocationText(play.HitLocation);
  if (play.ExtraBaseHitFlag == 1) {
    description += offTheWall;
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
