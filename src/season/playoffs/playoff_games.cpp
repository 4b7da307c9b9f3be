/*
 * Readies and plays playoff games, one at a time or as a run over a series, a round or the whole
 * bracket. ReadyNextGame is the common gate: it checks the date and the series, sets the playoff
 * flags and loads both sides, and only its Ready result lets a game go on. The series being played
 * is handed over in the run flags, which the callers set before AutoPlayPlayoffGame. The runs look
 * at the bracket again after each game to see what is still open, and lower the quick play flag on
 * each way out.
 */
#include "season/playoffs/playoff_games.h"

#include <algorithm>
#include <string>

#include "loading/team_load.h"
#include "engine/start/initialize_game.h"
#include "engine/step/game_weather.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "manager/lineups/starting_lineups.h"
#include "platform/dialogs.h"
#include "season/autoplay/autoplay_state.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_dates.h"
#include "season/playoffs/playoff_formats.h"
#include "season/state.h"
#include "season/autoplay/unattended_game.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/playoffs.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/team_load/upkeep/side_fielding.h"

namespace zephra::season {

namespace {

constexpr int kFinal = 15;
// One more than the nine games of the longest series, so the limit does not cut a series short.
constexpr int kMostGames = 10;
// A pass plays at most one game of each series, so nine passes finish even the longest.
constexpr int kMostPasses = 10;
constexpr char kBracketComplete[] = "Bracket Complete!";
constexpr char kNothingToPlay[] = "No Games Available To Play!";
constexpr char kGameStopped[] = "The game stopped before its end; it does not count.";

using platform::Ask;
using platform::Tell;

// Reads the team from SideTeam, which has to be filled for this side beforehand.
void WorkOn(int side) {
  store::Cursor().CurrentSide = side;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[side];
}

// Puts the later rounds' homes in order after a game, with the load flag raised only for that
// step.
void Redraw() {
  store::League().PlayoffsLoadSuspended = true;
  AssignLaterRoundHomes(CurrentPlayoffs());
  store::League().PlayoffsLoadSuspended = false;
}


// The round of the lowest-numbered series that can be played, 0 when none.
int OpenRound() {
  for (int s = 1; s <= kFinal; ++s) {
    if (SeriesPlayable(s)) return store::RoundOf(s);
  }
  return 0;
}

// Game n of series s carries its own day or night mark; any value but 1 means a day game.
void SetGameDate(const store::PlayoffsRecord& b, int s, int n) {
  game::GameState& g = game::Game();
  const int entry = store::GameEntry(s, n);
  g.CurrentMonth = b.GameMonth[entry];
  g.CurrentDay = b.GameDay[entry];
  g.Records.DayNight = b.NightGame[entry] == 1 ? 'N' : 'D';
  g.Records.CurrentYear = store::Teams(1).Season;
}

// Writes the series, round and games played both to the game state and to the run flags, which
// must agree. The count excludes the coming game, so it is 0 before game 1. Repeating the call is
// harmless, as it only assigns values.
void SetPlayoffFlags(int s, int played) {
  game::GameState& g = game::Game();
  g.PlayoffGame = true;
  g.GameType = game::GameKind::League;
  g.GameInProgress = true;
  g.GameOver = g.GameUnderWay = g.GameDoneShown = false;
  g.LineupEditedInGame = false;
  g.CurrentScheduleGame = 0;
  g.PlayoffSeriesIndex = s;
  g.PlayoffRound = store::RoundOf(s);
  g.PlayoffSeriesGamesPlayed = played;
  game::RunFlags& season = game::Run();
  season.PlayoffSeriesIndex = s;
  season.PlayoffRound = g.PlayoffRound;
  season.SeriesGamesPlayed = played;
  game::Run().AutoPlayActive = false;
}

// Side 1 is the visitor and side 2 the home team of this one game, not of the series. In game 3 of
// a "2-3-2" series the road team hosts, so SeriesTeamA goes to side 1. The cursor is left at side
// 2.
void LoadSides(const store::PlayoffsRecord& b, int s, int n) {
  const int wins = WinsNeeded(b, s);
  const bool roadHosts = RoadTeamHostsGame(wins, SeriesFormat(wins), n);
  store::Sides().SideTeam[1] = roadHosts ? b.SeriesTeamA[s] : b.SeriesTeamB[s];
  store::Sides().SideTeam[2] = roadHosts ? b.SeriesTeamB[s] : b.SeriesTeamA[s];
  store::League().PlayoffsLoadSuspended = true;
  for (int side = 1; side <= 2; ++side) {
    loading::LoadTeam(store::Sides().SideTeam[side], side);
    WorkOn(side);
  }
  store::League().PlayoffsLoadSuspended = false;
}

// The common start of a series' next game: its date checked and set, the
// refusals, the playoff flags, both sides loaded and managed by `managers`
// (a computer game plays without the screen), the home side's park.
PlayoffGameResult ReadyNextGame(int s, game::ManagerType managers) {
  if (s < 1 || s > kFinal) return PlayoffGameResult::Refused;
  store::PlayoffsRecord& b = CurrentPlayoffs();
  const int played = b.SeriesWinsA[s] + b.SeriesWinsB[s];
  const int n = played + 1;
  // A decided series has no next game to date: it is refused below.
  const bool dated = n <= std::min(2 * WinsNeeded(b, s) - 1, 9);
  // Runs before the other refusals, so a date the user turns down ends the attempt without a save.
  if (dated && !VerifyPlayoffDate(s, n)) return PlayoffGameResult::Refused;
  if (dated) SetGameDate(b, s, n);
  store::SavePlayoffs();
  // A round without a length skipped the date steps above, since game 1 is not within -1 games,
  // and is turned away here.
  if (WinsNeeded(b, s) == 0) {
    Tell("You have not specifed the number of games per series for this round!");
    return PlayoffGameResult::Refused;
  }
  if (b.SeriesTeamA[s] == 0 || b.SeriesTeamB[s] == 0) {
    Tell("Only one team is listed for this game!");
    return PlayoffGameResult::Refused;
  }
  if (SeriesWinner(b, s) != 0) {
    Tell("This series has been played!");
    return PlayoffGameResult::SeriesOver;
  }
  game::GameState& g = game::Game();
  const bool byComputer = managers == game::ManagerType::Computer;
  // Set before the teams are loaded and again after the second game start, which drops most of
  // them.
  SetPlayoffFlags(s, played);
  engine::InitializeGame();
  g.PlayWithoutScreen = byComputer;
  LoadSides(b, s, n);
  engine::InitializeGame();
  // The game start keeps only the date, the kind and the day or night of
  // what was set before it.
  SetPlayoffFlags(s, played);
  g.Records.CurrentYear = store::Teams(1).Season;
  // Both sides get the same kind of manager, set after the last InitializeGame.
  g.SideManagerType[1] = g.SideManagerType[2] = managers;
  // A side that cannot take the field would hold the game for ever.
  for (int side = 1; side <= 2; ++side) {
    if (store::EnoughPlayers(side)) continue;
    // SetPlayoffFlags raised this for a game that will not take place.
    g.GameInProgress = false;
    Tell(store::Teams(store::Sides().SideTeam[side]).City.Str() + " Does Not Have Enough Players!", "Invalid Roster!");
    return PlayoffGameResult::Refused;
  }
  // A game on the screen takes the preferences as they now stand.
  if (!byComputer) store::LoadSetupFile();
  // Side 2 is the host of this game, so when the road team hosts, its own park is used.
  store::Ballparks().CurrentPark = store::Teams(store::Sides().SideTeam[2]).HomePark;
  return PlayoffGameResult::Ready;
}

// A game refused or stopped would only be refused or stop again.
bool EndsQuickPlay(PlayoffGameResult result) {
  // SeriesOver does not end a run, because other series of the round may still be open.
  return result == PlayoffGameResult::Stopped || result == PlayoffGameResult::Refused;
}

}  // namespace

// Needs both teams and no winner yet. A round without a length also counts as playable here, and
// ReadyNextGame then refuses its game.
bool SeriesPlayable(int series) {
  const SeriesState state = StateOf(CurrentPlayoffs(), series);
  return state == SeriesState::Ready || state == SeriesState::InProgress;
}

// Takes the series from the run flags, so callers set PlayoffSeriesIndex first. Weather, lineups
// and starters' positions are set in that order before play begins.
PlayoffGameResult AutoPlayPlayoffGame() {
  const int s = game::Run().PlayoffSeriesIndex;
  const PlayoffGameResult ready = ReadyNextGame(s, game::ManagerType::Computer);
  if (ready != PlayoffGameResult::Ready) return ready;
  game::GameState& g = game::Game();
  engine::SetGameWeather();
  manager::SetGameLineups();
  MarkStartersPositions();
  const bool finished = PlayToTheEnd();
  // The teams are saved only after a finished game, so a stopped one does not write its
  // half-played state to them.
  if (finished) {
    for (int side = 1; side <= 2; ++side) {
      loading::SaveTeam(side);
      WorkOn(side);
    }
  }
  // The bracket is saved and its homes put in order for a stopped game as well.
  store::SavePlayoffs();
  Redraw();
  g.GameInProgress = false;
  if (!finished) {
    Tell(kGameStopped);
    return PlayoffGameResult::Stopped;
  }
  return PlayoffGameResult::Played;
}

// Stops short of playing: on Ready the sides are loaded and the caller starts the game. A quick
// play flag left raised is lowered first.
PlayoffGameResult ReadyHumanPlayoffGame(int series) {
  game::RunFlags& season = game::Run();
  season.PlayoffQuickPlay = false;
  season.PlayoffSeriesIndex = series;
  return ReadyNextGame(series, game::ManagerType::Human);
}

void AutoPlayCommand(int series) {
  game::RunFlags& season = game::Run();
  season.PlayoffQuickPlay = false;
  if (store::Setup().ComputerGameMode == 1) {
    platform::CurrentDialogs().ShowMessage("This Option Is Not Available When Viewing Computer Play-By-Play Is Selected.",
                                           "Invalid Choice!");
    return;
  }
  season.PlayoffSeriesIndex = series;
  const bool entireSeries = platform::CurrentDialogs().AskYesNo("Quick Play Entire Series?", "Quick Play Entire Series?");
  const int games = entireSeries ? kMostGames : 1;
  for (int i = 0; i < games; ++i) {
    // Raised again before each game of a series run; a single game leaves it down.
    if (games > 1) season.PlayoffQuickPlay = true;
    const PlayoffGameResult result = AutoPlayPlayoffGame();
    // A refused, stopped or already decided game leaves the loop, and the flag is lowered below
    // it.
    if (result != PlayoffGameResult::Played) break;
    // A run over the whole series ends with the game that decides it.
    if (entireSeries && SeriesWinner(CurrentPlayoffs(), series) != 0) {
      season.PlayoffQuickPlay = false;
      Tell("Series Complete!");
      return;
    }
  }
  season.PlayoffQuickPlay = false;
}

// The round is fixed at the start, so series that open in the next round are not played. Series
// advance side by side, one game each per pass: a best of seven is done after four to seven
// passes.
void QuickPlayRound(const PlayoffGameHook& afterGame) {
  const int round = OpenRound();
  if (round == 0) {
    Tell(kNothingToPlay);
    return;
  }
  if (!Ask("Quick Play Current Round?")) return;
  game::RunFlags& season = game::Run();
  season.PlayoffQuickPlay = true;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    for (int s = FirstSeriesOfRound(round); s <= LastSeriesOfRound(round); ++s) {
      if (!SeriesPlayable(s)) continue;
      season.PlayoffSeriesIndex = s;
      // A game that cannot be played would only fail again in the next pass.
      if (EndsQuickPlay(AutoPlayPlayoffGame()) || (afterGame && !afterGame())) {
        season.PlayoffQuickPlay = false;
        return;
      }
    }
    bool open = false;
    for (int s = FirstSeriesOfRound(round); s <= LastSeriesOfRound(round); ++s) open = open || SeriesPlayable(s);
    // Ends the passes once no series of the round can be played, usually well before the tenth.
    if (!open) break;
  }
  season.PlayoffQuickPlay = false;
  Tell(round == 4 ? "Championship Complete!" : "Round " + std::to_string(round) + " Complete!");
}

