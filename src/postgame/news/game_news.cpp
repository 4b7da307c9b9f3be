/*
 * Writes the news items of one game for the side the cursor points at, leaving playoff games out.
 * WriteGameNews makes a single NewsWriter, which numbers its items from the end of the news file;
 * team items go first, then the items of each player on the roster. A player's milestones are
 * added to his batting item, if he has one, by rewriting that record, and a 20th or 30th win joins
 * his pitching item in the same way. One record can therefore carry several pieces of news.
 */
#include "platform/text_helpers.h"
#include "postgame/game_news.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/helpers/game_lines.h"
#include "game/state.h"
#include "postgame/bookkeeping/game_parts.h"
#include "postgame/state.h"
#include "store/state/cursors.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/news.h"
#include "store/basics/numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

// Parts the heading from the news, and one piece of news from the next, inside a single item's
// text.
constexpr char kCR = '\r';

std::string Number(int n) { return std::to_string(n); }

// The items of one side, numbered from the file's next record on.
class NewsWriter {
 public:
  // The file's length is read only here and next_ then counts on in memory: with 12 items in the
  // file the first new one is 13. A second writer used at the same time could hand out the same
  // numbers, so one writer serves the whole run.
  explicit NewsWriter(int side) : team_(store::Sides().SideTeam[side]) {
    const store::RecordFile file(store::Folders().LeagueFolder / store::kNewsFile, store::kNewsRecordLength);
    next_ = store::CountNewsItems(file.ByteLength()) + 1;
  }

  // Writes a new item; returns its number.
  int Write(char kind, int slot, const std::string& text) {
    const int number = next_++;
    Rewrite(number, kind, slot, text);
    return number;
  }

  // Builds the whole record afresh from the current date, team and box file, so a caller adding to
  // an item must pass its full text and not just the addition.
  void Rewrite(int number, char kind, int slot, const std::string& text) const {
    const game::GameState& g = game::Game();
    store::NewsRecord item;
    item.Month = store::ClampToByte(g.CurrentMonth);
    item.Day = store::ClampToByte(g.CurrentDay);
    item.TeamNumber = store::ClampToByte(team_);
    // Slot 0 marks an item about the team, which is stored with player number 0.
    item.PlayerNumber = slot > 0 ? store::Teams(team_).Roster[slot] : std::int16_t{0};
    item.Kind = std::string(1, kind);
    item.Text = text;
    item.BoxFileName = Box().BoxFileName;
    store::WriteNewsItem(number, item);
  }

 private:
  int team_;
  int next_ = 1;
};

struct TeamGame {
  int K = 0, HR = 0, WalksAllowed = 0, SB = 0, GrandSlams = 0;
};

TeamGame SumTeamGame(int side, int team) {
  TeamGame sum;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    // Slots whose player carries another team number do not count towards the team's sums.
    if (p.Team != team) continue;
    const store::BattingStatLine b = game::GameBatting(side, slot);
    sum.K += b.K;
    sum.HR += b.HR;
    // These are walks given up by the side's pitchers, taken from the lines against them; the
    // walks its batters drew are not summed.
    sum.WalksAllowed += game::GameBattingAgainst(side, slot).BB;
    sum.SB += p.BattingExtra[3].SB;
    sum.GrandSlams += p.BattingExtra[3].GrandSlams;
  }
  return sum;
}

// Errors make news at 4, before 1946 at 5 and before 1926 at 6.
int ErrorsForNews(int season) { return season < 1926 ? 6 : season < 1946 ? 5 : 4; }

void WriteTeamItems(NewsWriter& news, int side, const store::TeamRecord& club) {
  const game::GameCounts& c = game::Game().Counts;
  const TeamGame game = SumTeamGame(side, store::Sides().SideTeam[side]);
  const std::string t = club.City.Str();
  const std::string cr(1, kCR);
  if (game.K >= 15) news.Write('T', 0, t + " " + cr + "Whiffed " + Number(game.K) + " Times");
  if (game.HR >= 5) news.Write('T', 0, t + " " + cr + Number(game.HR) + " Home Runs");
  if (game.WalksAllowed >= 10) news.Write('T', 0, t + cr + "Walked " + Number(game.WalksAllowed) + " Batters");
  if (game.SB >= 5) news.Write('T', 0, t + " " + cr + Number(game.SB) + " Stolen Bases");
  if (game.GrandSlams >= 5) news.Write('T', 0, t + cr + Number(game.GrandSlams) + " Grand Slams");
  if (club.Streak > 9) news.Write('T', 0, t + cr + Number(club.Streak) + " Game Winning Streak");
  // Hits and errors come from the game's own counts per side, not from the sums over the players.
  if (c.TeamHits[side] > 15) news.Write('T', 0, t + cr + Number(c.TeamHits[side]) + " Hits");
  if (c.TeamErrors[side] >= ErrorsForNews(club.Season)) news.Write('T', 0, t + cr + Number(c.TeamErrors[side]) + " Errors");
}

