/*
 * Rebuilds a league folder from ten seasons of the player catalog: seasons are filtered and given
 * a franchise, joined into players, each player is placed with one club, and each club picks its
 * roster slot by slot. Lineups, manager defaults, rules, league name and companion names follow.
 * Club work goes through side 1 of the shared side tables, where a walk loads a club, changes it
 * and saves it, so a step that needs the previous one finished for all clubs gets a walk of its
 * own. Reading the catalog must come before the first change, since it can throw.
 */
#include "tools/data/classic/classic_decade.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "game/state.h"
#include "loading/team_load.h"
#include "manager/default_settings.h"
#include "manager/lineups/lineup_builder.h"
#include "manager/lineups/lineup_completion.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/state.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/files/file_names.h"
#include "store/league/address_book.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/state/sides.h"
#include "teams/player_moves/move_steps.h"
#include "tools/data/catalog/catalog_builder.h"
#include "tools/data/classic/classic_franchises.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/player_dates.h"
#include "tools/data/kit/record_count.h"
#include "tools/data/kit/tool_progress.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace fs = std::filesystem;

namespace {

constexpr int kSide = 1;
constexpr int kLastDecadeTeam = 80;
constexpr int kDecadeYears = 9;
constexpr int kCatcher = 2;
constexpr int kRightField = 9;
constexpr int kLastBattingSpot = 10;
constexpr char kLabel[] = "ClassicLabel";
constexpr char kButton[] = "CreateClassicDecadeCommand";
constexpr char kCompanionTeams[] = "Teamdata";

// The games at a position that make a picked player cover it.
constexpr std::array<int, 10> kCoverGames{0, 0, 10, 5, 5, 5, 5, 3, 3, 3};

struct Season {
  store::PlayerRecord Record;
  std::string Franchise;
  // Weighs a player's own seasons against each other; the picking between players uses games and
  // outs instead.
  double Value = 0;
};

// One player across his catalog seasons. Seasons holds indexes into the season list and Best
// points into it, so that list must stay alive and unchanged until the rosters are filled.
struct Candidate {
  std::string Key;
  int BirthYear = 0;
  std::vector<std::size_t> Seasons;
  int Franchise = 0;
  const Season* Best = nullptr;
  int FranchiseGames = 0;
  std::array<int, 10> PositionGames{};
  int Outs = 0;
  bool Taken = false;
};

int Games(const store::PlayerRecord& r) { return r.BattingExtra[1].G + r.Pitching[1].G; }

std::vector<int> DecadeClubs() {
  std::vector<int> clubs = InLeagueClubs();
  std::erase_if(clubs, [](int team) { return team > kLastDecadeTeam; });
  return clubs;
}

// Each club of the decade loaded into side 1, changed and saved.
void ForEachDecadeClub(const fs::path& league, const std::function<void(int team)>& change) {
  ForEachClubLoaded(league, kSide, DecadeClubs(), [&change](int team, int) { change(team); });
}

std::string NameKey(const store::PlayerRecord& r) { return r.FirstName.Str() + r.LastName.Str(); }

// What the decade's seasons lose of their old league: dates, photo name,
// saved lineups and the manager's settings of him.
void ReadyForDecade(store::PlayerRecord& r) {
  MakeActiveAllYear(r);
  r.RecentPitchCounts = {};
  r.PhotoFile.Set(store::CleanFileName(r.FirstName.Str() + "_" + r.LastName.Str() + ".jpg"));
  r.SavedLineupSpot = {};
  r.SavedLineupPosition = {};
  r.BullpenSpot = 0;
  r.LongRelief = 0;
  r.MopUp = 0;
  r.PinchHitRank = {};
  r.PreferredBatSpot = {};
  r.DepthRank = {};
}

// The decade's catalog seasons, each with its franchise; a franchise no
// club of the league has stops the tool before anything changes.
std::vector<Season> DecadeSeasons(int first, int last, const std::vector<std::string>& clubs) {
  const fs::path file = CatalogFile();
  const store::RecordFile catalog(file, store::kPlayerRecordLength);
  std::vector<store::PlayerRecord> records;
  if (catalog.Exists()) catalog.ReadAll(CountRecords(file, store::kPlayerRecordLength), records);
  std::vector<Season> seasons;
  for (store::PlayerRecord& r : records) {
    if (r.Season < first || r.Season > last) continue;
    ReadyForDecade(r);
    const std::optional<std::string> franchise = ClassicFranchise(r.OriginalTeam.Raw(), r.Season, r.League);
    if (!franchise) continue;
    if (std::find(clubs.begin(), clubs.end(), *franchise) == clubs.end()) {
      throw ToolStop("Missing Player Abbrev - Team NOT Found In League: " + platform::Padded(*franchise, 3) + "-" +
                     platform::Padded(r.FirstName.Str(), 15) + " " + r.LastName.Str() + " " + store::Str(r.Season));
    }
    r.OriginalTeam.Set(*franchise);
    seasons.push_back({r, *franchise, ClassicValue(r)});
  }
  return seasons;
}

std::vector<Candidate> JoinPlayers(const std::vector<Season>& seasons) {
  std::vector<Candidate> players;
  std::map<std::string, std::size_t> byKey;
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    const store::PlayerRecord& r = seasons[i].Record;
    const std::string key = NameKey(r);
    // The map holds indexes, not pointers, because players may move in memory as the vector grows.
    // Names are compared in upper case, so a difference in case does not split a player.
    const auto [at, added] = byKey.try_emplace(platform::UpperCase(key), players.size());
    if (added) players.push_back({key, r.Season - r.Age, {}});
    players[at->second].Seasons.push_back(i);
  }
  return players;
}

