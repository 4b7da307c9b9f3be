/*
 * Tells the home run as play lines, with random draws choosing the words. The home-team call walks
 * a table of sayings and tells the first one that fires, or falls back to the fly ball call, which
 * branches by depth, location and the drama at the wall. Lines are added, extended or replaced in
 * place, and a replacement writes over the latest line, so the order of the steps decides which
 * words survive.
 */
#include "engine/hits/home_run/home_run_calls.h"

#include "engine/hits/hit_context.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/park_key.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// A line told only in one park.
struct ParkLine {
  std::string_view Key;
  std::string_view Text;
};

constexpr ParkLine kDeepToRight = {"HarboPortv", "that one splashed down in Portvale Bay!"};
constexpr ParkLine kDeepHomeCrowd = {"CedarMilto", "the Cedar Hill faithful are on their feet!"};

// The whole key must match, unlike CityIs below, which compares only the start of the name.
bool InPark(const ParkLine& line) { return game::CurrentParkKey() == line.Key; }

// The cue goes on a line not yet written, so this has to run before the first line of the call. It
// does nothing when the visitors bat.
void OvationOnNextLine() {
  const game::CurrentPlay& play = game::Game().Play;
  if (game::Game().Counts.BattingSide == 2) game::SetLineCrowd(play.PlayLineCount + 1, game::sound::kOvation, 1);
}

// Writes over the closing line of the call, so it must be the last step.
void HomeRunForBatter() {
  if (game::OneIn(5) && game::HumanBats()) game::ReplacePlayLine({"Home Run for ", game::BatterName(), "!"});
}

// The catch drama at the wall: off the glove, off the top of the wall.
void DramaAtTheWall() {
  narration::DescribeFielderLeaps();
  if (!game::OneIn(2)) return;
  game::AddPlayLine({narration::Phrase(71)});
  if (game::HumanBats()) game::ExtendPlayLine({"!"});
  // Past this draw comes one call in twenty (1/2 times 1/10). The false catch below takes a tenth
  // of those, one in 200.
  if (!game::OneIn(10)) return;
  if (game::OneIn(10)) {
    game::ReplacePlayLine({"and makes the catch!"});
    narration::DescribeHoldOn();
    game::AddPlayLine({store::RandomInt(10) <= 3 ? "it's off his glove" : "he couldn't bring it back in"});
  } else {
    const bool append = game::OneIn(2);
    const std::string_view text = game::OneIn(500) ? "off his head!" : "off the top of the wall";
    if (append) {
      game::AddPlayLine({text});
    } else {
      game::ReplacePlayLine({text});
    }
    game::AddPlayLine({"and over the fence!"});
  }
  // The caller writes its closing word with a replacement; without a new line here it would wipe
  // out the last line of the drama.
  game::OpenPlayLine();
}

// Tells the whole rest of a LongPlusPlus ball: the fly ball call returns right after it and adds
// no closing word.
void DeepDrive() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (game::OneIn(10) && play.FlyDescribedFlag == 0 && play.WallCatchChance != 1) {
    play.FielderNameText = game::FielderName(play.FielderPosition);
    game::AddPlayLine({play.FielderNameText.View(), " ", narration::Phrase(52)});
  }
  game::AddPlayLine({".."});
  // Right field, right-center and the right-field line, the locations that WallDistance maps to
  // walls 5 and 4.
  const bool toRight = play.HitLocation == 9 || play.HitLocation == 89 || play.HitLocation == 90;
  if (toRight && g.Scoring.HitDistance > 400 && game::OneIn(10) && InPark(kDeepToRight)) game::AddPlayLine({kDeepToRight.Text});
  if (g.Counts.BattingSide == 2 && game::OneIn(5) && InPark(kDeepHomeCrowd)) game::AddPlayLine({kDeepHomeCrowd.Text});
  if (game::OneIn(5)) game::AddPlayLine({game::OneIn(10) ? "way out of here!" : narration::Phrase(53)});
}

// What a home-team call asks beyond its draw.
enum class CallTerms : std::uint8_t { None, Longer410, RiverCity, LakeOldDays, LakeModern, WestOldDays, AshTown, Loaded };