// The league batting average of the player's season, in hits per 1000 at-bats.
double LeagueAverage(const store::PlayerRecord& p) {
  // Seasons outside 1880 to 2050 use the row of 2009.
  const int season = p.Season >= 1880 && p.Season <= 2050 ? p.Season : 2009;
  return store::EraRowClamped(1, season).HitsRate;
}

using platform::Trimmed;

std::string BattingText(const store::BattingStatLine& b, int grandSlams) {
  std::string text;
  // The hits are left out when all of them were home runs: 2 hits, both homers, with 4 RBI give "2
  // HR's 4 RBI", while 3 hits with one homer and 4 RBI give "3 hits HR 4 RBI".
  if (b.H > 1 && b.H != b.HR) text += " " + Number(b.H) + " hits ";
  if (b.HR == 1) text += "HR ";
  if (b.HR > 1) text += Number(b.HR) + " HR's ";
  if (b.RBI > 3) text += Number(b.RBI) + " RBI ";
  if (grandSlams == 1) text += " GS ";
  if (grandSlams > 1) text += Number(grandSlams) + " GS ";
  return std::string(Trimmed(text));
}

// h is the number of hits that makes news, and h + 1 the RBI that do so alone. With h = 4, 5 RBI
// are enough, as are 4 hits with 2 RBI, or 2 homers with either 3 hits or 4 RBI.
bool BattingNews(const store::BattingStatLine& b, int h) {
  return (b.HR >= 2 && (b.H >= 3 || b.RBI >= 4)) || b.RBI >= h + 1 || (b.H >= h && b.RBI >= 2) ||
         (b.H >= h && b.HR >= 1 && b.RBI >= h + 1);
}

constexpr std::array<int, 14> kStreakMarks = {15, 20, 25, 30, 35, 40, 45, 50, 55, 56, 60, 65, 70, 75};
constexpr std::array<int, 8> kHomeRunMarks = {30, 40, 50, 60, 70, 80, 90, 100};
constexpr std::array<int, 2> kHitMarks = {200, 250};
constexpr std::array<int, 4> kRbiMarks = {100, 150, 200, 250};

// The value must equal a mark exactly: 30 home runs match and 31 do not. Requiring something today
// keeps a total that stands at 30 from making news again after a game without a homer.
template <std::size_t N>
bool Reached(const std::array<int, N>& marks, int value, int today) {
  return today > 0 && std::ranges::find(marks, value) != marks.end();
}

std::string PitchingText(const store::PitchingStatLine& p, const store::BattingStatLine& a, bool noHitter) {
  // A no-hitter replaces all the other figures.
  if (noHitter) return "No-Hitter!";
  // Innings, hits, earned runs and walks are shown only from 21 outs on; a shorter outing can show
  // just its strikeouts. Outs become innings and thirds, so 22 outs read "7.1 IP".
  const bool long7 = p.Outs >= 21;
  std::string text;
  if (long7) text += " " + Number(p.Outs / 3) + "." + Number(p.Outs % 3) + " IP " + std::string(1, kCR);
  if (long7 && a.H < 5) text += " " + Number(a.H) + " H ";
  if (long7 && p.ER < 3) text += " " + Number(p.ER) + " ER ";
  if (a.K > 4) text += " " + Number(a.K) + " K's ";
  if (long7 && a.BB < 3) text += " " + Number(a.BB) + " BB ";
  return text;
}

