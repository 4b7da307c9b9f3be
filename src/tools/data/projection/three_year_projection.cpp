/*
 * Moves each club one season on and blends its rostered players with up to three earlier seasons.
 * For each player the earlier records are looked up newest first, weighed by playing time and
 * mixed into his record in place, so each step starts from the result of the one before. The
 * earlier player files are read on first need and shared by all clubs of the run. Finishing and
 * the clearing of daily lineups wait until the last club is done.
 */
#include "tools/data/projection/three_year_projection.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/talk.h"
#include "platform/upper_case.h"
#include "store/basics/numbers.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/state/sides.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/player_dates.h"
#include "tools/data/kit/record_count.h"
#include "tools/data/projection/daily_lineup_tools.h"
#include "tools/data/projection/projection_finishing.h"

namespace zephra::tools::data {

namespace {

constexpr int kSide = 1;
// Newest earlier season first; the position in this array also tells how far back to look.
constexpr std::array<double, 3> kBaseWeights = {0.4, 0.25, 0.15};
constexpr char kDoneMessage[] =
    "Three Year Weighted Projection Complete!\nBe sure to verify team and player years are correct\n"
    "Next Update WithSpring Training Stuff!";

using PlayerKey = std::tuple<std::string, std::string, std::string, std::string>;

PlayerKey KeyOf(const store::PlayerRecord& p) {
  return {platform::UpperCase(p.LastName.Str()), platform::UpperCase(p.FirstName.Str()), p.Bats.Str(), p.Throws.Str()};
}

// An earlier season's player file, read once, its records by name and hands
// in file order.
class EarlierSeason {
 public:
  explicit EarlierSeason(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / store::kPlayerFile;
    const int count = CountRecords(file, store::kPlayerRecordLength, RecordCountRule::WholeOnly);
    // A season without records leaves the object empty; `Find` then gives none and the player is
    // simply not blended with it.
    if (count <= 0) return;
    store::RecordFile(file, store::kPlayerRecordLength).ReadAll(count, records_);
    // Positions rather than pointers are stored, so the index still holds after the object is
    // moved into the cache.
    for (std::size_t i = 0; i < records_.size(); ++i) byKey_[KeyOf(records_[i])].push_back(i);
  }

  // The last matching record of the file, or none.
  const store::PlayerRecord* Find(const store::PlayerRecord& player) const {
    const auto it = byKey_.find(KeyOf(player));
    if (it == byKey_.end()) return nullptr;
    for (auto i = it->second.rbegin(); i != it->second.rend(); ++i) {
      // The key alone is not enough: the test also wants a team and a fitting age, so the search
      // goes on past a namesake.
      if (IsEarlierSeasonOf(records_[*i], player)) return &records_[*i];
    }
    return nullptr;
  }

 private:
  std::vector<store::PlayerRecord> records_;
  std::map<PlayerKey, std::vector<std::size_t>> byKey_;
};

// The seasons beside the league folder `league`.
class EarlierSeasons {
 public:
  explicit EarlierSeasons(const std::filesystem::path& league) : league_(league) {}

  const EarlierSeason& Of(int season) {
    auto it = seasons_.find(season);
    if (it == seasons_.end()) {
      // An empty season is cached too, so its file is not tried again for each player. A map keeps
      // its elements in place, so references given out earlier stay good.
      it = seasons_.emplace(season, EarlierSeason(SeasonSiblingFolder(league_, season))).first;
    }
    return it->second;
  }