// One saying of the table. Entries left out of Lines are empty and are skipped. A row with
// ReplaceOdds uses only its first two lines and ignores EndsGone.
struct HomeTeamCall {
  int Odds;
  CallTerms Terms;
  std::string_view Lines[4];
  bool EndsGone;     // phrase 44 closes the call
  int ReplaceOdds;   // 1 in this many, the second line is written over the first
};

// Order matters: the first row that fires ends the search, so each row is tried only when those
// above it have failed. A row added here lowers the chance of the rows below it and of the fly
// ball call.
constexpr HomeTeamCall kHomeTeamCalls[] = {
    {100, CallTerms::None, {"crushed", "lifted", "soaring"}, true, 0},
    {200, CallTerms::RiverCity, {"way up!", "way up!", "and into the night sky it goes", "farewell!"}, false, 0},
    {100, CallTerms::None, {"higher", "higher", "higher", "over!"}, false, 0},
    {100, CallTerms::None, {"he squared it up", "and that ball is long gone!"}, false, 0},
    {500, CallTerms::None, {"hold on to your hats", "this one has a ride on it", "headed for the seats", "and it's gone!"},
     false, 0},
    {500, CallTerms::None, {"open the window, here it comes!"}, false, 0},
    {500, CallTerms::None, {"that ball has left the neighborhood!"}, false, 0},
    {500, CallTerms::Longer410, {"somebody in the top row", "just caught a souvenir!"}, false, 0},
    {500, CallTerms::None, {"wave it goodbye", "that's a home run!"}, false, 0},
    {50, CallTerms::LakeOldDays, {"hello, cheap seats!", "ring the harbor bell!"}, false, 2},
    {100, CallTerms::LakeModern, {"Home Run!", "the lake just got a visitor!"}, false, 0},
    {10, CallTerms::WestOldDays, {"there she goes over the wall!"}, false, 0},
    {100, CallTerms::AshTown, {"Ashgrove, stand up and holler!"}, false, 0},
    {50, CallTerms::Loaded, {"four runs on one swing!", "and the bases are empty now!"}, false, 0},
};

struct BattingTeam {
  // A view that owns no text, so use it only while the team record it came from is in place.
  std::string_view City;
  int Number = 0;
  int Season = 0;
};

BattingTeam CurrentBattingTeam() {
  const int side = game::Game().Counts.BattingSide;
  const store::TeamRecord* record = game::SideTeamRecord(side);
  // The empty city makes every term that names a city fail, so only the rows without a city stay
  // open.
  if (record == nullptr) return {};
  return {game::TrimmedText(record->City.Raw()), store::Sides().SideTeam[side], record->Season};
}

// Matches the start of the name, so a longer city name beginning with the key also passes. A name
// shorter than the key, or an empty one, fails.
bool CityIs(const BattingTeam& team, std::string_view key) { return team.City.substr(0, key.size()) == key; }

bool TermsHold(CallTerms terms, const BattingTeam& team) {
  const game::GameState& g = game::Game();
  switch (terms) {
    case CallTerms::None:
      return true;
    case CallTerms::Longer410:
      return g.Scoring.HitDistance > 410;
    case CallTerms::RiverCity:
      return CityIs(team, "Riverbend");
    case CallTerms::LakeOldDays:
      // Both bounds are exclusive: seasons 1937 through 1963. The modern row below covers 1962
      // through 1997, so the two overlap in 1962 and 1963.
      return CityIs(team, "Lakeport") && team.Season > 1936 && team.Season < 1964;
    case CallTerms::LakeModern:
      return g.Scoring.HitDistance > 400 && team.Number > 40 && CityIs(team, "Lakeport") && team.Season > 1961 &&
             team.Season < 1998;
    case CallTerms::WestOldDays:
      return team.Number < 40 && CityIs(team, "Westmar") && team.Season > 1940 && team.Season < 1982;
    case CallTerms::AshTown:
      return team.Number < 40 && CityIs(team, "Ashgrove");
    case CallTerms::Loaded:
      return g.Counts.BaseSituation == game::BaseState::Loaded;
  }
  return false;
}