// His franchise by games (a drawn fraction breaks near ties), his best
// season there and his totals with it. A player with no season there is
// left out.
void PlaceWithFranchise(Candidate& c, const std::vector<Season>& seasons, const std::vector<int>& clubs) {
  // Below zero, so the first club is taken even with no games; a franchise without one of his
  // seasons then leaves Best null, and Eligible turns him away.
  double most = -1;
  for (const int team : clubs) {
    int games = 0;
    for (const std::size_t i : c.Seasons) {
      // Compares with the abbreviations as they now stand in the team table, so these must already
      // be in the catalog's spelling.
      if (seasons[i].Franchise == store::Teams(team).Abbreviation.Str()) games += Games(seasons[i].Record);
    }
    const double score = games + store::NextRandom();
    if (score > most) {
      most = score;
      c.Franchise = team;
      c.FranchiseGames = games;
    }
  }
  const std::string franchise = store::Teams(c.Franchise).Abbreviation.Str();
  for (const std::size_t i : c.Seasons) {
    const Season& s = seasons[i];
    if (s.Franchise != franchise) continue;
    if (c.Best == nullptr || s.Value >= c.Best->Value) c.Best = &s;
    for (int position = 1; position <= kRightField; ++position) {
      c.PositionGames[static_cast<std::size_t>(position)] += s.Record.Fielding(position, 1).G;
    }
    c.Outs += s.Record.Pitching[1].Outs;
  }
}

// Judged on the best season alone: at least 100 at-bats plus walks, 15 games pitched, or 100 outs,
// which is 33 1/3 innings. A player already taken is out for every club.
bool Eligible(const Candidate& c) {
  if (c.Best == nullptr || c.Taken) return false;
  const store::PlayerRecord& b = c.Best->Record;
  return b.SeasonBatting.AB + b.SeasonBatting.BB > 99 || b.Pitching[1].G > 14 || b.Pitching[1].Outs > 99;
}

// Both arrays are indexed by position: Coverage adds up the picked players' best-season games
// there, Covered counts those who reached the kCoverGames mark.
struct TeamNeeds {
  std::array<int, 10> Coverage{};
  std::array<int, 10> Covered{};
};