 private:
  std::filesystem::path league_;
  std::map<int, EarlierSeason> seasons_;
};

template <class T>
void Blend(T& current, T earlier, double weight) {
  // For 100 now, 60 earlier and weight .4: 60 + 24 + .5 = 84.5, stored as 84.
  const std::int64_t value = store::Int(current * (1 - weight) + earlier * weight + 0.5);
  if constexpr (sizeof(T) == 1) {
    current = store::ClampToByte(value);
  } else {
    current = store::ClampToInt16(value);
  }
}

void BlendLine(store::BattingStatLine& current, const store::BattingStatLine& earlier, double w) {
  Blend(current.AB, earlier.AB, w);
  Blend(current.H, earlier.H, w);
  Blend(current.Doubles, earlier.Doubles, w);
  Blend(current.Triples, earlier.Triples, w);
  Blend(current.HR, earlier.HR, w);
  Blend(current.BB, earlier.BB, w);
  Blend(current.K, earlier.K, w);
  Blend(current.SH, earlier.SH, w);
  Blend(current.SF, earlier.SF, w);
  Blend(current.HBP, earlier.HBP, w);
  Blend(current.RBI, earlier.RBI, w);
  Blend(current.IBB, earlier.IBB, w);
}

void ProjectPlayer(store::PlayerRecord& p, int season, int reference, EarlierSeasons& seasons) {
  p.Season = static_cast<std::int16_t>(season);
  MakeActiveAllYear(p);
  ClearPreviousTeamReferences(p);
  for (std::size_t k = 0; k < kBaseWeights.size(); ++k) {
    // A reference of 2025 looks in 2024, 2023 and 2022. With equal playing time the weights
    // compound to shares of .3825 for the current line, then .255, .2125 and .15, which add up to
    // 1.
    const store::PlayerRecord* earlier = seasons.Of(reference - 1 - static_cast<int>(k)).Find(p);
    if (earlier != nullptr) BlendEarlierSeason(p, *earlier, EarlierSeasonWeight(kBaseWeights[k], p, *earlier));
  }
  // Raised only after the blending, because the matching compares this age with the earlier
  // records.
  ++p.Age;
}

}  // namespace

std::filesystem::path SeasonSiblingFolder(const std::filesystem::path& leagueFolder, int season) {
  // A path ending in a separator has no file name, so its parent is the real folder.
  const std::filesystem::path folder = leagueFolder.has_filename() ? leagueFolder : leagueFolder.parent_path();
  std::string name = folder.filename().string();
  // "League2024" with 2022 becomes "League2022"; a name under four characters is replaced whole.
  name.replace(name.size() < 4 ? 0 : name.size() - 4, std::string::npos, std::to_string(season));
  return folder.parent_path() / name;
}

double EarlierSeasonWeight(double base, const store::PlayerRecord& current, const store::PlayerRecord& earlier) {
  const int atBats = current.SeasonBatting.AB;
  const int outs = current.Pitching[1].Outs;
  double ratio = 0;
  // More at-bats than outs makes him a batter; a tie is judged by outs. A player with neither
  // falls to the second branch and gets the plain base weight, which also avoids a division by
  // zero.
  if (outs < atBats) {
    if (atBats <= 0) return base;
    ratio = static_cast<double>(earlier.SeasonBatting.AB) / atBats;
  } else {
    if (outs <= 0) return base;
    ratio = static_cast<double>(earlier.Pitching[1].Outs) / outs;
  }
  // Half the playing time at base .4 gives .2. The limits make that base run from .12 to .68, so
  // with the weights used here the current line always keeps a positive share.
  if (ratio <= 0.3) return base * 0.3;
  if (ratio >= 1.7) return base * 1.7;
  return base * ratio;
}

bool IsEarlierSeasonOf(const store::PlayerRecord& earlier, const store::PlayerRecord& player) {
  // The bytes are subtracted as int, so an earlier, younger record gives a negative gap: 27
  // against 30 is -3.
  const int ageGap = earlier.Age - player.Age;
  return earlier.Team > 0 && KeyOf(earlier) == KeyOf(player) && ageGap >= -6 && ageGap <= 6;
}

void BlendEarlierSeason(store::PlayerRecord& current, const store::PlayerRecord& earlier, double w) {
  // Only the season totals are blended; the split lines are not touched here.
  BlendLine(current.SeasonBatting, earlier.SeasonBatting, w);
  BlendLine(current.SeasonAgainst, earlier.SeasonAgainst, w);
  store::BattingExtraLine& extra = current.BattingExtra[1];
  const store::BattingExtraLine& before = earlier.BattingExtra[1];
  Blend(extra.R, before.R, w);
  Blend(extra.G, before.G, w);
  Blend(extra.GIDP, before.GIDP, w);
  Blend(extra.SB, before.SB, w);
  Blend(extra.CS, before.CS, w);
  store::PitchingStatLine& pitching = current.Pitching[1];
  const store::PitchingStatLine& pitched = earlier.Pitching[1];
  Blend(pitching.G, pitched.G, w);
  Blend(pitching.GS, pitched.GS, w);
  Blend(pitching.CG, pitched.CG, w);
  Blend(pitching.GF, pitched.GF, w);
  Blend(pitching.Outs, pitched.Outs, w);
  Blend(pitching.BF, pitched.BF, w);
  Blend(pitching.R, pitched.R, w);
  Blend(pitching.ER, pitched.ER, w);
  Blend(pitching.ShO, pitched.ShO, w);
  Blend(pitching.WP, pitched.WP, w);
  Blend(pitching.BK, pitched.BK, w);
  Blend(pitching.W, pitched.W, w);
  Blend(pitching.L, pitched.L, w);
  Blend(pitching.Sv, pitched.Sv, w);
  for (int position = 1; position <= 9; ++position) {
    store::FieldingStatLine& fielding = current.Fielding(position, 1);
    const store::FieldingStatLine& fielded = earlier.Fielding(position, 1);
    Blend(fielding.G, fielded.G, w);
    Blend(fielding.PO, fielded.PO, w);
    Blend(fielding.A, fielded.A, w);
    Blend(fielding.DP, fielded.DP, w);
    Blend(fielding.TP, fielded.TP, w);
    Blend(fielding.E, fielded.E, w);
    // Ratings go through the same formula as counts, and a 0 counts as a value: 4 now and 0
    // earlier at weight .4 gives 2.
    Blend(current.Range[position], earlier.Range[position], w);
  }
  Blend(current.PassedBalls[1], earlier.PassedBalls[1], w);
  Blend(current.PBRate, earlier.PBRate, w);
  Blend(current.OutfieldArm, earlier.OutfieldArm, w);
  Blend(current.CatcherArm, earlier.CatcherArm, w);
}

void ThreeYearWeightedProjection(const std::filesystem::path& league, platform::Talk& talk) {
  // Lives for the whole pass, since the cached seasons and the records found in them belong to it.
  EarlierSeasons seasons(league);
  ForEachClubLoaded(league, kSide, [&seasons](int team, int) {
    const int season = ++store::Teams(team).Season;
    // Read after the increment, so team 1's own players already see its raised season.
    const int reference = store::Teams(1).Season;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (store::IsTeamPlayer(kSide, slot)) ProjectPlayer(store::Sides().SidePlayers(kSide, slot), season, reference, seasons);
    }
  });
  // Works on the whole league, so it must follow the last club's blending.
  FinishProjectionWithGenericSplitsAndStuff(league);
  ClearDailys(league);
  talk.Message(kDoneMessage);
}

}  // namespace zephra::tools::data
