#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/credit_hit.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/hit_resolvers.h"
#include "engine/hits/odd/odd_plays.h"
#include "engine/hits/single_descriptions.h"
#include "engine/outcome/batted_ball_placement.h"
#include "engine/outs/throws/throw_phrases.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/animation_marks.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kPitcher = 1;
constexpr int kCatcher = 2;
constexpr int kFirstBaseman = 3;
constexpr int kSecondBaseman = 4;
constexpr int kThirdBaseman = 5;
constexpr int kShortstop = 6;
constexpr int kLeftFielder = 7;

// The last draw of 100 of each outcome at second, third and home.
struct ThrowOdds {
  int Base;
  int SafeUpTo;
  int OutUpTo;
};
constexpr ThrowOdds kThrowOdds[] = {{2, 50, 92}, {3, 55, 97}, {4, 45, 100}};

// The play names the fielders and the batter by their short names.
std::string_view ShortName(const store::PlayerRecord* player) {
  return player != nullptr ? game::TrimmedText(player->ShortName.Raw()) : std::string_view();
}
std::string_view FielderShortName(int position) { return ShortName(game::FielderAt(position)); }

// More than ten games at a position in his real season without an error.
bool SureHandedAt(const store::PlayerRecord* player, int position) {
  if (player == nullptr) return false;
  const store::FieldingStatLine& line = player->Fielding(position, 1);
  return line.G > 10 && line.E == 0;
}

// How the play began: the fielder who misplayed the ball and whether it
// was a single (else a ground ball thrown past first).
struct Misplay {
  bool Single = false;
  int Fielder = 0;
};

bool SingleAccepted() {
  const int a = store::RandomInt(2);
  const int b = store::RandomInt(10);
  const game::CurrentPlay& play = game::Game().Play;
  if (!(game::FieldingValue(play.FielderPosition) < b || a == 1)) return false;
  constexpr int kThrough[] = {7, 8, 9, 43, 56, 64, 78, 89};
  constexpr int kInfield[] = {1, 3, 4, 5, 6};
  if (game::OneOf(play.HitLocation, kThrough)) return true;
  return game::OneOf(play.HitLocation, kInfield) && game::OneIn(30);
}

int OutfielderFielding(int location) {
  switch (location) {
    case 5:
    case 6:
    case 56:
      return kLeftFielder;
    case 7:
    case 8:
    case 9:
      return location;
    case 78:
      return game::OneIn(2) ? 8 : kLeftFielder;
    case 1:
    case 64:
      return 8;
    case 89:
      return game::OneIn(2) ? 9 : 8;
    default:
      return 9;
  }
}

// A line-drive single; returns whether the outfielder misplays it.
bool StartSingle() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  AppendNotation("S ");
  CreditHit(HitKind::Single);
  PutBatterOn(1);
  play.BattedBallType = game::BattedBall::Liner;
  PlaceUntil(game::ResultCode::LineOut, SingleAccepted, 8, 8);
  play.Result = game::ResultCode::Single;
  DescribeLineDriveSingle();
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " lined a single ";
  g.Scoring.PlayDescription += SingleLocationText(play.HitLocation);
  play.FielderPosition = OutfielderFielding(play.HitLocation);
  return !SureHandedAt(game::FielderAt(play.FielderPosition), play.FielderPosition);
}

std::string_view FielderPlace(int position) {
  switch (position) {
    case kPitcher:
      return "the pitcher";
    case kSecondBaseman:
      return "second";
    case kThirdBaseman:
      return "third";
    default:
      return "short";
  }
}

// A ground ball to an infielder who throws it past first: the batter is on
// first, his run charged to no pitcher.
void StartGroundBall() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  play.HitDepth = game::BallDepth::Medium;
  int last = 0;
  do {
    play.FielderPosition = 3 + store::RandomInt(3);
    if (game::OneIn(10)) play.FielderPosition = kPitcher;
    last = store::RandomInt(10);
  } while (SureHandedAt(game::FielderAt(play.FielderPosition), play.FielderPosition) && last <= 9);
  play.HitLocation = play.FielderPosition;
  CreditAtBat();
  narration::DescribeGrounderStart();
  narration::DescribeFieldsBall();
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[1] = 0;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerMisplayBases[1] = 0;
  DescribeThrowToFirst();
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " grounded to ";
  g.Scoring.PlayDescription += FielderPlace(play.FielderPosition);
}

