/*
 * Finds the club a slice belongs to by letting each picked season vote with its playing time. For
 * a season, the catalog's records are tried against four name passes from strict to loose, and the
 * first pass with a match ends the search. A season matched by none falls back on a small table of
 * names. The club with the largest tally wins and is then respelled for a few codes.
 */
#include "tools/data/slices/slice_team.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/upper_case.h"
#include "store/files/file_names.h"

namespace zephra::tools::data {
namespace {

struct ClubText {
  std::string_view Code;
  std::string_view Text;
};

// Clubs that the slices spell in mixed case; others keep the spelling they came with.
constexpr std::array kClubTexts = {ClubText{"DET", "Det"}, ClubText{"CLE", "Cle"}, ClubText{"PIT", "Pit"},
                                   ClubText{"PHI", "Phi"}, ClubText{"CIN", "Cin"}, ClubText{"HOU", "Hou"}};

struct KeyedClub {
  std::string_view Key;  // first name, a blank, last name
  std::string_view Club;
};

// Persons whose catalog names match none of the name passes.
constexpr std::array kKeyedClubs = {KeyedClub{"Dickey Pearce", "NYN"}, KeyedClub{"Candy Nelson", "NYN"},
                                    KeyedClub{"Cap Anson", "CHN"},     KeyedClub{"Wee Willie Keeler", "NYA"},
                                    KeyedClub{"Sam Thompson", "Phi"},  KeyedClub{"Ed Delahanty", "Phi"}};

// The result is a view into `text`, so it must not outlive it. A shorter text comes back whole.
std::string_view Start(std::string_view text, std::size_t n) {
  return platform::Trimmed(text).substr(0, std::min(n, platform::Trimmed(text).size()));
}

std::string Prefix(std::string_view text, std::size_t n) { return platform::UpperCase(Start(text, n)); }

// Upper-cased and trimmed; empty for a record no pass can match.
struct Names {
  std::string First, Last, Bats, Throws;
  // Set for records worth comparing; a default-made Names leaves it false and is skipped by the
  // passes.
  bool Near = false;
};

Names NamesOf(const store::PlayerRecord& r) {
  return {platform::TrimmedUpper(r.FirstName.Str()), platform::TrimmedUpper(r.LastName.Str()),
          platform::TrimmedUpper(r.Bats.Str()), platform::TrimmedUpper(r.Throws.Str()), true};
}

// A name pass: which catalog records match, and whether only the first counts.
struct Pass {
  std::function<bool(const Names&)> Matches;
  // With this set, a pass stops after the first record it has tallied; one skipped for lack of a
  // usable club does not end it.
  bool FirstOnly = false;
};

}  // namespace

void AddToTally(std::vector<ClubTally>& tallies, std::string_view club, double amount) {
  const std::string_view text = platform::Trimmed(club);
  for (ClubTally& t : tallies) {
    // Case is ignored and the first spelling kept, so "Phi" and "PHI" share one tally.
    if (store::SameIgnoringCase(t.Club, text)) {
      t.Tally += amount;
      return;
    }
  }
  tallies.push_back({std::string(text), amount});
}

std::string TallyWinner(const std::vector<ClubTally>& tallies) {
  const ClubTally* best = nullptr;
  for (const ClubTally& t : tallies) {
    // The >= gives a tie to the club that entered the tallies later: with NYA 560 and then BOS
    // 560, BOS wins. No tallies give an empty text.
    if (best == nullptr || t.Tally >= best->Tally) best = &t;
  }
  return best != nullptr ? best->Club : std::string();
}

std::string SliceClubText(std::string_view club) {
  const std::string upper = platform::UpperCase(club);
  for (const ClubText& t : kClubTexts) {
    if (upper == t.Code) return std::string(t.Text);
  }
  return std::string(club);
}

std::string SliceClub(const CareerInputs& inputs, const CareerSeasons& career, const SlicePeak& peak,
                      const PersonLine& person) {
  const Names me{platform::TrimmedUpper(person.First), platform::TrimmedUpper(person.Last),
                 platform::TrimmedUpper(person.Bats), platform::TrimmedUpper(person.Throws), true};
  // The order matters, since a looser pass is tried only when the stricter ones found nobody.
  // First come both names with both hands, then both names alone, then the last name with both
  // hands, and last the opening letters of the names with the throwing hand.
  const std::array<Pass, 4> passes{{
      {[&](const Names& n) {
         return n.First == me.First && n.Last == me.Last && n.Bats == me.Bats && n.Throws == me.Throws;
       },
       false},
      {[&](const Names& n) { return n.First == me.First && n.Last == me.Last; }, true},
      {[&](const Names& n) { return n.Last == me.Last && n.Bats == me.Bats && n.Throws == me.Throws; }, false},
      {[&](const Names& n) {
         return Prefix(n.First, 2) == Prefix(me.First, 2) && Prefix(n.Last, 3) == Prefix(me.Last, 3) &&
                n.Throws == me.Throws;
       },
       false}}};
  const std::string key = std::string(platform::Trimmed(person.First)) + " " + std::string(platform::Trimmed(person.Last));

  std::vector<ClubTally> tallies;
  std::vector<Names> names;
  for (int s = kFirstCareerSeason; s <= kLastCareerSeason; ++s) {
    if (!peak.Picked[s]) continue;
    const store::PlayerRecord& season = career.Season(s);
    // Adds at-bats, walks and outs pitched, so hitters and pitchers are weighed alike: 500 + 60 +
    // 0 is 560, and 60 + 5 + 600 is 665.
    const double time = season.SeasonBatting.AB + season.SeasonBatting.BB + season.Pitching[1].Outs;
    // A season without playing time still stops the later passes where a
    // record is found; only the keyed table counts it.
    const bool played = time > 0;
    bool found = false;
    // A CatalogFirst of 0 means the season has no records; the bounds are tested first because
    // they guard the index.
    if (s >= kFirstCatalogIndexSeason && s <= kLastCatalogIndexSeason && inputs.CatalogFirst[s] > 0) {
      // Each record's names are made once for all the passes.
      names.clear();
      for (int n = inputs.CatalogFirst[s]; n <= inputs.CatalogLast[s]; ++n) {
        const store::PlayerRecord& r = inputs.Catalog[static_cast<std::size_t>(n - 1)];
        // Every pass needs the first three letters of the last name.
        const bool near = store::SameIgnoringCase(Start(r.LastName.Raw(), 3), Start(me.Last, 3));
        // A blank entry is pushed for the others too, so that slot n - CatalogFirst[s] stays the
        // entry of record n.
        names.push_back(near ? NamesOf(r) : Names{});
      }
      for (const Pass& pass : passes) {
        for (int n = inputs.CatalogFirst[s]; n <= inputs.CatalogLast[s]; ++n) {
          const store::PlayerRecord& r = inputs.Catalog[static_cast<std::size_t>(n - 1)];
          if (r.Season != s || !names[static_cast<std::size_t>(n - inputs.CatalogFirst[s])].Near ||
              !pass.Matches(names[static_cast<std::size_t>(n - inputs.CatalogFirst[s])])) {
            continue;
          }
          // Set before the club is looked at, so a match without a usable club still keeps the
          // looser passes and the keyed table out.
          found = true;
          const std::string_view club = platform::Trimmed(r.OriginalTeam.Raw());
          if (!played || club.size() <= 1) continue;
          // Each matching record brings the season's full time: a man with records for two clubs
          // in a season of 560 gives 560 to each.
          AddToTally(tallies, club, time);
          if (pass.FirstOnly) break;
        }
        if (found) break;
      }
    }
    if (found) continue;
    for (const KeyedClub& k : kKeyedClubs) {
      // The key is compared exactly, case included. A season of 0 time still enters the club here,
      // and it can win if no other club has a tally.
      if (key == k.Key) AddToTally(tallies, k.Club, time);
    }
  }
  return SliceClubText(TallyWinner(tallies));
}

}  // namespace zephra::tools::data
