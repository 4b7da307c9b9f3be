/*
 * Rebuilds a season's daily lineups from a comma-separated text and switches the league's rules to
 * use them. The text is first parsed whole into games of two sides, with club names turned into
 * club numbers, so an unknown club stops the import before an entry is emptied. Then each club is
 * loaded, its daily store emptied and its sides replayed. Batters are matched in passes from
 * strict to loose, and the daily store itself tells a later pass which spots are still open. The
 * schedule is loaded before the clubs, as placing a starter may need the game's home club.
 */
#include "tools/data/lineups/lineup_texts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/csv_items.h"
#include "store/basics/numbers.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/text_items.h"
#include "store/state/sides.h"
#include "teams/daily/daily_store.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_progress.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/lineups/lineup_kit.h"
#include "tools/data/schedules/schedule_kit.h"

namespace zephra::tools::data {

namespace {

constexpr std::size_t kHeaderItems = 44;
// Eight leading items and 27 for each side, nine batters of three items, make 62.
constexpr std::size_t kGameItems = 62;

// The full name a code stands for must also be in one of the two league lists below, or the club
// counts as unknown.
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kClubCodes{{
    {"ATL", "Atlanta Braves"},       {"BOS", "Boston Red Sox"},      {"SLN", "St. Louis Cardinals"},
    {"DET", "Detroit Tigers"},       {"CHN", "Chicago Cubs"},        {"CAL", "California Angels"},
    {"CIN", "Cincinnati Reds"},      {"NYA", "New York Yankees"},    {"NYN", "New York Mets"},
    {"CLE", "Cleveland Indians"},    {"SFN", "San Francisco Giants"}, {"CHA", "Chicago White Sox"},
    {"PHI", "Philadelphia Phillies"}, {"MIN", "Minnesota Twins"},     {"LAN", "Los Angeles Dodgers"},
    {"WS2", "Washington Senators"},  {"PIT", "Pittsburgh Pirates"},  {"OAK", "Oakland Athletics"},
    {"HOU", "Houston Astros"},       {"BAL", "Baltimore Orioles"},
}};

// Names are compared with case, which is why both ATLANTA and Atlanta are listed. This list is
// searched before the second one, so a name in both would count as league 1.
constexpr std::array<std::string_view, 50> kFirstLeagueClubs{
    "ATLANTA", "HOUSTON", "MONTREAL", "PITTSBURGH", "PHILADELPHIA", "CINCINNATI", "COLORADO", "FLORIDA",
    "ST. LOUIS", "SAN DIEGO", "SAN FRANCISCO", "LOS ANGELES", "MILWAUKEE", "Boston Bees", "Arizona Diamondbacks",
    "Colorado Rockies", "Florida Marlins", "Los Angeles Dodgers", "Cincinnati Reds", "San Francisco Giants",
    "Atlanta Braves", "Houston Colt 45's", "Houston Astros", "San Diego Padres", "Montreal Expos", "New York Mets",
    "Philadelphia Phillies", "Chicago Cubs", "Pittsburgh Pirates", "St. Louis Cardinals", "Colorado", "Arizona",
    "Florida", "Los Angeles", "San Francisco", "Houston", "Montreal", "Philadelphia", "Pittsburgh", "Cincinnati",
    "San Diego", "St. Louis", "Atlanta", "Chicago(N)", "New York(N)", "Milwaukee Braves", "Brooklyn Dodgers",
    "New York Giants", "Boston Braves", "Milwaukee",
};

constexpr std::array<std::string_view, 50> kSecondLeagueClubs{
    "TEXAS", "TAMPA BAY", "CLEVELAND", "OAKLAND", "TORONTO", "DETROIT", "KANSAS CITY", "MINNESOTA", "BOSTON",
    "ANAHEIM", "BALTIMORE", "SEATTLE", "Los Angeles Angels", "Chicago(A)", "New York(A)", "New York Yankees",
    "Washington Senators", "Boston Red Sox", "Baltimore Orioles", "Chicago White Sox", "Oakland Athletics",
    "Cleveland Indians", "Detroit Tigers", "Minnesota Twins", "Kansas City Royals", "Seattle Pilots",
    "California Angels", "Tampa Bay Devil Rays", "Tampa Bay", "Anaheim Angels", "Boston", "Baltimore", "Oakland",
    "Cleveland", "Detroit", "Minnesota", "Seattle", "California", "Kansas City", "Texas", "Toronto", "Anaheim",
    "Texas Rangers", "Milwaukee Brewers", "Seattle Mariners", "Toronto Blue Jays", "Kansas City Athletics",
    "Philadelphia Athletics", "St. Louis Browns", "Washington Nationals",
};

struct LineupClub {
  std::string Name;  // after the mark and the code table
  int League = 0;
};

LineupClub PlaceClub(std::string_view clubText) {
  std::string text(platform::Trimmed(clubText));
  // The mark is only cut off; the league comes from the lists. "Chicago Cubs [NL]" becomes
  // "Chicago Cubs", which the first list holds, and "OAK" becomes "Oakland Athletics", which the
  // second holds.
  if (text.size() >= 4 && (text.ends_with("[AL]") || text.ends_with("[NL]"))) text.resize(text.size() - 4);
  text = std::string(platform::Trimmed(text));
  for (const auto& [code, name] : kClubCodes) {
    if (text == code) text = std::string(name);
  }
  if (std::ranges::find(kFirstLeagueClubs, text) != kFirstLeagueClubs.end()) return {text, 1};
  if (std::ranges::find(kSecondLeagueClubs, text) != kSecondLeagueClubs.end()) return {text, 2};
  return {text, 0};
}

// The highest in-league club of the league's forty whose city begins with
// the club text's first five characters, ignoring case; 0 for none.
int ClubOfLeague(const LineupClub& club) {
  // Five characters bridge full club names and bare cities: "Los Angeles Dodgers" gives "LOS A",
  // as the city "Los Angeles" does. They still tell "SAN D" from "SAN F".
  const std::string prefix = platform::UpperCase(club.Name.substr(0, 5));
  // League 1 searches clubs 1 to 40, and every other value searches 41 to 80. Callers therefore
  // have to turn league 0 away first.
  const int first = club.League == 1 ? 1 : 41;
  int found = 0;
  for (int team = first; team < first + 40; ++team) {
    const store::TeamRecord& t = store::Teams(team);
    if (t.InLeague == 1 && platform::UpperCase(t.City.Str().substr(0, 5)) == prefix) found = team;
  }
  return found;
}

struct Batter {
  std::string Text;
  int Position = 0;
};

struct Side {
  int Team = 0;
  std::string Starter;
  std::array<Batter, 9> Batters;
};

struct LineupGame {
  int Number = 0;  // k, from 1
  int Month = 0;
  int Day = 0;
  int Game = 1;
  std::array<Side, 2> Sides;  // visitors, home
};

std::vector<LineupGame> ReadGames(const std::vector<std::string>& items) {
  std::vector<LineupGame> games;
  // One value serves the whole text, carried on from batter to batter, side to side and game to
  // game; it is 0 until a known position text is read.
  int lastPosition = 0;
  for (std::size_t at = kHeaderItems; at < items.size(); at += kGameItems) {
    // Item numbers count from 1 within the game. Items past the end of the text read as empty, so
    // a cut-off last game cannot run beyond the list.
    const auto item = [&](std::size_t n) -> std::string {
      return at + n - 1 < items.size() ? items[at + n - 1] : std::string();
    };
    LineupGame game;
    game.Number = static_cast<int>(games.size()) + 1;
    const std::string date = item(1);
    const std::size_t slash = date.find('/');
    game.Month = static_cast<int>(store::Val(date.substr(0, slash)));
    // The date is split at its first slash: "4/15" gives month 4 and day 15. Without a slash the
    // day is 0.
    game.Day = slash == std::string::npos ? 0 : static_cast<int>(store::Val(date.substr(slash + 1)));
    // A game number below 1 is filed as game 1.
    game.Game = std::max(1, static_cast<int>(store::Val(item(2))));
    for (std::size_t s = 0; s < 2; ++s) {
      const LineupClub club = PlaceClub(item(3 + s));
      // An empty club text ends here too, so a last group without its clubs stops the import
      // instead of becoming a game.
      if (club.League == 0) {
        throw ToolStop("TEAM: " + std::string(platform::Trimmed(item(3 + s))) +
                       " not represented!  Game/LineupCT: " + std::to_string(game.Number));
      }
      Side& side = game.Sides[s];
      // This is 0 when the league has no matching club in play; the game is still kept and
      // counted.
      side.Team = ClubOfLeague(club);
      side.Starter = item(5 + 2 * s);
      for (std::size_t spot = 0; spot < 9; ++spot) {
        // The visitors' batters start at item 9 and the home side's at item 36, so the last home
        // batter has items 60 to 62, the end of the group.
        const std::size_t first = 9 + 27 * s + 3 * spot;
        // A position text the table lacks keeps the position read last.
        if (const std::optional<int> position = PositionOfText(item(first + 2))) lastPosition = *position;
        side.Batters[spot] = {item(first), lastPosition};
      }
    }
    games.push_back(std::move(game));
  }
  return games;
}

std::string Upper(std::string_view text) { return platform::UpperCase(text); }

// Every text begins and ends with an empty one, so without this check a player with a blank name
// part would match every batter.
bool StartsWith(std::string_view text, std::string_view start) { return !start.empty() && text.starts_with(start); }
bool EndsWith(std::string_view text, std::string_view end) { return !end.empty() && text.ends_with(end); }

// The season's home club of the game: the schedule's game of the date and
// both clubs, whichever way round it lists them; the text's home club when
// the schedule lacks it.
int ScheduledHome(const LineupGame& game) {
  const store::LeagueTables& league = store::League();
  const int visitor = game.Sides[0].Team;
  const int home = game.Sides[1].Team;
  // The game of the day is not compared, so both games of a doubleheader take the home club of the
  // first record found.
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& s = league.Schedule[n];
    if (s.Month != game.Month || s.Day != game.Day) continue;
    if ((s.VisitorTeam == visitor && s.HomeTeam == home) || (s.VisitorTeam == home && s.HomeTeam == visitor)) {
      return s.HomeTeam;
    }
  }
  return home;
}

// Places one side of one game into the daily store for the club now loaded in the lineup side. It
// keeps references to the game and the side, so both must outlive it; here it is used as a
// temporary inside the loop over them.
class SideImport {
 public:
  SideImport(int team, const LineupGame& game, const Side& side) : team_(team), game_(game), side_(side) {}