// The outfielder who chases a single that got past him, unless the first
// one is sure-handed at the new position too.
void ChaseSingle() {
  game::CurrentPlay& play = game::Game().Play;
  int chaser = play.FielderPosition;
  switch (play.HitLocation) {
    case 7:
    case 78:
      chaser = 6 + store::RandomInt(2);
      break;
    case 8:
      chaser = 6 + store::RandomInt(3);
      break;
    case 9:
    case 89:
      chaser = 7 + store::RandomInt(2);
      break;
    default:
      break;
  }
  if (!SureHandedAt(game::FielderAt(play.FielderPosition), chaser)) play.FielderPosition = chaser;
}

void NameFielder(int position) {
  game::CurrentPlay& play = game::Game().Play;
  play.FielderPosition = position;
  play.FielderNameText = FielderShortName(position);
}

// The retriever picks the ball up and throws to `spot`; the receiver's
// target goes on the line before the throw.
void RetrieveAndThrow(std::string_view toBase, int spot, int receiver) {
  const game::CurrentPlay& play = game::Game().Play;
  if (store::RandomInt(10) <= 2) {
    game::AddPlayLine({"picked up by ", play.FielderNameText.View()});
  } else {
    game::AddPlayLine({play.FielderNameText.View(), " retrieved it"});
  }
  game::SetThrowTarget(game::CurrentPlayLine(), receiver, spot);
  game::AddPlayLine({toBase});
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kThrowToFirst + spot - 1);
  game::SetBallEnd(game::CurrentPlayLine(), spot);
}

void Note(std::string_view first, int digit, std::string_view rest) {
  const char d[] = {static_cast<char>('0' + digit), '\0'};
  game::FixedLine<12> fragment = first;
  fragment += d;
  fragment += rest;
  AppendNotation(fragment.View());
}

// One error for each misplay, charged to the fielder who made it and noted.
void ChargeError(const Misplay& m, int position, bool first) {
  CreditError(position);
  Note(first && !m.Single ? "E" : "/E", position, " ");
}

// The batter takes bases on the misplays, each counted against the
// earned run; his run may end the game.
void TakeBasesOnErrors(int bases) {
  game::GameCounts& c = game::Game().Counts;
  c.RunnerMisplayBases[1] += bases;
  if (bases == 3) {
    if (!ScoreRunnerFrom(1)) KeepRunnerBeyondHome();
    return;
  }
  for (int base = 1; base <= bases; ++base) AdvanceRunnerFrom(base);
}

void BatterOut(std::string_view note, int putout, std::string_view cellLead) {
  game::GameState& g = game::Game();
  const int thrower = g.Play.FielderPosition;
  g.Scoring.PlayDescription += note;
  CallOut("out!");
  RecordOutOnBase(1, putout, thrower);
  Note(cellLead, thrower, putout == kCatcher ? "2 " : putout == kThirdBaseman ? "5 " : "4 ");
}

void ThrowHome(const Misplay& m) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  ChargeError(m, play.FielderPosition, false);
  game::AddPlayLine({narration::Phrase(173)});
  game::AddPlayLine({"and it got away from ", FielderShortName(kThirdBaseman)});
  game::AddPlayLine({play.RunnerNameText.View(), " is going for home!"});
  play.PlayFielderPosition = play.FielderPosition;
  NameFielder(game::OneIn(5) ? kLeftFielder : kThirdBaseman);
  RetrieveAndThrow("throws home", 4, kCatcher);
  if (WackyThrowResult(4, store::RandomInt(100)) == WackyThrow::Safe) {
    CallSafe();
    AppendNotation(",BH ");
    g.Scoring.PlayDescription += " on error";
    TakeBasesOnErrors(3);
    return;
  }
  BatterOut(", out at home", kCatcher, "/");
}

int SingleRetrieverAtSecond() {
  const int r = store::RandomInt(10);
  return r <= 3 ? kFirstBaseman : r <= 5 ? kPitcher : r <= 7 ? kCatcher : kShortstop;
}