// The position with the lowest mark, where one covering player weighs as much as 500 games. A
// catcher with 150 games gives 150 / 5 + 100 = 130, so a position still at 0 comes before him. A
// tie goes to the higher position, so an empty roster starts at 9.
int NeededPosition(const TeamNeeds& needs) {
  int needed = kCatcher;
  double lowest = 0;
  for (int position = kCatcher; position <= kRightField; ++position) {
    const auto p = static_cast<std::size_t>(position);
    const double mark = needs.Coverage[p] / 5.0 + 100.0 * needs.Covered[p];
    if (position == kCatcher || mark <= lowest) {
      lowest = mark;
      needed = position;
    }
  }
  return needed;
}

int BestGamesAt(const Candidate& c, int position) { return c.Best->Record.Fielding(position, 1).G; }

// How much a club wants the player for a slot. Slots 1..6 go by outs, 7..14 by franchise games
// among those with more than 100 outs, 15..22 to one fielding position each, and the rest to long
// service plus help at the needed position. A score of 0 means not for this slot, since FillRoster
// takes only higher ones.
int SlotScore(const Candidate& c, int slot, int needed, const TeamNeeds& needs) {
  if (slot <= 6) return c.Outs;
  if (slot <= 14) return c.Outs > 100 ? c.FranchiseGames : 0;
  if (slot <= 22) {
    // Slot 15 is position 2 and slot 22 is position 9.
    const int position = slot - 13;
    const int games = c.PositionGames[static_cast<std::size_t>(position)];
    int score = c.Outs < 20 ? games : 0;
    // Regulars outrank players without the bonus: 400 games there with 120 in the best season
    // score 400 + 10000 + 10000 = 20400, while 90 games score 90.
    if (games >= 100 && BestGamesAt(c, position) > 79) score += 10000;
    if (games >= 300 && BestGamesAt(c, position) > 39) score += 10000;
    return score;
  }
  int score = c.FranchiseGames;
  if (BestGamesAt(c, needed) > 2) score += 100 + BestGamesAt(c, needed);
  if (slot == kClassicRosterSlots && needed == kCatcher && needs.Covered[kCatcher] < 2 &&
      BestGamesAt(c, kCatcher) > 2) {
    score += 10000;
  }
  return score;
}

// Fills the club loaded in side 1 from its franchise's players; its count.
int FillRoster(int team, std::vector<Candidate>& players, int& number, std::string& label) {
  TeamNeeds needs;
  int needed = kCatcher;
  int count = 0;
  store::TeamRecord& club = store::Teams(team);
  for (int slot = 1; slot <= kClassicRosterSlots; ++slot) {
    if (slot <= 25) needed = NeededPosition(needs);
    Candidate* pick = nullptr;
    int best = 0;
    for (Candidate& c : players) {
      if (c.Franchise != team || !Eligible(c)) continue;
      const int score = SlotScore(c, slot, needed, needs);
      // Strictly greater, so a tie keeps the player who comes first in the catalog and a score of
      // 0 picks nobody.
      if (score > best) {
        best = score;
        pick = &c;
      }
    }
    // Nobody fits this slot, but count and number do not advance either, so the roster has no gaps
    // and record numbers run on.
    if (pick == nullptr) continue;
    pick->Taken = true;
    for (int position = kCatcher; position <= kRightField; ++position) {
      const auto p = static_cast<std::size_t>(position);
      const int games = BestGamesAt(*pick, position);
      needs.Coverage[p] += games;
      if (games >= kCoverGames[p]) ++needs.Covered[p];
    }
    // Runs on across clubs, because the caller holds it: if the first club takes 32 players, the
    // next club's first one is number 33.
    ++number;
    ++count;
    club.Roster[count] = static_cast<std::int16_t>(number);
    store::PlayerRecord& p = store::Sides().SidePlayers(kSide, count);
    p = pick->Best->Record;
    p.Team = static_cast<std::int16_t>(team);
    p.PlayerId = static_cast<std::int16_t>(number);
    p.OriginalTeam = club.Abbreviation;
    store::Sides().SidePlayers2(kSide, count).RecordStamp[2] = 0;
  }
  const std::string city = club.City.Str();
  if (count < kClassicRosterSlots) label += city + " " + store::Str(count) + "  ";
  if (count > 25) {
    for (int position = kCatcher; position <= kRightField; ++position) {
      if (needs.Covered[static_cast<std::size_t>(position)] < 2) {
        label += city + "-" + std::string(narration::kPositionAbbreviations[static_cast<std::size_t>(position)]) + " ";
      }
    }
  }
  return count;
}