// Goes through up to four rounds, looking up the lowest open one each time, so a bracket already
// under way goes on from where it stands.
void QuickPlayBracket(const PlayoffGameHook& afterGame) {
  if (OpenRound() == 0) {
    Tell(kNothingToPlay);
    return;
  }
  if (!Ask("Quick Play Entire Bracket?")) return;
  game::RunFlags& season = game::Run();
  // A reference to the record in the league tables, so the test for the final's winner sees wins
  // recorded during the run.
  const store::PlayoffsRecord& b = CurrentPlayoffs();
  for (int time = 0; time < 4; ++time) {
    const int open = OpenRound();
    // With nothing open the passes go over round 1 without playing a game.
    const int round = open == 0 ? 1 : open;
    season.PlayoffQuickPlay = true;
    for (int pass = 0; pass < kMostPasses; ++pass) {
      for (int s = FirstSeriesOfRound(round); s <= LastSeriesOfRound(round); ++s) {
        season.PlayoffSeriesIndex = s;
        if (SeriesPlayable(s)) {
          if (EndsQuickPlay(AutoPlayPlayoffGame()) || (afterGame && !afterGame())) {
            season.PlayoffQuickPlay = false;
            return;
          }
        }
        // Tested after each series, played or not, so the run ends as soon as the final is
        // decided.
        if (SeriesWinner(b, kFinal) != 0) {
          season.PlayoffQuickPlay = false;
          Tell(kBracketComplete);
          return;
        }
      }
    }
  }
  season.PlayoffQuickPlay = false;
  Tell(kBracketComplete);
}

}  // namespace zephra::season
