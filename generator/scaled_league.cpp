#include "generator/scaled_league.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

namespace zephra::generator {

namespace {

constexpr int kLeagueTeamLimit = 40;
constexpr int kDivisionTeamLimit = 10;
constexpr int kDivisionLimit = 4;
// The shipped league's parks are 2..17; invented teams' parks follow.
constexpr int kFirstInventedPark = 18;
constexpr int kSeriesGames = 3;

// Invented teams are put together from these: each prefix meets each root
// once, so the 64 cities a full league may need and their abbreviations
// never repeat.
struct CityPart {
  const char* Name;
  const char* Letters;
};
constexpr std::array<CityPart, 8> kPrefixes = {{{"North", "N"}, {"South", "S"}, {"East", "E"}, {"West", "W"},
                                                {"Port", "P"}, {"Fort", "F"}, {"Glen", "G"}, {"Cedar", "C"}}};
constexpr std::array<CityPart, 8> kRoots = {{{"Falls", "FA"}, {"Hollow", "HO"}, {"Junction", "JU"},
                                             {"Mills", "MI"}, {"Landing", "LA"}, {"Prairie", "PR"},
                                             {"Harbor", "HA"}, {"Bluff", "BL"}}};
constexpr std::array<const char*, 16> kNicknames = {
    "Badgers", "Ospreys", "Coyotes", "Bobcats", "Lynx",    "Kestrels", "Otters",     "Elk",
    "Sparrows", "Moose",  "Beavers", "Cranes",  "Trappers", "Millers", "Harvesters", "Pilots"};
constexpr std::array<const char*, 8> kManagerFirst = {"Art", "Bud", "Clem", "Doc", "Earl", "Fritz", "Gil", "Hank"};
constexpr std::array<const char*, 8> kManagerLast = {"Ashford", "Bellamy", "Crandall", "Dorsey",
                                                     "Embry",   "Fulton",  "Halsey",   "Ingram"};
constexpr std::array<const char*, 3> kParkKinds = {"Field", "Park", "Stadium"};

constexpr std::int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The k-th invented team, numbered `number`.
DemoTeam InventedTeam(int k, int number) {
  const auto at = [](const auto& list, int i) { return list[static_cast<std::size_t>(i) % list.size()]; };
  // Each round of the prefixes shifts the roots by one.
  const int round = k / static_cast<int>(kPrefixes.size());
  const CityPart& prefix = at(kPrefixes, k);
  const CityPart& root = at(kRoots, round + k);
  const std::string city = std::string(prefix.Name) + " " + root.Name;
  DemoTeam team;
  team.Number = number;
  team.City = city;
  team.Nickname = at(kNicknames, k);
  team.Abbreviation = std::string(prefix.Letters) + root.Letters;
  team.Manager = std::string(at(kManagerFirst, k)) + " " + at(kManagerLast, round + k);
  team.ForeColor = Rgb(255, 255, 255);
  team.BackColor = Rgb(20 + k * 53 % 160, 20 + k * 97 % 160, 20 + k * 31 % 160);
  team.Park = DemoPark{kFirstInventedPark + k, city + " " + at(kParkKinds, k), city, 35000 + k * 1733 % 9000};
  return team;
}

// Games between division rivals and between other teams that give every
// team `games`: rivals meet at least as often as others, an even number of
// times where possible (so they split home and away), and about twice as
// often as others.
std::pair<int, int> SplitSeasonGames(int rivals, int others, int games) {
  std::optional<std::tuple<bool, int, int, int>> best;  // odd rival games, distance from twice, rival, other
  const int mostOther = others == 0 ? 0 : games / others;
  for (int other = 0; other <= mostOther; ++other) {
    const int rest = games - other * others;
    int rival = 0;
    if (rivals == 0) {
      if (rest != 0) continue;
    } else {
      if (rest % rivals != 0 || rest / rivals < other) continue;
      rival = rest / rivals;
    }
    const std::tuple<bool, int, int, int> candidate{rival % 2 != 0, std::abs(rival - 2 * other), rival, other};
    if (!best || candidate < *best) best = candidate;
  }
  if (!best) {
    throw std::invalid_argument("no equal split of " + std::to_string(games) + " games over the opponents");
  }
  return {std::get<2>(*best), std::get<3>(*best)};
}

// Series of about three games; an even number of them when the games are
// even, so the two hosts split them exactly.
int Meetings(int games) {
  const int meetings = (games + kSeriesGames - 1) / kSeriesGames;
  return games % 2 == 0 && meetings % 2 != 0 ? meetings + 1 : meetings;
}

}  // namespace

DemoLeagueShape ScaledDemoLeague(const ScaledLeagueSize& size, const store::EraRecord& league1Era,
                                 const store::EraRecord& league2Era) {
  const int teams = size.TeamsPerLeague;
  const int divisions = size.DivisionsPerLeague;
  if (teams < 2 || teams > kLeagueTeamLimit || divisions < 1 || divisions > kDivisionLimit ||
      teams % divisions != 0 || teams / divisions > kDivisionTeamLimit) {
    throw std::invalid_argument("a league of " + std::to_string(teams) + " teams in " + std::to_string(divisions) +
                                " divisions cannot be numbered");
  }
  if (size.SeasonGames < 1) throw std::invalid_argument("a season needs games");
  const int perDivision = teams / divisions;

  const DemoLeagueShape shipped = ShippedDemoLeague(league1Era, league2Era);
  DemoLeagueShape shape = shipped;
  shape.FreeAgents = 0;
  shape.DraftRounds = 0;
  int invented = 0;
  for (int league = 1; league <= 2; ++league) {
    const std::vector<DemoTeam>& known = league == 1 ? shipped.League1 : shipped.League2;
    std::vector<DemoTeam>& made = league == 1 ? shape.League1 : shape.League2;
    made.clear();
    for (int i = 0; i < teams; ++i) {
      const int number = (league - 1) * kLeagueTeamLimit + i / perDivision * 10 + i % perDivision + 1;
      if (i < static_cast<int>(known.size())) {
        made.push_back(known[static_cast<std::size_t>(i)]);
        made.back().Number = number;
      } else {
        made.push_back(InventedTeam(invented++, number));
      }
    }
  }
  const auto [rival, other] = SplitSeasonGames(perDivision - 1, teams - perDivision, size.SeasonGames);
  shape.DivisionGames = rival;
  shape.OtherDivisionGames = other;
  shape.DivisionMeetings = Meetings(rival);
  shape.OtherDivisionMeetings = Meetings(other);
  return shape;
}

}  // namespace zephra::generator