  void Run() {
    Starter();
    if (!ManagerMonth(game_.Month)) return;
    // All nine spots go through the strict pass before a looser one starts, and the looser passes
    // see only spots still empty. A loose match therefore cannot replace a strict one.
    for (int spot = 1; spot <= 9; ++spot) FirstPass(spot);
    for (int spot = 1; spot <= 9; ++spot) {
      if (Empty(spot)) SecondPass(spot);
    }
    for (int spot = 1; spot <= 9; ++spot) {
      if (Empty(spot)) ThirdPass(spot);
    }
  }

 private:
  const store::PlayerRecord& Player(int slot) const { return store::Sides().SidePlayers(kLineupSide, slot); }
  const Batter& BatterAt(int spot) const { return side_.Batters[static_cast<std::size_t>(spot - 1)]; }
  bool Empty(int spot) const { return teams::ReadDailyEntry(team_, game_.Month, game_.Day, spot, game_.Game).Slot == 0; }
  // The passes do not stop at a match. A later write replaces the earlier one, so among several
  // matching slots the highest is kept.
  void Put(int spot, int slot, int position) const {
    teams::WriteDailyEntry(team_, game_.Month, game_.Day, spot, game_.Game, {slot, position});
  }

  void Starter() const {
    const std::string starter = Upper(platform::Trimmed(side_.Starter));
    // Clubs above 40 qualify in every game after 1972, the others only when the home club is above
    // 40. Club 12 visiting club 50 in 1980 qualifies; at home to club 50 it does not.
    const bool designatedHitter = store::Teams(41).Season > 1972 && (team_ > 40 || ScheduledHome(game_) > 40);
    if (designatedHitter) {
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        if (ClubPlayerAt(slot) && Upper(NameKey(Player(slot))) == starter) Put(10, slot, 1);
      }
    }
    if (!ManagerMonth(game_.Month) || !Empty(10)) return;
    // Spot 10 is still open, so the starter's text now only has to begin with a player's name,
    // which allows something after it. In return the player must have pitched in at least one
    // game.
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!ClubPlayerAt(slot) || GamesAtPosition(Player(slot), 1) < 1) continue;
      const store::PlayerRecord& p = Player(slot);
      const std::string key = Upper(NameKey(p));
      // For these three seasons a text that ends with the name also counts, so something may stand
      // before it.
      const bool endingCounts = p.Season == 1992 || p.Season == 1994 || p.Season == 1995;
      if (StartsWith(starter, key) || (endingCounts && EndsWith(starter, key))) Put(10, slot, 1);
    }
  }

  void FirstPass(int spot) const {
    const Batter& batter = BatterAt(spot);
    const std::string text = Upper(platform::Trimmed(batter.Text));
    const bool season1968 = store::Teams(team_).Season == 1968;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!ClubPlayerAt(slot)) continue;
      const store::PlayerRecord& p = Player(slot);
      const std::string key = Upper(NameKey(p));
      // The text may carry more than the name: "BOB SMITH JR" begins with "BOB SMITH" and matches.
      bool matches = text == key || StartsWith(text, key);
      if (!matches && season1968) {
        const std::string first = Upper(p.FirstName.Str());
        const std::string last = Upper(p.LastName.Str());
        // In 1968 three letters of the last name are enough, so "BOB SMITT" finds Bob Smith.
        // Failing that, the full last name at the end with the same first two letters will do, so
        // "ROB SMITH" finds Robert Smith.
        matches = StartsWith(text, first + " " + last.substr(0, 3)) ||
                  (EndsWith(text, last) && first.size() >= 2 && text.compare(0, 2, first, 0, 2) == 0);
      }
      if (matches) Put(spot, slot, batter.Position);
    }
  }

  void SecondPass(int spot) const {
    const Batter& batter = BatterAt(spot);
    const std::string text = Upper(batter.Text);
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!ClubPlayerAt(slot)) continue;
      const store::PlayerRecord& p = Player(slot);
      // The match that follows is weaker, so a fielder must have played the batter's position. The
      // DH, position 10, has no fielding games and skips this test.
      if (batter.Position >= 1 && batter.Position <= 9 && GamesAtPosition(p, batter.Position) == 0) continue;
      const std::string first = p.FirstName.Str();
      // The last name must end the text and the first letters must agree: "R Smith" finds Robert
      // Smith, but not Tom Smith.
      if (EndsWith(text, Upper(p.LastName.Str())) && !batter.Text.empty() && !first.empty() &&
          batter.Text[0] == first[0]) {
        Put(spot, slot, batter.Position);
      }
    }
  }

  void ThirdPass(int spot) const {
    const Batter& batter = BatterAt(spot);
    const std::string text = Upper(batter.Text);
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!ClubPlayerAt(slot)) continue;
      const store::PlayerRecord& p = Player(slot);
      const std::string last = Upper(p.LastName.Str());
      // A DH counts as playing there, as no fielding games are kept for him. A position still at 0
      // does not, so only the test on the text's ending can succeed for it.
      const bool playsThere = batter.Position == 10 || GamesAtPosition(p, batter.Position) > 0;
      // The last name alone decides here. At the end of the text it is enough by itself; at the
      // start, as in "Smith, R", the player must also have played the position. The third test
      // bridges "ST.CLAIR" on the roster and "ST. CLAIR" in the text by their openings alone.
      if (EndsWith(text, last) || (playsThere && StartsWith(text, last)) ||
          (playsThere && last.starts_with("ST.") && text.starts_with("ST. "))) {
        Put(spot, slot, batter.Position);
      }
    }
  }

  int team_;
  const LineupGame& game_;
  const Side& side_;
};

}  // namespace

