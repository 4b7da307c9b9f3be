/*
 * Builds the announcer's introduction from the current game, the two clubs and their players, then
 * shows it in the pregame frame. AnnouncePreGame starts the anthem, settles the weather, has
 * ComposePreGameText join the sentences and stores the result in PregameTextBuffer, from which
 * SpeakPreGameText later speaks. The helpers each return finished sentences ending in a blank, or
 * an empty string when there is nothing to say. Career milestones are the exception: they go out
 * as play lines during composing. Wording is varied by draws on the display generator, so the
 * order of the calls affects the text.
 */
#include "gamescreen/presentation/narrator/pre_game_introduction.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "game/parts/lines/play_lines.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/presentation/sounds/play_sounds.h"
#include "gamescreen/presentation/narrator/pre_game_pictures.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_table.h"
#include "platform/playback/waits.h"
#include "store/setup/setup_state.h"
#include "platform/text_helpers.h"
#include "store/basics/display_random.h"
#include "store/eras_parks/park_display_name.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "store/stats/careers/career_records.h"
#include "store/stats/stat_texts.h"

namespace zephra::gamescreen {

namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 2;
constexpr int kOpponentTables = 120;  // entries of the per-opponent tables

// Draws from 1 to n, not from 0: PhraseVariant relies on 1 + R(5) covering 2..6 and 6 + R(4)
// covering 7..10.
int R(int n) { return store::DisplayRandomInt(n); }
std::string N(int value) { return std::to_string(value); }

const store::TeamRecord& Club(int side) { return store::Teams(store::Sides().SideTeam[side]); }
std::string City(int side) { return Club(side).City.Str(); }
const store::PlayerRecord& SlotPlayer(int side, int slot) { return store::Sides().SidePlayers(side, slot); }
std::string Name(const store::PlayerRecord& p) { return p.FirstName.Str() + " " + p.LastName.Str(); }
bool ValidSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

int Games(int side) { return Club(side).Wins + Club(side).Losses; }
// A club without games counts as 0, which avoids dividing by zero.
double Percentage(int side) { return Games(side) == 0 ? 0 : static_cast<double>(Club(side).Wins) / Games(side); }

// Both clubs must still be without a win or a loss; one decided game on either side is enough to
// end it.
bool OpeningDay() {
  for (const int side : {kVisitors, kHome}) {
    if (Club(side).Wins != 0 || Club(side).Losses != 0) return false;
  }
  return true;
}

// A phrase's variant drawn as the play-by-play draws it, on the display
// generator: variant 1 about a third of the time, else 2..6, rarely 7..10.
std::string PhraseVariant(int id) {
  // Scales the fraction to a whole number from 1: 0.5 gives 51 and so a variant from 2 to 6, while
  // 0.975 gives 98 and one from 7 to 10.
  const int x = static_cast<int>(store::DisplayRandomFraction() * 100.0F + 1.0F);
  const int variant = x <= 31 ? 1 : x <= 96 ? 1 + R(5) : 6 + R(4);
  return std::string(platform::RightTrimmed(ScreenServiceTable().PhraseText(id, variant)));
}

// The shared ERA text is read back into a number so that the pattern given here decides the
// decimals.
std::string Era(int earnedRuns, int outs, std::string_view pattern) {
  return store::FormatNumber(store::Val(store::EarnedRunAverageText(earnedRuns, outs)), pattern);
}

// Continues the sentence "Welcome to" and the park's name, which is why its phrases start in lower
// case. A playoff game is placed in its series, other games by time of day and doubleheader.
std::string Occasion(const std::string& v, const std::string& h) {
  const game::GameState& g = game::Game();
  const game::RunFlags& run = game::Run();
  if (g.PlayoffGame) {
    const store::PlayoffsRecord& bracket = store::League().Playoffs[store::League().CurrentBracket];
    // An index outside 0..15 falls back to series 0, so the bracket's arrays are not read out of
    // range.
    const int s = run.PlayoffSeriesIndex >= 0 && run.PlayoffSeriesIndex <= 15 ? run.PlayoffSeriesIndex : 0;
    const int winsA = bracket.SeriesWinsA[s];
    const int winsB = bracket.SeriesWinsB[s];
    // The wins of both clubs add up to the games already played: at 2 to 1, n is 3 and this is
    // game 4.
    const int n = winsA + winsB;
    std::string phrase = n == 0 ? "for game one" : "for game " + N(n + 1);
    if (run.PlayoffRound == 1) phrase += " of this first round playoff series";
    if (run.PlayoffRound == 2 || run.PlayoffRound == 3) phrase += " of this playoff series";
    if (run.PlayoffRound == 4) {
      // Three draws in ten keep the phrase built so far and extend it; the others replace it with
      // a World Series wording of its own.
      if (R(10) <= 3) {
        phrase += " of the World Series";
      } else {
        phrase = n == 0 ? "for the first game of the World Series" : "for World Series game " + N(n + 1);
      }
    }
    std::string text = phrase + " between " + v + " and " + h + ". ";
    // With wins of 1 and 2 the second club is named and the text says "leads 2 games to 1". Level
    // wins are reported only once games have been played: at 2 to 2, n / 2 gives 2.
    if (winsA != winsB) {
      const bool aLeads = winsA > winsB;
      const int w = aLeads ? winsA : winsB;
      const int other = aLeads ? winsB : winsA;
      const int leader = aLeads ? bracket.SeriesTeamA[s] : bracket.SeriesTeamB[s];
      text += store::Teams(leader).City.Str() + " leads " + N(w) + (w == 1 ? " game to " : " games to ") + N(other) + ". ";
    } else if (n > 0) {
      const int draw = R(10);
      if (draw <= 2) {
        text += "The series is tied at " + N(n / 2) + " . ";
      } else if (draw == 3) {
        text += "The series is knotted at " + N(n / 2) + " game a piece. ";
      } else {
        text += "The series is tied at " + N(n / 2) + " game a piece. ";
      }
    }
    return text;
  }
  const int draw = R(10);
  std::string text;
  if (draw == 1) {
    text = "where " + v + " will take on " + h;
  } else if (draw == 2) {
    text = "where it's " + v + " against " + h;
  } else {
    text = (g.Records.DayNight == 'N' ? "for tonight's game between " : "for today's game between ") + v + " and " + h;
  }
  const store::LeagueTables& league = store::League();
  const int entry = g.CurrentScheduleGame;
  // An entry outside the schedule counts as 0, which matches neither doubleheader test and leaves
  // the plain ending.
  const int gameOfDay = entry >= 1 && entry <= league.ScheduleCount ? league.Schedule[entry].GameOfDay : 0;
  // Game one needs DoubleHeaderFlag as well, while for game two the schedule entry is enough. Both
  // are mentioned only during auto play.
  if (run.AutoPlayActive && gameOfDay == 1 && g.Rules.DoubleHeaderFlag) return text + " in game one of a doubleheader. ";
  if (run.AutoPlayActive && gameOfDay == 2) return text + " in game two of a doubleheader. ";
  return text + ". ";
}

// Remarks on the quality of a regular game or on a deciding World Series game. Other playoff games
// get no remark.
std::string Matchup() {
  const game::GameState& g = game::Game();
  std::string text;
  if (!g.PlayoffGame) {
    // Both clubs must pass both strict limits, so at least 41 games each: a 25-16 club, at about
    // .610, qualifies. The limits on strength here and on weakness below cannot both hold.
    if (Percentage(kVisitors) > .6 && Percentage(kHome) > .6 && Games(kVisitors) > 40 && Games(kHome) > 40) {
      const int draw = R(10);
      text += draw == 1   ? "This should be a great game!. "
              : draw == 2 ? "This should be a good one. "
                          : "It promises to be a battle between two solid teams. ";
    }
    if (Percentage(kVisitors) < .42 && Percentage(kHome) < .42 && Games(kVisitors) > 100 && Games(kHome) > 100) {
      const int draw = R(10);
      text += draw == 1   ? "It looks to be a stinker of a game. "
              : draw == 2 ? "It looks to be a meaningless game. "
                          : "It looks to be a meaningless game between two teams going nowhere. ";
    }
    return text;
  }
  const game::RunFlags& run = game::Run();
  if (run.PlayoffRound != 4) return text;
  const store::PlayoffsRecord& bracket = store::League().Playoffs[store::League().CurrentBracket];
  const int s = run.PlayoffSeriesIndex >= 0 && run.PlayoffSeriesIndex <= 15 ? run.PlayoffSeriesIndex : 0;
  const int gameNumber = bracket.SeriesWinsA[s] + bracket.SeriesWinsB[s] + 1;
  // Finds the game in which either club can finish the series. With RoundWins of 4, game 7 gives
  // 0.5 + 3.5 = 4 and matches, while game 6 gives 3.5, cut to 3, and does not.
  if (store::Int(0.5 + gameNumber / 2.0) != bracket.RoundWins[4]) return text;
  const int draw = R(10);
  return draw == 1 ? "This one is for all the marbles! " : draw == 2 ? "This one is for the ring! " : "This one is for the championship! ";
}

std::string Delays() {
  std::string text;
  const int season = Club(kHome).Season;
  // The draw stands first in the test, so it is taken whatever the season. Putting the season
  // first would shift the draws that follow; the same holds for the roof below.
  if (R(5000) == 1 && season >= 1943 && season <= 1958) {
    text += " The start of the game has been delayed 25 minutes due to an air raid drill. ";
  }
  if (R(2000) == 1 && store::Parks(store::Ballparks().CurrentPark).Roof == 1) {
    text += " The start of the game has been delayed 25 minutes due to lighting problems. ";
  }
  return text;
}

// The sign of Streak tells wins from losses, and runs of four or fewer are not mentioned.
std::string Streak(int side) {
  const store::TeamRecord& club = Club(side);
  const int length = std::abs(club.Streak);
  if (length <= 4) return {};
  int recorded = 0;
  int wins = 0;
  for (int i = 1; i <= 10; ++i) {
    // In LastTen a 0 is an unused place and a 2 is a win; other values count as losses.
    if (club.LastTen[i] != 0) ++recorded;
    if (club.LastTen[i] == 2) ++wins;
  }
  const bool won = club.Streak > 0;
  const std::string head = City(side) + " has " + (won ? "won" : "lost") + " " + N(length);
  // The longer sentence needs a lopsided recent record. A streak of -8 with 1 win in 10 recorded
  // games passes, since 1 is at most 2, and reads "has lost 8 straight, and 9 of their last 10".
  const bool extreme = wins >= 0.8 * recorded || wins <= 0.2 * recorded;
  if (length >= 8 && recorded > 5 && extreme) {
    return head + " straight, and " + N(won ? wins : recorded - wins) + " of their last " + N(recorded) + ". ";
  }
  return head + " straight. ";
}

bool CareerStatsShown() { return store::League().LeagueRules.DisplayCareerStats != 0; }
// Passes 50, 100, 150 and so on. Callers set their own lower limit: a 50th career win is
// announced, a 50th home run is not.
bool RoundFifty(int n) { return n % 100 == 0 || n % 100 == 50; }
bool RoundFiveHundred(int n) { return n % 1000 == 0 || n % 1000 == 500; }

// A career milestone is a play line of its own, set apart by an empty line.
void CareerLine(std::string_view text, int number) {
  // Added to the game's play lines at once, so composing the introduction has an effect beyond the
  // text it returns.
  const std::string count = N(number);
  game::AddPlayLine({text, count});
  game::AddPlayLine({});
}

// Introduces one starter: name and club first, then season form, record against this opponent and
// milestones. A playoff game or a league's opening day stops after the name. otherHadNoStart lets
// the home pitcher's sentence say "also".
std::string Pitcher(int side, bool otherHadNoStart) {
  const game::GameState& g = game::Game();
  const int slot = g.Counts.Fielders(side, 1);
  if (!ValidSlot(slot)) return {};
  const store::PlayerRecord& p = SlotPlayer(side, slot);
  const store::PitchingStatLine& season = p.Pitching[2];
  const std::string city = City(side);
  std::string text;
  if (side == kVisitors) {
    text = Name(p) + " " + PhraseVariant(151) + " " + city + ". ";
  } else {
    text = R(10) >= 2 ? "He'll be opposed by " + Name(p) + " for " + city + ". "
                      : Name(p) + " will be on the mound for " + city + ". ";
  }
  if (g.PlayoffGame || (g.GameType == game::GameKind::League && OpeningDay())) return text;
  // Without a start there is no record worth reading out, so one first-start phrase replaces
  // everything below.
  if (season.GS == 0) {
    if (side == kHome && otherHadNoStart) return text + "He's also making his first start. ";
    const int draw = R(10);
    if (draw == 1) return text + "Making his first start. ";
    if (draw == 2) return text + "It's his first start of the year. ";
    return text + "He'll be " + PhraseVariant(152) + ". ";
  }
  // The season figures do not yet include today's game, so 19 means that this one could bring the
  // 20th.
  if (season.W == 19) text += "He's going for his 20th win of the season. ";
  if (season.W == 29) text += "He's going for his 30th win of the season. ";
  if (season.L == 19) text += "He's trying to avoid his 20th loss of the season. ";
  if (season.L == 29) text += "He's trying to avoid his 30th loss of the season. ";
  const std::string era = Era(season.ER, season.Outs, "##0.00");
  text += "He's made " + N(season.GS) + (season.GS == 1 ? " start on the year" : " starts on the year");
  if (season.W + season.L > 0) {
    text += " and is " + N(season.W) + " and " + N(season.L) + " with an ERA of " + era + ". ";
  } else {
    text += ", with no decisions and an ERA of " + era + ". ";
  }
  const int opponent = store::Sides().SideTeam[3 - side];
  // The per-opponent arrays are read only for a team number within their range that OpponentIndex
  // maps to itself.
  if (opponent >= 1 && opponent <= kOpponentTables && store::OpponentIndex(opponent) == opponent) {
    const store::PlayerRecord3& vs = store::Sides().SidePlayers3(side, slot);
    const std::string opposing = City(3 - side);
    // Today's start is counted in: after two earlier starts against this club it is his third.
    text += "His " + ScreenServiceTable().OrdinalText(vs.OppGS[opponent] + 1) + " start against " + opposing + ". ";
    if (vs.OppGS[opponent] > 0 && vs.OppW[opponent] + vs.OppL[opponent] > 0) {
      const int outs = vs.OppOuts[opponent];
      // Earned runs per 27 outs, that is nine innings: 10 runs in 60 outs give 4.50. No outs gives
      // 0 instead of a division by zero.
      const double against = outs == 0 ? 0 : vs.OppER[opponent] * 27.0 / outs;
      text += "He's " + N(vs.OppW[opponent]) + " and " + N(vs.OppL[opponent]) + " with a " +
              store::FormatNumber(against, "###0.00") + " ERA against " + opposing + ". ";
    }
  }
  if (season.ShO == 9) text += "He's looking for his 10th shutout on the year. ";
  // The season's strikeouts are held in two parts, and only their sum can be compared with the
  // milestone.
  const int strikeouts = p.Against(2, 1).K + p.Against(2, 2).K;
  if (strikeouts >= 285 && strikeouts <= 299) {
    text += "He's looking for his 300th strikeout of the year. He is sitting at " + N(strikeouts) + ". ";
  }
  if (CareerStatsShown()) {
    const store::CareerRecord& career = store::CareerOf(p.PlayerId);
    // Career total, this season and the possible win today: 137 + 12 + 1 makes 150, which is
    // announced.
    const int win = career.Wins + season.W + 1;
    if (!store::CareerSeasonMissing(career, Club(kHome).Season) && win >= 10 && RoundFifty(win)) {
      CareerLine("looking for career win number ", win);
    }
  }
  return text;
}

// Changes only the letters A to Z and leaves other bytes as they are, whatever the locale.
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Goes through the nine batting spots and adds a sentence for each mark a batter is close to, so
// one batter may get several. In a playoff game only the hitting streak is left. Spots without a
// valid roster slot are skipped.
std::string Batters(int side) {
  const game::GameState& g = game::Game();
  std::string text;
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = g.Counts.BattingOrder(side, spot);
    if (!ValidSlot(slot)) continue;
    const int position = g.Counts.BattingOrderPosition(side, spot);
    const store::PlayerRecord& p = SlotPlayer(side, slot);
    const std::string prefix =
        City(side) + " " + Lower(ScreenServiceTable().PositionName(position)) + " " + Name(p);
    const int homeRuns = p.Batting(2, 1).HR + p.Batting(2, 2).HR;
    const int hits = p.Batting(2, 1).H + p.Batting(2, 2).H;
    const int atBats = p.Batting(2, 1).AB + p.Batting(2, 2).AB;
    const int runsBattedIn = p.Batting(2, 1).RBI + p.Batting(2, 2).RBI;
    const store::BattingExtraLine& extra = p.BattingExtra[2];
    if (!g.PlayoffGame) {
      // Tested for the figure just before the mark: 39 announces the 40th. The ending "th" fits
      // because these marks end in 0.
      if (homeRuns == 39 || homeRuns == 49) {
        text += prefix + " is looking for his " + N(homeRuns + 1) + "th Home Run of the season. ";
      }
      if (homeRuns == 59 || homeRuns == 69 || homeRuns == 79) {
        text += prefix + " is looking for his " + N(homeRuns + 1) + "th Home Run of the season! ";
      }
      if (hits == 199 || hits == 249) text += prefix + " is looking for his " + N(hits + 1) + "th hit of the season. ";
      if (runsBattedIn > 150 && runsBattedIn > Games(kVisitors) + 10) {
        text += prefix + (g.Records.DayNight == 'N' ? " enters tonight's game with " : " enters today's game with ") +
                N(runsBattedIn) + " RBI's on the season. ";
      }
      if (extra.SB == 99) text += prefix + " is looking for his 100th steal of the season. ";
    }
    if (extra.HitStreak >= 10) {
      // "An" goes before 11 and 18, which are spoken with a vowel first.
      text += prefix + (extra.HitStreak == 11 || extra.HitStreak == 18 ? " is riding an " : " is riding a ") +
              N(extra.HitStreak) + " game hitting streak. ";
    }
    if (CareerStatsShown() && g.GameType != game::GameKind::Exhibition && !g.PlayoffGame) {
      const store::CareerRecord& career = store::CareerOf(p.PlayerId);
      const int homeRun = career.HomeRuns + homeRuns + 1;
      if (!store::CareerSeasonMissing(career, Club(kHome).Season) && homeRun >= 100 && RoundFifty(homeRun)) {
        CareerLine(Name(p) + " is looking for career HR number ", homeRun);
      }
      const int hit = career.Hits + hits + 1;
      if (hit >= 100 && RoundFiveHundred(hit)) CareerLine(Name(p) + " is looking for career hit number ", hit);
    }
    if (extra.HitStreak > 39) text += "It's one of the longest streaks in history. ";
    if (g.PlayoffGame) continue;
    // The at-bat limit is tested first and so also guards the division. 160 hits in 420 at-bats
    // give about .381, which is over the limit.
    if (atBats > 400 && static_cast<double>(hits) / atBats > .375) {
      text += prefix + " comes into the day hitting " +
              std::string(platform::Trimmed(store::FormatNumber(static_cast<double>(hits) / atBats, "#.000"))) +
              " for the season. ";
    }
    // Looks at the position he plays today, and only at 4 to 6: more than 100 games there without
    // an error.
    if (position >= 4 && position <= 6 && p.Fielding(position, 2).G > 100 && p.Fielding(position, 2).E == 0) {
      text += "Keep your eye on " + prefix + ". He has yet to commit an error on the season. ";
    }
  }
  return text;
}