// Copies the batting order in the game counts to one saved lineup of the players. The lineup is
// cleared for the whole roster first, so a player not in the order ends with spot 0.
void SaveBuiltLineup(int lineup) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
    p.SavedLineupSpot[lineup] = 0;
    p.SavedLineupPosition[lineup] = 0;
  }
  const game::GameCounts& counts = game::Game().Counts;
  for (int spot = 1; spot <= kLastBattingSpot; ++spot) {
    const int slot = counts.BattingOrder(kSide, spot);
    if (slot < 1 || slot > store::kRosterSlots) continue;
    store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
    p.SavedLineupSpot[lineup] = static_cast<std::uint8_t>(spot);
    p.SavedLineupPosition[lineup] = static_cast<std::uint8_t>(counts.BattingOrderPosition(kSide, spot));
  }
}

// Lineups and the manager's defaults of the club loaded in side 1.
void ReadyForPlay(int team) {
  teams::ClearDailyLineups(team);
  game::Game().GameInProgress = false;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
    p.BattingExtra[3].G = 0;
    p.Pitching[3].G = 0;
  }
  // Against pitcher hand 1 the lineup is saved as number 1, against hand 2 as number 6. Each round
  // clears the side first and saves before the next, since both are built in the same shared
  // state.
  for (const auto& [hand, lineup] : {std::pair{1, 1}, std::pair{2, 6}}) {
    manager::ClearSideLineup(kSide);
    manager::Lineups().OpposingPitcherHand = hand;
    manager::BuildComputerLineup();
    manager::CompleteLineup();
    SaveBuiltLineup(lineup);
  }
  manager::SetDefaultManagerProfile();
  manager::SetDefaultManagerTables();
  manager::SetDefaultPositionDepthCharts();
  manager::SetDefaultPitchingDepthChart();
  manager::SetDefaultPinchHitLists();
}

// The clubs' name fields and real records from the companion folder.
void TakeCompanionNames(const fs::path& league, const fs::path& companion) {
  const store::RecordFile file(companion / kCompanionTeams, store::kTeamRecordLength);
  std::vector<store::TeamRecord> records;
  if (file.Exists()) file.ReadAll(std::min(kLastDecadeTeam, file.CountRecordsRounded()), records);
  ForEachDecadeClub(league, [&records](int team) {
    store::TeamRecord& club = store::Teams(team);
    for (const store::TeamRecord& r : records) {
      // Clubs are matched by city, not by number; if several in-league records share it, the last
      // one read wins. Without a match the club keeps the values it has.
      if (r.City == club.City && r.InLeague == 1) {
        club.ManagerName = r.ManagerName;
        club.RealWins = r.RealWins;
        club.RealLosses = r.RealLosses;
      }
    }
  });
}

}  // namespace

double ClassicValue(const store::PlayerRecord& r) {
  const store::BattingStatLine& b = r.SeasonBatting;
  const store::PitchingStatLine& p = r.Pitching[1];
  // Fewer outs pitched than at-bats makes him a batter, anything else a pitcher.
  if (p.Outs < b.AB) {
    const store::BattingExtraLine& x = r.BattingExtra[1];
    const double bases = b.H + b.Doubles + 2.0 * b.Triples + 3.0 * b.HR;
    const double divisor = std::max(1, b.AB + b.BB + b.HBP + b.SH + b.SF);
    const double onBase = b.H + b.BB + b.HBP - x.CS - x.GIDP;
    // With 150 H, 30 doubles, 5 triples, 20 HR and 50 BB in 500 AB and the rest 0: bases 250,
    // divisor 550, on base 200, so 200 * (250 + 13) / 550 is about 95.6.
    const double created = onBase * (bases + 0.26 * b.BB + 0.52 * (b.SH + b.SF + x.SB)) / divisor;
    return std::max(created, 0.01);
  }
  if (b.HR > 9) return 0;
  // The extra out keeps the division valid with no outs pitched, and the cap of 10 keeps a bad
  // average from turning the mark negative. With 600 outs, 70 ER and 20 W the average is about
  // 3.14 and the value (110 - 31.4 + 10) * 200 / 30, about 590.
  const double era = std::min(10.0, p.ER * 9 / ((p.Outs + 1) / 3.0));
  return (110 - 10 * era + p.W / 2.0) * (p.Outs / 3.0) / 30;
}