std::string OldLineupFileName(int season) { return "LUF-" + std::to_string(season) + ".txt"; }

int LineupTextLeague(std::string_view clubText) { return PlaceClub(clubText).League; }

int ImportOldDailyLineups(const std::filesystem::path& league, platform::Talk& talk) {
  const std::filesystem::path file =
      store::ResolveFileName(InputFolder(InputSet::OldLineupTexts), OldLineupFileName(OpenSeason()));
  const std::optional<std::string> text = store::ReadTextFile(file);
  // StopUnread does not return, so the text is known to be there when it is used below.
  if (!text) StopUnread(file);
  const std::vector<LineupGame> games = ReadGames(store::ReadCsvItems(*text));
  // Loaded before the walk, as the starter's DH test searches the schedule for the game's home
  // club.
  store::LoadSchedule(league);

  // Each club is loaded once and takes its games in the text's order.
  ForEachClubLoaded(league, kLineupSide, [&games](int team, int) {
    // Emptied once before the club's games, not for each game, or a later game would wipe out the
    // ones already placed.
    teams::ClearDailyStore(team, teams::DailyClearKind::All);
    for (const LineupGame& game : games) {
      for (const Side& side : game.Sides) {
        if (side.Team != team) continue;
        // The number is the game's place in the text. Clubs are the outer loop, so it starts low
        // again with each club, and a game comes up once for each of its two sides.
        Progress().Show("LineupTextCommand", "Building game number: " + std::to_string(game.Number));
        SideImport(team, game, side).Run();
      }
    }
    Progress().Yield();
  });

  store::OpenLeague(league);
  // The three rules are set on the record of the league just opened and then saved, so the change
  // reaches the league's files and not only memory.
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.MultiGameInjuries.Set("N");
  rules.UseDailyLineups = 1;
  rules.UseTransactionDates = 1;
  store::SaveLeagueRules(league);
  TellDone(talk, "Imported " + std::to_string(games.size()) + " games. Schedule count is: " +
           std::to_string(store::League().ScheduleCount));
  // Counts the games read from the text, whether or not their players were found on a roster.
  return static_cast<int>(games.size());
}

}  // namespace zephra::tools::data