std::string Weather() {
  const game::GameWeather& w = game::Game().Weather;
  if (w.IndoorGame) return {};
  std::string text = "It's " + N(w.Temperature) + " degrees";
  if (w.WindSpeed > 0) text += ", wind speed " + N(w.WindSpeed) + " miles per hour. " + std::string(game::Text(w.Wind)) + " ";
  // Trailing blanks are dropped because the comparisons below are exact.
  const std::string precipitation(platform::RightTrimmed(w.Precipitation.View()));
  struct Spoken {
    std::string_view Kind;
    std::string_view Words;
  };
  constexpr Spoken kPrecipitation[] = {
      {"Rain", " and it's raining"},         {"Light Rain", " and we have light rain"},
      {"Heavy Rain", " and we have heavy rain"}, {"Snow", " and it's snowing"},
      {"Light Snow", " and we have light snow"}, {"Heavy Snow", " and we have heavy snow"},
  };
  if (precipitation == "Threatening") text += " and we have a " + N(w.RainChance) + "% chance of rain";
  // A kind that is not in the table adds no words.
  for (const Spoken& s : kPrecipitation) {
    if (precipitation == s.Kind) text += s.Words;
  }
  // Written "None", never "NONE": every outdoor weather sentence is closed,
  // the stop right after its last word (the wind's direction ends in a blank).
  if (precipitation != "NONE" || w.WindSpeed > 0) text = std::string(platform::RightTrimmed(text)) + ". ";
  return text;
}

