/*
 * Joins shared game, league and park state into one line of text. GameWindowCaption sets the order
 * of the pieces, and the helpers above it each return a fragment with its own leading blanks or
 * commas, so a piece that does not apply simply adds nothing. Side 1 is the visiting club and side
 * 2 the home club throughout. The state is read afresh on each call and nothing is cached; the one
 * write is ParkCaptionName raising a park number below 1, which happens before the park factors
 * are looked up.
 */
#include "gamescreen/drawing/screen_caption.h"

#include <algorithm>
#include <cctype>

#include "game/parts/codes.h"
#include "game/run_flags.h"
#include "game/parts/degree_mark.h"
#include "game/state.h"
#include "gamescreen/screen_services.h"
#include "platform/upper_case.h"
#include "store/eras_parks/park_display_name.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

// A number joined with its leading blank when it is not negative.
std::string Spaced(int value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

// Null when the side's team number is outside 1 to kMaxTeamNumber, so the team table is never
// indexed with an unset side. Callers must test the result.
const store::TeamRecord* SideClub(int side) {
  const int team = store::Sides().SideTeam[side];
  if (team < 1 || team > store::kMaxTeamNumber) return nullptr;
  return &store::Teams(team);
}

std::string City(int side) {
  const store::TeamRecord* club = SideClub(side);
  return club != nullptr ? club->City.Str() : std::string();
}

// 0 stands for no home club. ParkCaptionName passes that 0 on, and EffectSeason starts from it.
int HomeSeason() {
  const store::TeamRecord* home = SideClub(2);
  return home != nullptr ? home->Season : 0;
}

std::string Clubs() {
  const bool playoff = game::Game().PlayoffGame;
  std::string text;
  for (int side = 1; side <= 2; ++side) {
    text += " " + City(side);
    const store::TeamRecord* club = SideClub(side);
    // A record appears only once a game has been won or lost: 3 wins and 2 losses give " (3-2)",
    // while 0 and 0 give no brackets at all.
    if (!playoff && club != nullptr && club->Wins + club->Losses > 0) {
      text += " (" + std::to_string(club->Wins) + "-" + std::to_string(club->Losses) + ")";
    }
    if (side == 1) text += " @ ";
  }
  return text;
}

// "   (Game 1:  Denver 5, Boston 3)": the winner first, the home side when level.
std::string FirstGameResult() {
  const game::DoubleHeaderFirstGame& first = game::Run().DoubleHeader;
  const std::string visitors = City(1) + " " + std::to_string(first.VisitorRuns);
  const std::string home = City(2) + " " + std::to_string(first.HomeRuns);
  return "   (Game 1:  " + (first.VisitorRuns > first.HomeRuns ? visitors + ", " + home : home + ", " + visitors) + ")";
}

std::string Weather() {
  const game::GameWeather& w = game::Game().Weather;
  const std::string direction(game::Text(w.Wind));
  std::string text = "   " + std::to_string(w.Temperature) + game::kDegreeMark;
  // With "DOME" as the wind direction, in whatever case, both sky and wind are left out and only
  // the temperature and any precipitation remain.
  if (platform::UpperCase(direction) != "DOME") {
    // Beside rain or its threat the caption names no sky. The game's sky
    // stays as the game left it: what a window shows never goes into the box.
    const std::string sky(w.Precipitation.View() == "None" ? game::TrimmedText(w.Sky.View()) : "");
    const std::string wind = w.WindSpeed > 0 ? "winds " + std::to_string(w.WindSpeed) + " mph " + direction
                                             : std::string("winds calm");
    text += sky.empty() ? ", " + wind : ", " + sky + ", " + wind;
  }
  const std::string precipitation(game::TrimmedText(w.Precipitation.View()));
  const std::string upper = platform::UpperCase(precipitation);
  if (upper != "NONE" && upper != "DOME") text += ", " + precipitation;
  return text;
}

// The season whose park factors apply: the home team's, or its pitcher's
// when that is exactly one year earlier.
int EffectSeason() {
  int season = HomeSeason();
  const int pitcher = game::Game().Counts.Fielders(2, 1);
  if (pitcher >= 1 && pitcher <= store::kRosterSlots) {
    const int pitcherSeason = store::Sides().SidePlayers(2, pitcher).Season;
    // A home season of 1975 with a 1974 pitcher gives 1974; a 1973 pitcher leaves 1975. The slot
    // is checked before the roster lookup because no pitcher may be set yet.
    if (pitcherSeason == season - 1) season = pitcherSeason;
  }
  return season;
}

std::string ParkEffects() {
  const int season = EffectSeason();
  // Only the table index is clamped. The text prints the season as found, so one before
  // kFirstFactorSeason shows its own year beside the first season's factors.
  const int index = std::clamp(season, store::kFirstFactorSeason, store::kLastFactorSeason);
  const store::ParkRecord& park = store::Parks(std::clamp(store::Ballparks().CurrentPark, 1, store::kParkCount));
  return "          " + std::to_string(season) + " " + park.ParkName.Str() + " Effects: LHB Avg " +
         ParkEffectText(park.HitFactors(index, 1)) + "%  HR " + ParkEffectText(park.HomeRunFactors(index, 1)) +
         "% " + ", RHB Avg " + ParkEffectText(park.HitFactors(index, 2)) + "%  HR " +
         ParkEffectText(park.HomeRunFactors(index, 2)) + "% ";
}

}  // namespace

std::string DateCaption() {
  const game::GameState& g = game::Game();
  std::string text = std::string(ScreenServiceTable().MonthName(g.CurrentMonth)) + Spaced(g.CurrentDay);
  if (g.Records.DayNight == 'D') text += " - Day";
  if (g.Records.DayNight == 'N') text += " - Night";
  return text;
}

std::string ParkCaptionName() {
  store::ParkTables& parks = store::Ballparks();
  // Written back to the shared park tables, so later readers see park 1 too.
  if (parks.CurrentPark < 1) parks.CurrentPark = 1;
  return store::ParkDisplayName(parks.CurrentPark, HomeSeason());
}

std::string ParkEffectText(int factorByte) {
  if (factorByte == 100) return "0";
  return factorByte < 100 ? "-" + std::to_string(100 - factorByte) : "+" + std::to_string(factorByte - 100);
}

std::string GameWindowCaption() {
  const game::GameState& g = game::Game();
  std::string caption;
  if (g.Rules.DoubleHeaderFlag) caption = "Game 1  ";
  // Tested second so that it wins: with both flags set the caption opens with "Game 2", matching
  // the first game's result added further down.
  if (game::Run().DoubleHeader.Found) caption = "Game 2  ";
  caption += Clubs();
  caption += "  " + DateCaption();
  if (g.PlayoffGame) caption += "  PLAYOFF - GAME " + std::to_string(g.PlayoffSeriesGameNumber) + "  ";
  caption += "     " + ParkCaptionName();
  if (game::Run().DoubleHeader.Found) caption += FirstGameResult();
  caption += Weather();
  if (store::League().LeagueRules.ParkEffects != 0) caption += ParkEffects();
  return caption;
}

}  // namespace zephra::gamescreen
