/*
 * Builds the spoken opening of a game: welcome, matchup, quality of the teams, delays, streaks,
 * starting pitchers, notable batters and weather. ColorGameStartComments gathers the park name,
 * playoff series and both teams' form once, then passes them to the helpers in speaking order.
 * Side 1 is the visitors and side 2 the home team throughout. The helpers read season records and
 * game state and append play lines, so the order of the calls is the order of the speech.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/pre_pitch/inning_start.h"
#include "narration/pre_pitch/pitch_scene.h"
#include "narration/pre_pitch/topic_text.h"
#include "narration/side_names.h"
#include "narration/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/teams/team_record.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/stats/careers/career_records.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::FixedLine;

constexpr int kCoveredPark = 1;

// Parks known by an older name in earlier seasons: the name holds up to
// and including `LastSeason`.
struct HistoricParkName {
  int Park;
  int LastSeason;
  std::string_view Name;
};
// The first matching row wins, so rows of one park must run from the earliest last season to the
// latest. For park 10, season 1955 gives the first name and 1970 the second; 9999 leaves that name
// without an end.
constexpr std::array<HistoricParkName, 3> kHistoricParkNames = {{
    {10, 1961, "Riverside Grounds"},
    {10, 9999, "Riverside Memorial Stadium"},
    {24, 1980, "Lakeshore Park"},
}};

// The table goes before the park's own record. A number that is in neither gives an empty name.
std::string_view ParkName(int park, int homeSeason) {
  for (const HistoricParkName& h : kHistoricParkNames) {
    if (h.Park == park && homeSeason <= h.LastSeason) return h.Name;
  }
  if (!store::IsParkNumber(park)) return {};
  return game::TrimmedText(store::Parks(park).ParkName.Raw());
}

// A side's season form: games, winning share, and the games and wins of
// its record of the last games.
struct TeamForm {
  int Games = 0;
  double Share = 0;
  int LastGames = 0;
  int LastWins = 0;
  int Streak = 0;
};

TeamForm FormOf(int side) {
  TeamForm f;
  const store::TeamRecord* team = SideTeamOf(side);
  // A missing team keeps the zeros, which fail the limits on games and streaks later, so no remark
  // is made about it.
  if (team == nullptr) return f;
  f.Games = team->Wins + team->Losses;
  f.Share = f.Games > 0 ? static_cast<double>(team->Wins) / f.Games : 0.0;
  for (std::uint8_t result : team->LastTen) {
    // Entries of 1 and 2 count as games played and 2 as a win; other values are skipped, so fewer
    // than ten games may be counted.
    if (result == 1 || result == 2) ++f.LastGames;
    if (result == 2) ++f.LastWins;
  }
  f.Streak = team->Streak;
  return f;
}

// Season 0 stands for a missing home team. It lies outside the years of the air raid remark but
// still matches the oldest name of a listed park.
int HomeSeason() {
  const store::TeamRecord* home = SideTeamOf(2);
  return home != nullptr ? home->Season : 0;
}

bool LeagueGame() { return game::Game().GameType != game::GameKind::Exhibition; }

void Doubleheader() {
  const game::GameState& g = game::Game();
  const store::LeagueTables& league = store::League();
  const int current = g.CurrentScheduleGame;
  // The schedule is read from 1 to ScheduleCount, so an index outside that range ends here before
  // it is used.
  if (!game::Run().AutoPlayActive || current < 1 || current > league.ScheduleCount) return;
  const store::ScheduleRecord& game = league.Schedule[current];
  if (game.GameOfDay == 2) {
    AddPlayLine({"in game two of a doubleheader"});
    return;
  }
  if (game.GameOfDay != 1) return;
  const store::LoadedSides& sides = store::Sides();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& other = league.Schedule[n];
    // Game one is announced only if its partner is found: another entry on the same day with the
    // same visitors and home team, marked as the second game. Game two needs no such search, since
    // its own entry says enough.
    if (n != current && other.Month == g.CurrentMonth && other.Day == g.CurrentDay &&
        other.VisitorTeam == sides.SideTeam[1] && other.HomeTeam == sides.SideTeam[2] && other.GameOfDay == 2) {
      AddPlayLine({"in game one of a doubleheader"});
    }
  }
}

void RegularOpening(std::string_view park) {
  const store::TeamRecord* home = SideTeamOf(2);
  // Opening day is judged by the home team alone: a league game with no win or loss on its record
  // yet.
  const bool openingDay = home != nullptr && home->Wins == 0 && home->Losses == 0 && LeagueGame();
  if (openingDay) {
    AddPlayLine({"Welcome to opening day!"});
    AddPlayLine({"at ", park});
  } else {
    AddPlayLine({"Welcome to ", park});
  }
  const std::string_view v = SideCity(1);
  const std::string_view h = SideCity(2);
  const int d = Draw(10);
  if (d == 1) {
    AddPlayLine({"where ", v, " will take on ", h});
  } else if (d == 2) {
    AddPlayLine({"where it's ", v, " against ", h});
  } else {
    const bool night = game::Game().Records.DayNight == 'N';
    AddPlayLine({night ? "for tonight's game between " : "for today's game between ", v, " and ", h});
  }
  Doubleheader();
}

// The playoff series of the game: its bracket entry, series and the two
// teams' wins in it, the first team's wins first.
struct SeriesState {
  // Null means there is no series to speak of. Code that reads through this pointer must test it
  // first, or be called by code that did.
  const store::PlayoffsRecord* Bracket = nullptr;
  int Series = 0;
  int WinsA = 0;
  int WinsB = 0;
  // Counts finished games, so the game about to start is number Played() + 1.
  int Played() const { return WinsA + WinsB; }
};

SeriesState CurrentSeries() {
  const game::GameState& g = game::Game();
  const store::LeagueTables& league = store::League();
  SeriesState s;
  // Both indexes are checked before they reach the bracket arrays; if either is out of range, the
  // empty state goes back with a null bracket.
  if (!store::Array1<int, 1, store::kBracketCount>::Contains(league.CurrentBracket) || g.PlayoffSeriesIndex < 1 ||
      g.PlayoffSeriesIndex > 15) {
    return s;
  }
  s.Bracket = &league.Playoffs[league.CurrentBracket];
  s.Series = g.PlayoffSeriesIndex;
  s.WinsA = s.Bracket->SeriesWinsA[s.Series];
  s.WinsB = s.Bracket->SeriesWinsB[s.Series];
  return s;
}

std::string_view TeamCity(int team) {
  if (team < 1 || team > store::kMaxTeamNumber) return {};
  return game::TrimmedText(store::Teams(team).City.Raw());
}

// Requires a non-null bracket, which PlayoffOpening checks. It is also called only after at least
// one game, so a tie here is 1 to 1 or higher.
void SeriesStanding(const SeriesState& s) {
  if (s.WinsA == s.WinsB) {
    const FixedLine<12> w = Plain(s.WinsA);
    const int d = Draw(10);
    if (d <= 2) {
      AddPlayLine({"The series is tied at ", w.View()});
    } else if (d == 3) {
      AddPlayLine({"The series is knotted at ", w.View(), " game apiece"});
    } else {
      AddPlayLine({"The series is tied at ", w.View(), " game apiece"});
    }
    return;
  }
  const bool aLeads = s.WinsA > s.WinsB;
  const int leader = aLeads ? s.Bracket->SeriesTeamA[s.Series] : s.Bracket->SeriesTeamB[s.Series];
  const int leading = std::max(s.WinsA, s.WinsB);
  const int trailing = std::min(s.WinsA, s.WinsB);
  // The noun follows the leader's wins: 1 to 0 reads "1 game to 0", while 3 to 1 reads "3 games to
  // 1".
  AddPlayLine({TeamCity(leader), " leads", BlankLed(leading).View(), leading == 1 ? " game to" : " games to",
               BlankLed(trailing).View()});
}

void PlayoffOpening(std::string_view park, const SeriesState& s) {
  const int g = s.Played();
  AddPlayLine({"Welcome to ", park});
  // The first game is spelled out, and later ones get their number: after two finished games the
  // text becomes "for game 3". This base is shared by the round wordings below.
  FixedLine<40> base(g == 0 ? "for game one" : "for game");
  if (g != 0) base += BlankLed(g + 1).View();
  switch (game::Game().PlayoffRound) {
    case 1: AddPlayLine({base.View(), " of this first round series"}); break;
    case 2:
    case 3: AddPlayLine({base.View(), " of this playoff series"}); break;
    case 4:
      if (Draw(10) <= 3) {
        AddPlayLine({base.View(), " of the World Series"});
      } else if (g == 0) {
        AddPlayLine({"for the first game of the World Series"});
      } else {
        AddPlayLine({"for World Series game", BlankLed(g + 1).View()});
      }
      break;
    default: AddPlayLine({base.View()}); break;
  }
  AddPlayLine({"between ", SideCity(1), " and ", SideCity(2)});
  if (g > 0 && s.Bracket != nullptr) SeriesStanding(s);
}

void GameQuality(const TeamForm& visitors, const TeamForm& home, const SeriesState& s) {
  const game::GameState& g = game::Game();
  if (g.PlayoffGame) {
    if (g.PlayoffRound != 4 || s.Bracket == nullptr) return;
    const int n = s.Played() + 1;
    // Adding 0.5 and cutting off the fraction gives half of n rounded up, the wins a side would
    // hold if the series went the full distance. If four wins are needed, game 7 gives 3.5 + 0.5 =
    // 4 and speaks, while game 6 gives 3.5, cut to 3, and stays silent.
    if (static_cast<int>(n / 2.0 + 0.5) != s.Bracket->RoundWins[4]) return;
    const int d = Draw(10);
    AddPlayLine({d == 1   ? "This one is for all the marbles!"
                 : d == 2 ? "This one is for the ring!"
                          : "This one is for the championship!"});
    return;
  }
  // Both teams must be strong over more than 40 games, so a good first week is not enough. The
  // harsher remark below waits for more than 100 games from each.
  if (visitors.Share > 0.6 && home.Share > 0.6 && visitors.Games > 40 && home.Games > 40) {
    const int d = Draw(10);
    AddPlayLine({d == 1   ? "this should be a great game!"
                 : d == 2 ? "this should be a good one"
                          : "it promises to be a battle between two solid teams"});
  }
  if (visitors.Share < 0.42 && home.Share < 0.42 && visitors.Games > 100 && home.Games > 100) {
    const int d = Draw(10);
    AddPlayLine({d == 1   ? "it looks to be a stinker of a game"
                 : d == 2 ? "it looks to be a meaningless game"
                          : "it looks to be a meaningless game between two teams going nowhere"});
  }
}

void Delays() {
  const int season = HomeSeason();
  // This draw and the one for lighting are independent, so a covered park in these seasons could
  // get both delays in one opening.
  if (Chance(5000) && season >= 1943 && season <= 1958) {
    AddPlayLine({"the start of the game has been delayed 25 minutes"});
    AddPlayLine({"due to an air raid drill"});
  }
  const int park = store::Ballparks().CurrentPark;
  // The park number is tested first, because the roof is read from that park's record.
  const bool covered = store::IsParkNumber(park) && store::Parks(park).Roof == kCoveredPark;
  if (Chance(2000) && covered) {
    AddPlayLine({"the start of the game has been delayed 25 minutes"});
    AddPlayLine({"due to lighting problems"});
  }
}

void StreakLines(int side, const TeamForm& f) {
  // The streak is signed, positive for wins and negative for losses, so five or more either way
  // counts.
  const bool streak = std::abs(f.Streak) > 4;
  const double share = f.LastGames > 0 ? static_cast<double>(f.LastWins) / f.LastGames : 0.0;
  // Asks for at least six recorded games and a lopsided share: 8 of 10 or 2 of 10 qualifies, 7 of
  // 10 does not.
  const bool lastTen = f.LastGames > 5 && (share >= 0.8 || share <= 0.2);
  const std::string_view city = SideCity(side);
  const bool won = f.Streak > 0;
  const std::string_view wonLost = won ? "won" : "lost";
  const FixedLine<12> games = BlankLed(f.LastGames);
  if (streak) {
    const FixedLine<12> s = BlankLed(std::abs(f.Streak));
    AddPlayLine({city, " has ", wonLost, s.View(), lastTen ? " straight, and" : " straight"});
    if (lastTen) {
      // Counts in the direction of the streak. A team on a six-game losing streak with 2 wins in
      // its last 10 reads "has lost 6 straight, and 8 of their last 10", the 8 being 10 - 2.
      AddPlayLine({BlankLed(won ? f.LastWins : f.LastGames - f.LastWins).View(), " of their last", games.View()});
    }
  } else if (lastTen) {
    AddPlayLine({city, " has won", f.LastWins < 4 ? " just" : "", BlankLed(f.LastWins).View(), " of their last",
                 games.View()});
  }
}

// Fielding position 1 is the pitcher. The result can be null, and StarterLines then says nothing
// about that side.
const store::PlayerRecord* Starter(int side) {
  return SidePlayer(side, game::Game().Counts.Fielders(side, 1));
}

void FirstStartLine(int side, bool visitorsFirstStart) {
  // "Also" makes sense only after the visitors' starter got a first-start line, so the home side
  // needs to know how his lines ended.
  if (side == 2 && visitorsFirstStart) {
    AddPlayLine({"also making his first start"});
    return;
  }
  const int d = Draw(10);
  if (d == 1) {
    AddPlayLine({"making his first start"});
  } else if (d == 2) {
    AddPlayLine({"it's his first start of the year"});
  } else {
    AddPlayLine({Phrase(152)});
  }
}

void AgainstOpponentLines(int side, const store::PlayerRecord3& against) {
  // Swaps the sides: 3 - 1 = 2 and 3 - 2 = 1.
  const int other = 3 - side;
  const int team = store::Sides().SideTeam[other];
  const int entry = store::OpponentIndex(team);
  const std::string_view city = SideCity(other);
  // Entry 0 means there is no row for this opponent, so the arrays are not read and the start
  // counts as his first.
  const int startsBefore = entry != 0 ? against.OppGS[entry] : 0;
  AddPlayLine({"his ", OrdinalText(startsBefore + 1), " start against ", city});
  // The won-lost record and ERA need an earlier start and at least one decision against this team;
  // without them only the ordinal line is spoken.
  if (entry == 0 || team > 120 || startsBefore < 1 || against.OppW[entry] + against.OppL[entry] < 1) return;
  AddPlayLine({"he's ", Plain(against.OppW[entry]).View(), " and ", Plain(against.OppL[entry]).View(), " with a ",
               EarnedRunAverage(against.OppER[entry], against.OppOuts[entry]).View(), " ERA against ", city});
}

void CareerWinLine(const store::PlayerRecord& pitcher) {
  const game::GameState& g = game::Game();
  if (store::League().LeagueRules.DisplayCareerStats == 0 || !LeagueGame() || g.PlayoffGame) return;
  // The win he is going for: career wins plus this season's wins plus one. With 140 career wins
  // and 9 this season, n is 150 and the line is spoken.
  const int n = store::CareerOf(pitcher.PlayerId).Wins + pitcher.Pitching[2].W + 1;
  // Lets through multiples of 50: 50, 100, 150 and so on.
  if (n < 10 || (n % 100 != 0 && n % 100 != 50)) return;
  AddPlayLine({"looking for career win number ", Plain(n).View()});
  game::OpenPlayLine();
}

void SeasonLines(int side, const store::PlayerRecord& pitcher) {
  const store::PitchingStatLine& season = pitcher.Pitching[2];
  // The milestone tests look for the count one short of the goal, since the game about to start
  // could bring it.
  if (season.W == 19) AddPlayLine({"going for his 20th win of the season"});
  if (season.W == 29) AddPlayLine({"going for his 30th win of the season"});
  if (season.L == 19) AddPlayLine({"trying to avoid his 20th loss of the season"});
  if (season.L == 29) AddPlayLine({"trying to avoid his 30th loss of the season"});
  AddPlayLine({"he's made ", Plain(season.GS).View(), season.GS == 1 ? " start on the year" : " starts on the year"});
  const FixedLine<16> era = EarnedRunAverage(season.ER, season.Outs);
  // Without a decision there is no won-lost record to read out, so the wording changes and only
  // the ERA is given.
  if (season.W + season.L != 0) {
    AddPlayLine({"and is ", Plain(season.W).View(), " and ", Plain(season.L).View(), " "});
    AddPlayLine({"with an ERA of ", era.View()});
  } else {
    AddPlayLine({"with no decisions "});
    AddPlayLine({"and an ERA of ", era.View()});
  }
  const int slot = game::Game().Counts.Fielders(side, 1);
  AgainstOpponentLines(side, store::Sides().SidePlayers3(side, slot));
  if (season.ShO == 9) AddPlayLine({"looking for his 10th shutout on the year"});
  // The season total is the sum of two splits. From 285 to 299 the 300th strikeout is close enough
  // to mention; at 300 the line stops.
  const int strikeouts = pitcher.Against(2, 1).K + pitcher.Against(2, 2).K;
  if (strikeouts >= 285 && strikeouts <= 299) {
    AddPlayLine({"looking for his 300th strikeout of the year"});
    AddPlayLine({"sitting at", BlankLed(strikeouts).View(), " K's"});
  }
  CareerWinLine(pitcher);
}

// The starter's lines; true when he got the line of a first start of the year.
bool StarterLines(int side, bool visitorsFirstStart) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord* pitcher = Starter(side);
  if (pitcher == nullptr) return false;
  const std::string_view first = FirstNameOf(pitcher);
  const std::string_view last = LastNameOf(pitcher);
  const std::string_view city = SideCity(side);
  // The home starter's wording can be "opposed by", which depends on the visitors' starter having
  // been introduced first.
  if (side == 1) {
    AddPlayLine({first, " ", last, " ", Phrase(151), " ", city});
  } else if (Draw(10) == 1) {
    AddPlayLine({first, " ", last, " will be on the mound for ", city});
  } else {
    AddPlayLine({"opposed by ", first, " ", last, " for ", city});
  }
  const auto unplayed = [](int s) {
    const store::TeamRecord* team = SideTeamOf(s);
    return team == nullptr || (team->Wins == 0 && team->Losses == 0);
  };
  // Playoff games, and league games in which neither team has a decision yet, end after the
  // introduction. They return false, so the home starter is not told that he is "also" making a
  // first start.
  if (g.PlayoffGame || (LeagueGame() && unplayed(1) && unplayed(2))) return false;
  if (pitcher->Pitching[2].GS >= 1) {
    SeasonLines(side, *pitcher);
    return false;
  }
  FirstStartLine(side, visitorsFirstStart);
  return true;
}

void BatterLines(int side, int visitorsGames) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const std::string_view city = SideCity(side);
  const bool night = g.Records.DayNight == 'N';
  for (int spot = 1; spot <= 9; ++spot) {
    const store::PlayerRecord* batter = SidePlayer(side, c.BattingOrder(side, spot));
    // An empty lineup spot is skipped, and the remaining spots are still read.
    if (batter == nullptr) continue;
    const int position = c.BattingOrderPosition(side, spot);
    const FixedLine<20> positionName =
        LowerCase(position >= 0 && position <= 12 ? std::string_view(Names().PositionNames[position]) : "");
    const std::string_view first = FirstNameOf(batter);
    const std::string_view last = LastNameOf(batter);
    // Puts city, position and full name in front of the given tail, so the calls below pass only
    // what differs. It captures by reference and is used only within this pass of the loop.
    const auto line = [&](std::initializer_list<std::string_view> tail) {
      FixedLine<game::kPlayLineWidth> text(city);
      for (std::string_view part : {std::string_view(" "), positionName.View(), std::string_view(" "), first,
                                    std::string_view(" "), last}) {
        text += part;
      }
      for (std::string_view part : tail) text += part;
      AddPlayLine({text.View()});
    };
    const store::BattingStatLine& l = batter->Batting(2, 1);
    const store::BattingStatLine& r = batter->Batting(2, 2);
    // Season totals add up the two batting splits. The milestone tests need the sum, as either
    // split alone would fall short of the true count.
    const int homeRuns = l.HR + r.HR;
    const int hits = l.H + r.H;
    const int rbi = l.RBI + r.RBI;
    const int atBats = l.AB + r.AB;
    const store::BattingExtraLine& extra = batter->BattingExtra[2];
    if (!g.PlayoffGame) {
      switch (homeRuns) {
        case 39: line({" is looking for his 40th Home Run of the season"}); break;
        case 49: line({" is looking for his 50th Home Run of the season"}); break;
        case 59: line({" is looking for his 60th Home Run of the season! "}); break;
        case 69: line({" is looking for his 70th Home Run of the season! "}); break;
        case 79: line({" is looking for his 80th Home Run of the season! "}); break;
        default: break;
      }
      if (hits == 199) line({" is looking for his 200th hit of the season"});
      if (hits == 249) line({" is looking for his 250th hit of the season"});
      // Needs more than 150 runs batted in and a pace above one per game: after 140 games, 155
      // passes because it exceeds both 150 and 140 + 10.
      if (rbi > 150 && rbi > visitorsGames + 10) {
        line({night ? " enters tonight's game with" : " enters today's game with", BlankLed(rbi).View(),
              " RBI's on the season"});
      }
      if (extra.SB == 99) line({" is looking for his 100th steal of the season"});
    }
    // Stands outside the playoff test above, so hitting streaks of ten or more are mentioned in
    // playoff games too.
    if (extra.HitStreak > 9) {
      // Eleven and eighteen begin with a vowel sound and take "an".
      const bool an = extra.HitStreak == 11 || extra.HitStreak == 18;
      line({an ? " is riding an" : " is riding a", BlankLed(extra.HitStreak).View(), " game hitting streak"});
      if (extra.HitStreak > 39) AddPlayLine({"It's one of the longest streaks in history"});
    }
    // The average and fielding remarks are about the regular season, so a playoff game moves on to
    // the next batter.
    if (g.PlayoffGame) continue;
    const int average = Thousandths(hits, atBats);
    // The average is held in thousandths, so 376 means .376 and is the lowest that passes. The
    // floor of 400 at-bats keeps short seasons out.
    if (atBats > 400 && average > 375) {
      line({" comes into the day hitting ", AverageText(average).View(), " for the season"});
    }
    const bool middleInfield = position >= 4 && position <= 6;
    // More than 100 games at his position without an error. Positions 4 to 6 are second base,
    // third base and shortstop in scorebook numbering.
    if (middleInfield && batter->Fielding(position, 2).G > 100 && batter->Fielding(position, 2).E == 0) {
      FixedLine<game::kPlayLineWidth> text("Keep your eye on ");
      for (std::string_view part : {city, std::string_view(" "), positionName.View(), std::string_view(" "), first,
                                    std::string_view(" "), last, std::string_view(". He has yet to commit an error on the season")}) {
        text += part;
      }
      AddPlayLine({text.View()});
    }
  }
}

// The precipitation lines by the weather's word; any other word adds none.
struct PrecipitationLine {
  std::string_view Word;
  std::string_view Line;
};
constexpr std::array<PrecipitationLine, 6> kPrecipitationLines = {{
    {"Rain", " and it's raining"},
    {"Light Rain", " and we have light rain"},
    {"Heavy Rain", " and we have heavy rain"},
    {"Snow", " and it's snowing"},
    {"Light Snow", " and we have light snow"},
    {"Heavy Snow", " and we have heavy snow"},
}};

void WeatherLines() {
  const game::GameWeather& w = game::Game().Weather;
  // Indoors the temperature is left out; the wind and precipitation lines depend on their own
  // values instead.
  if (!w.IndoorGame) AddPlayLine({"it's ", Plain(w.Temperature).View(), " degrees"});
  if (w.WindSpeed > 0) AddPlayLine({"wind speed ", Plain(w.WindSpeed).View(), " miles per hour"});
  const std::string_view precipitation = w.Precipitation.View();
  // Handled apart from the table because its line carries a number, the chance of rain.
  if (precipitation == "Threatening") {
    AddPlayLine({" and we have a ", Plain(w.RainChance).View(), "% chance of rain"});
  }
  for (const PrecipitationLine& p : kPrecipitationLines) {
    // Whole words are compared, so "Light Rain" does not also bring up the "Rain" line.
    if (p.Word == precipitation) AddPlayLine({p.Line});
  }
  if (!w.IndoorGame) game::OpenPlayLine();
}

}  // namespace

void ColorGameStartComments() {
  const game::GameState& g = game::Game();
  // With the setting off nothing below runs, including the pitcher's name set at the end.
  if (store::Setup().StartOfGameComments == 0) return;
  const std::string_view park = ParkName(store::Ballparks().CurrentPark, HomeSeason());
  const SeriesState series = g.PlayoffGame ? CurrentSeries() : SeriesState{};
  if (g.PlayoffGame) {
    PlayoffOpening(park, series);
  } else {
    RegularOpening(park);
  }
  const TeamForm visitors = FormOf(1);
  const TeamForm home = FormOf(2);
  GameQuality(visitors, home, series);
  Delays();
  // Streak lines belong to the regular season; in the playoffs the series standing takes their
  // place.
  if (!g.PlayoffGame) {
    StreakLines(1, visitors);
    StreakLines(2, home);
  }
  // The visitors go first because the result decides whether the home starter's line says "also".
  const bool visitorsFirstStart = StarterLines(1, false);
  StarterLines(2, visitorsFirstStart);
  BatterLines(1, visitors.Games);
  BatterLines(2, visitors.Games);
  WeatherLines();
  AddPlayLine({"..."});
  // The visitors bat first, so the home starter is the pitcher that the following lines name.
  game::Game().Play.PitcherNameText = LastNameOf(Starter(2));
}

}  // namespace zephra::narration