// Compares the whole city name; the answer chooses between the two anthem sounds.
bool CanadianCity(std::string_view city) {
  return platform::OneOf(city, {"Canada", "Toronto", "Montreal", "Ottawa", "Winnipeg", "Alberta", "Vancouver"});
}

bool SecondGameOfDoubleHeader() {
  const store::LeagueTables& league = store::League();
  const int entry = game::Game().CurrentScheduleGame;
  return entry >= 1 && entry <= league.ScheduleCount && league.Schedule[entry].GameOfDay == 2;
}

// The anthem is play line 1's crowd sound; the first pitch's own lines
// replace it, so it never reaches the game's results.
void StartAnthem() {
  game::GameState& g = game::Game();
  NarratorState& n = Narrator();
  const store::SetupRecord& prefs = store::Setup();
  // Besides the two settings, AnthemPlayed keeps the anthem from starting twice, and the second
  // game of a doubleheader goes without it.
  if (prefs.NationalAnthem != 1 || prefs.SoundEffectsOn != 1 || n.AnthemPlayed || SecondGameOfDoubleHeader()) return;
  n.AnthemPlayed = true;
  n.AnthemStarted = true;
  g.Play.PlayCrowdSounds[1] = CanadianCity(City(kHome)) ? 130 : 120;
  PlaySoundForPlay(1);
}

}  // namespace