// The row's draw and terms; the nine-letter city's row also fires one time
// in three in that city.
bool CallFires(const HomeTeamCall& call, const BattingTeam& team) {
  // The city does not gate this row, it only adds a second chance: 1 in 200 anywhere, but about 34
  // in 100 in the city (1/200 plus 199/200 times 1/3).
  if (call.Terms == CallTerms::RiverCity) return game::OneIn(call.Odds) || (game::OneIn(3) && TermsHold(call.Terms, team));
  // The draw comes before the terms, so it is used up even for a team that could never meet them.
  return game::OneIn(call.Odds) && TermsHold(call.Terms, team);
}

void TellCall(const HomeTeamCall& call) {
  narration::DescribeFlyBallStart();
  if (call.ReplaceOdds != 0) {
    game::AddPlayLine({call.Lines[0]});
    // With odds of 2 the listener gets either the first line or the second, never both.
    if (game::OneIn(call.ReplaceOdds)) game::ReplacePlayLine({call.Lines[1]});
    return;
  }
  for (std::string_view line : call.Lines) {
    if (!line.empty()) game::AddPlayLine({line});
  }
  if (call.EndsGone) game::AddPlayLine({narration::Phrase(44)});
}

}  // namespace

void DescribeFlyBallHomeRun() {
  game::CurrentPlay& play = game::Game().Play;
  OvationOnNextLine();
  if (game::OneIn(10)) {
    // Writing LongPlus over the placed depth keeps a line drive out of DeepDrive below and out of
    // the extra distance that ComputeHomeRunDistance later gives a LongPlusPlus ball.
    play.HitDepthDetail = game::BallDepth::LongPlus;
    narration::DescribeLineDriveStart();
  } else {
    narration::DescribeFlyBallStart();
  }
  if (play.HitDepthDetail == game::BallDepth::LongPlusPlus) {
    DeepDrive();
    return;
  }
  play.FielderNameText = game::FielderName(play.FielderPosition);
  // 70 is the left-field line and 90 the right, where a slow "it is .. gone" can keep fair or foul
  // in doubt.
  const bool downTheLine = play.HitLocation == 70 || play.HitLocation == 90;
  if (downTheLine && play.HitDepthDetail == game::BallDepth::LongPlus && store::RandomInt(100) <= 2) {
    game::AddPlayLine({narration::Phrase(43)});
    game::AddPlayLine({"it is"});
    game::AddPlayLine({".."});
    game::AddPlayLine({"gone"});
    return;
  }
  // The same flag makes ComputeHomeRunDistance choose its short value, so the distance agrees with
  // a ball that barely cleared the wall.
  if (play.CatchPhraseFlag == 1) {
    DramaAtTheWall();
  } else {
    // The closing word below is a replacement and needs an open line to land on, or it would erase
    // the end of the flight.
    game::OpenPlayLine();
  }
  if (game::HumanFields()) {
    game::ReplacePlayLine({store::RandomInt(10) <= 2 ? "outta here" : "gone"});
  } else {
    game::ReplacePlayLine({narration::Phrase(44)});
  }
  // Replaces the closing word just written, and HomeRunForBatter may replace this in turn: the
  // last one to write wins.
  if (play.WallCatchChance == 1) game::ReplacePlayLine({"Home Run!"});
  HomeRunForBatter();
}

void DescribeBouncedHomeRun() {
  game::CurrentPlay& play = game::Game().Play;
  narration::DescribeLineDriveStart();
  game::AddPlayLine({narration::Phrase(57)});
  play.FielderNameText = game::FielderName(play.FielderPosition);
  narration::DescribeFielderGoingBack();
  game::AddPlayLine({"it bounced over the fence!"});
  game::AddPlayLine({narration::Phrase(44)});
  // Only the closing phrase can be written over here; the line about the bounce stays.
  HomeRunForBatter();
}

void DescribeHomeTeamCall() {
  OvationOnNextLine();
  const BattingTeam team = CurrentBattingTeam();
  for (const HomeTeamCall& call : kHomeTeamCalls) {
    if (CallFires(call, team)) {
      TellCall(call);
      return;
    }
  }
  // No row fired and no line was told, so the fly ball call sets its ovation on the same line
  // again.
  DescribeFlyBallHomeRun();
}

}  // namespace zephra::engine