bool PitchingNews(const store::PitchingStatLine& p, const store::BattingStatLine& a, double leagueAverage) {
  // The lower the league's average, the more is asked of a pitcher. At 245 he needs 8 innings with
  // at most 1 earned run and 2 hits; at 240 or less, 9 innings with no earned run and at most 1
  // hit.
  const int inningsLimit = leagueAverage <= 240 ? 9 : leagueAverage <= 250 ? 8 : 7;
  const int runLimit = leagueAverage <= 240 ? 0 : leagueAverage <= 250 ? 1 : 2;
  // Dividing by 3.0 keeps the thirds: 26 outs are 8.67 innings and do not reach 9.
  const double innings = p.Outs / 3.0;
  // Ten strikeouts are enough however short the outing, and nine innings without an earned run
  // however many hits were allowed.
  return a.K >= 10 || (innings >= inningsLimit && p.ER <= runLimit && a.H <= runLimit + 1) ||
         (innings >= 9 && p.ER == 0);
}

void WritePlayerItems(NewsWriter& news, int side, int slot, const store::TeamRecord& club) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const std::string cr(1, kCR);
  const std::string heading = p.FirstName.Str() + " " + p.LastName.Str() + " - " + club.Abbreviation.Str() + cr;
  const double leagueAverage = LeagueAverage(p);
  // Where the league hits above 270, a batter needs 5 hits or 6 RBI instead of 4 or 5.
  const int h = leagueAverage > 270 ? 5 : 4;
  const store::BattingStatLine b = game::GameBatting(side, slot);
  // The marks below are compared with this sum of the two season lines, so it must already include
  // today's game for a mark to be reported on the day it is reached.
  const store::BattingStatLine season = game::Plus(p.Batting(2, 1), p.Batting(2, 2));

  int battingItem = 0;
  std::string battingText;
  if (BattingNews(b, h)) {
    battingText = heading + BattingText(b, p.BattingExtra[3].GrandSlams);
    battingItem = news.Write('P', slot, battingText);
  }
  // Without a batting item each milestone becomes an item of its own. With one, the text grows by
  // a line and the record is rewritten; battingText is captured by reference so that a second
  // milestone keeps the first.
  const auto milestone = [&](const std::string& text) {
    if (battingItem == 0) {
      news.Write('P', slot, heading + text);
      return;
    }
    battingText += cr + text;
    news.Rewrite(battingItem, 'P', slot, battingText);
  };
  const int streak = p.BattingExtra[2].HitStreak;
  if (Reached(kStreakMarks, streak, b.H)) milestone(Number(streak) + " game hitting streak");
  if (Reached(kHomeRunMarks, season.HR, b.HR)) milestone(Number(season.HR) + " HR's for season");
  if (Reached(kHitMarks, season.H, b.H)) milestone(Number(season.H) + " hits for season");
  if (Reached(kRbiMarks, season.RBI, b.RBI)) milestone(Number(season.RBI) + " RBI for season");

  const store::PitchingStatLine& pitching = p.Pitching[3];
  const store::BattingStatLine against = game::GameBattingAgainst(side, slot);
  int pitchingItem = 0;
  std::string pitchingText;
  if (PitchingNews(pitching, against, leagueAverage)) {
    // The side must have used a single pitcher; hitless work shared by several is reported with
    // the ordinary figures.
    const bool noHitter = PitchersUsedBy(side) == 1 && against.H == 0;
    pitchingText = heading + PitchingText(pitching, against, noHitter);
    pitchingItem = news.Write('P', slot, pitchingText);
  }
  const int wins = p.Pitching[2].W;
  const bool winner = WinningSideOfGame() == side && g.Record.WinningPitcherSlot == slot;
  // Only the winning pitcher of this game is considered, and only when his wins are exactly 20 or
  // 30.
  if (!winner || (wins != 20 && wins != 30)) return;
  if (pitchingItem == 0) {
    news.Write('P', slot, heading + Number(wins) + " wins");
  } else {
    // The earlier pitching text is passed again because Rewrite replaces the whole record.
    news.Rewrite(pitchingItem, 'P', slot, pitchingText + cr + Number(wins) + " wins");
  }
}

}  // namespace

void WriteGameNews() {
  const game::GameState& g = game::Game();
  const int side = store::Cursor().CurrentSide;
  // Leaves before the side tables are indexed with a side other than 1 or 2.
  if (g.PlayoffGame || side < 1 || side > 2) return;
  const int team = store::Sides().SideTeam[side];
  if (!store::IsTeamNumber(team)) return;
  const store::TeamRecord& club = store::Teams(team);
  NewsWriter news(side);
  WriteTeamItems(news, side, club);
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (store::Sides().SidePlayers(side, slot).Team != team) continue;
    WritePlayerItems(news, side, slot, club);
  }
}

}  // namespace zephra::postgame