// Prepares and shows the pregame frame. When there is no introduction the frame is hidden and
// PreGameIntroductionShown is left as it was.
void AnnouncePreGame() {
  game::GameState& g = game::Game();
  StartAnthem();
  // A temperature below zero is taken as weather not yet set. This has to happen before composing,
  // which reads the weather; an internet client does not set it here.
  if (g.Weather.Temperature < 0 && !g.IsInternetClient) ScreenServiceTable().SetGameWeather();
  ScreenTable& t = GameScreen();
  std::string text = ComposePreGameText();
  if (text.empty()) {
    t.SetVisible("PregameFrame", false);
    return;
  }
  Narrator().PregameTextBuffer = std::move(text);
  // Both pitchers come before PlacePreGameFrame, which works from the picture sizes set here.
  ShowPreGamePitcher(1);
  ShowPreGamePitcher(2);
  PlacePreGameFrame();
  t.SetCaption("PregameText", Narrator().PregameTextBuffer);
  t.SetVisible("PregameFrame", true);
  t.Raise("PregameFrame");
  Narrator().PreGameIntroductionShown = true;
}

void SpeakPreGameText() {
  // Lets pending events run before the speech starts.
  platform::CurrentWaiter().Sleep(0);
  SpeakInBackground(Narrator().PregameTextBuffer);
}