void CreateClassicDecade(const std::filesystem::path& league, platform::Talk& talk, std::string_view yearText) {
  const int year = static_cast<int>(store::Val(yearText));
  store::LoadLeagueTeams(league);
  if (store::Teams(1).Season != year) {
    talk.Message("Year Must Be" + std::string(yearText) + "!");
    return;
  }
  const int first = year - kDecadeYears;
  const std::string question = "Create BB Classics" + std::to_string(first) + "s?";
  if (!talk.YesNo(question, question)) return;
  std::string label;
  Progress().Show(kLabel, label);
  // The clubs in the catalog's spelling, known before any record is kept.
  std::vector<std::string> clubs;
  std::vector<int> teams = DecadeClubs();
  for (const int team : teams) clubs.push_back(NormalClubAbbreviation(store::Teams(team).Abbreviation.Str()));
  // Throws for a franchise with no club, so it must stay ahead of the first walk that saves.
  const std::vector<Season> seasons = DecadeSeasons(first, year, clubs);

  ForEachDecadeClub(league, [](int team) {
    store::TeamRecord& club = store::Teams(team);
    club.Abbreviation.Set(NormalClubAbbreviation(club.Abbreviation.Str()));
  });
  store::SaveTeamRecord(league);
  ForEachDecadeClub(league, [](int team) {
    store::TeamRecord& club = store::Teams(team);
    club.Roster = {};
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) store::Sides().SidePlayers(kSide, slot).Team = 0;
    club.ManagerName.Set("");
    club.RealWins = 0;
    club.RealLosses = 0;
  });
  // Record numbers start again at 1 below, so the old records have to be gone before the rosters
  // are filled.
  store::WriteFileAtomically(store::ResolveFileName(league, store::kPlayerFile), "");

  std::vector<Candidate> players = JoinPlayers(seasons);
  for (Candidate& c : players) PlaceWithFranchise(c, seasons, teams);
  int number = 0;
  ForEachDecadeClub(league, [&](int team) {
    Progress().Show(kButton, store::Str(team) + " " + store::Teams(team).City.Str());
    Progress().Yield();
    FillRoster(team, players, number, label);
  });
  Progress().Show(kButton, "Create Classic Decade");
  ForEachDecadeClub(league, [](int) {});
  ForEachDecadeClub(league, ReadyForPlay);

  store::OpenLeague(league);
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.UseDailyLineups = 0;
  rules.RosterLimitsMarker = 0;
  rules.PostGameInjuries = 1;
  rules.OneGameInjuries = 1;
  rules.MultiGameInjuries.Set("Y");
  store::SaveLeagueRules(league);
  store::LoadAddressBook(league, store::Teams(1).Season, store::Teams(1).InLeague == 1);
  store::AddressBooks().AddressBook.LeagueName.Set("Classic " + std::to_string(first) + "s Baseball");
  store::SaveAddressBook(league);

  // Trailing separators are cut so that the suffix joins the folder's own name: Classic50/ leads
  // to Classic50-Z beside it, not to a folder inside.
  std::string companion = league.string();
  while (!companion.empty() && (companion.back() == '/' || companion.back() == '\\')) companion.pop_back();
  TakeCompanionNames(league, fs::path(companion + "-Z"));
  Progress().Show(kLabel, label);
  talk.Message(label);
}

void CreateClassicDecadeCommandClick(const std::filesystem::path& league, platform::Talk& talk) { CreateClassicDecade(league, talk, Progress().BoxText("ClassicYearText")); }

}  // namespace zephra::tools::data