void ThrowToThird(const Misplay& m) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  ChargeError(m, m.Fielder, true);
  ChargeError(m, play.FielderPosition, false);
  game::AddPlayLine({narration::Phrase(173)});
  game::AddPlayLine({"and it got away from ", FielderShortName(kSecondBaseman)});
  game::AddPlayLine({play.RunnerNameText.View(), " is going for 3rd!"});
  play.PlayFielderPosition = play.FielderPosition;
  if (m.Single) {
    NameFielder(SingleRetrieverAtSecond());
  } else {
    NameFielder(game::OneIn(5) ? kLeftFielder : kShortstop);
  }
  RetrieveAndThrow("throws to 3rd", 3, kThirdBaseman);
  const WackyThrow result = WackyThrowResult(3, store::RandomInt(100));
  if (result == WackyThrow::Safe) {
    CallSafe();
    AppendNotation(",B3 ");
    TakeBasesOnErrors(2);
  } else if (result == WackyThrow::Out) {
    BatterOut(", out at 3rd", kThirdBaseman, "/");
  } else {
    ThrowHome(m);
  }
}

void ThrowToSecond(const Misplay& m) {
  game::GameState& g = game::Game();
  RetrieveAndThrow("throws to 2nd", 2, kShortstop);
  const WackyThrow result = WackyThrowResult(2, store::RandomInt(100));
  if (result == WackyThrow::Safe) {
    g.Scoring.PlayDescription += ", to 2nd on error";
    CallSafe();
    ChargeError(m, m.Fielder, true);
    AppendNotation(",B2 ");
    TakeBasesOnErrors(1);
  } else if (result == WackyThrow::Out) {
    BatterOut(", out at 2nd", kSecondBaseman, m.Single ? "/" : " G");
  } else {
    ThrowToThird(m);
  }
}

// The ball gets past the fielder and the batter runs for second; each
// throw after him may be in time, late or thrown away again.
void RunAfterMisplay(Misplay m) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.FielderNameText = FielderShortName(play.FielderPosition);
  if (m.Single) {
    game::AddPlayLine({"and it got past ", play.FielderNameText.View(), "!"});
  } else {
    game::AddPlayLine({narration::Phrase(173)});
    game::AddPlayLine({"and it got past ", FielderShortName(kFirstBaseman)});
  }
  play.PlayFielderPosition = play.FielderPosition;
  if (m.Single) ChaseSingle();
  game::MarkStandardPlay(game::CurrentPlayLine());
  game::SetBallEnd(game::CurrentPlayLine(), 1);
  play.RunnerNameText = ShortName(game::PlayerAt(g.Counts.BattingSide, g.Counts.CurrentBatter));
  game::AddPlayLine({play.RunnerNameText.View(), " is going for 2nd"});
  game::SetBallEnd(game::CurrentPlayLine(), 2);
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kStandard);
  play.PlayFielderPosition = play.FielderPosition;
  NameFielder(play.FielderPosition);
  if (!m.Single) {
    const bool catcher = game::OneIn(3);
    play.FielderPosition = catcher ? kCatcher : kFirstBaseman;
    play.FielderNameText = game::FielderName(play.FielderPosition);
  }
  ThrowToSecond(m);
}

}  // namespace

WackyThrow WackyThrowResult(int base, int draw) {
  for (const ThrowOdds& odds : kThrowOdds) {
    if (odds.Base != base) continue;
    if (draw <= odds.SafeUpTo) return WackyThrow::Safe;
    return draw <= odds.OutUpTo ? WackyThrow::Out : WackyThrow::Away;
  }
  return WackyThrow::Out;
}

// A single or a ground ball with the bases empty that turns into a chase
// around the bases; at most one out.
void ResolveWackyPlay() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (play.PlayBatterName.Size() < 2) play.PlayBatterName = play.BatterNameText.View();
  play.ChanceResult = play.Result;
  play.Result = game::ResultCode::GroundBall;
  if (store::RandomInt(100) <= 26) play.Result = game::ResultCode::Single;
  if (g.Outcome.Chances.HitChance < store::RandomInt(150)) play.Result = game::ResultCode::GroundBall;
  Misplay m;
  m.Single = play.Result == game::ResultCode::Single;
  bool misplayed = true;
  if (m.Single) {
    misplayed = StartSingle();
  } else {
    StartGroundBall();
  }
  m.Fielder = play.FielderPosition;
  // The chase after the ball moves the play's fielder: the animation of the
  // ball in play keeps the first.
  game::AnimationMarks& marks = game::PlayAnimationMarks();
  marks.WackyFielderPosition = play.FielderPosition;
  marks.WackyHitLocation = play.HitLocation;
  if (misplayed) RunAfterMisplay(m);
  SettleBases();
}

}  // namespace zephra::engine