// Joins the parts in speaking order. The order also fixes which draws each part gets, so moving a
// call changes the wording of later ones.
std::string ComposePreGameText() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const bool empty = c.RunnerOnBase[1] == 0 && c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0;
  if (!(c.Outs == 0 && empty && c.Inning < 2 && c.BattingSide == kVisitors && c.TeamRuns[kVisitors] == 0)) return {};
  const std::string v = City(kVisitors);
  const std::string h = City(kHome);
  std::string text = "Welcome to ";
  if (g.GameType == game::GameKind::League && !g.PlayoffGame && OpeningDay()) text += "Opening Day at ";
  text += std::string(platform::Trimmed(store::ParkDisplayName(store::Ballparks().CurrentPark, Club(kHome).Season))) + " ";
  text += Occasion(v, h);
  text += Matchup();
  text += Delays();
  if (!g.PlayoffGame) text += Streak(kVisitors) + Streak(kHome);
  const int visitingPitcher = c.Fielders(kVisitors, 1);
  // Worked out before either pitcher is introduced, because the home pitcher's text depends on the
  // visitor's starts.
  const bool visitorHadNoStart = !ValidSlot(visitingPitcher) || SlotPlayer(kVisitors, visitingPitcher).Pitching[2].GS == 0;
  // Separate statements keep the visitor first: both calls may draw and add career lines, and
  // "He'll be opposed by" refers back to him.
  text += Pitcher(kVisitors, false);
  text += Pitcher(kHome, visitorHadNoStart);
  text += Batters(kVisitors) + Batters(kHome);
  text += Weather();
  return text;
}

}  // namespace zephra::gamescreen
