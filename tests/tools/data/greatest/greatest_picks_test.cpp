/*
 * Checks the order and the limits in which PickGreatestSeasons chooses seasons for a list of role
 * quotas. Entry builds a candidate and Picked turns the returned indexes into readable names, in
 * pick order. Scores are plain inputs here, so each expected list follows from role, season, score
 * and position in the list.
 */
#include "tools/data/greatest/greatest_picks.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace zephra::tools::data {
namespace {

// The fields are filled by position, so this order has to follow the declaration of SeasonEntry.
SeasonEntry Entry(const std::string& key, int season, int score, int role = 7) {
  return {static_cast<std::int8_t>(role), static_cast<std::int16_t>(season), static_cast<std::int16_t>(score), false,
          key};
}

// Key and season are joined without a gap: role 1's season shows as P11960, which is P1 in 1960.
// The entries come by value, so a constant list can be passed to the picker.
std::vector<std::string> Picked(std::vector<SeasonEntry> entries, std::span<const RoleQuota> quotas) {
  std::vector<std::string> picked;
  const std::vector<std::size_t> picks = PickGreatestSeasons(entries, quotas);
  for (const std::size_t i : picks) picked.push_back(entries[i].Key + std::to_string(entries[i].Season));
  return picked;
}

TEST(GreatestQuotaTest, TheRolesTakeTheirQuotasInOrderAndMakeUpTheThousandAndOne) {
  EXPECT_EQ(std::accumulate(kGreatestQuotas.begin(), kGreatestQuotas.end(), 0,
                            [](int sum, const RoleQuota& q) { return sum + q.Quota; }),
            1001);
  // One season of each role and two more: each role takes all of its own.
  std::vector<SeasonEntry> entries;
  // No quota is smaller than its supply here, so the expected list shows only the order of the
  // roles and, within a role, of the scores. TwoWay has the best score of all but a role outside
  // every quota, so it never appears.
  for (int role = 0; role <= 10; ++role) entries.push_back(Entry("P" + std::to_string(role), 1960, 500, role));
  entries.push_back(Entry("Extra", 1961, 400, 3));
  entries.push_back(Entry("Arm", 1961, 400, 0));
  entries.push_back(Entry("TwoWay", 1961, 9000, 99));
  const std::vector<std::string> expected = {"P01960", "Arm1961", "P11960", "P21960", "P31960",
                                             "Extra1961", "P41960", "P51960", "P61960", "P71960",
                                             "P81960", "P91960", "P101960"};
  EXPECT_EQ(Picked(entries, kGreatestQuotas), expected);
}

TEST(GreatestQuotaTest, TheLastGroupsTakeEveryRoleFromTwoUpAndBothPitchersRoles) {
  const std::vector<SeasonEntry> entries = {Entry("Third", 1960, 500, 3), Entry("Extra", 1960, 400, 3),
                                            Entry("Spare", 1960, 300, 10), Entry("Arm", 1960, 400, 0),
                                            Entry("Ace", 1960, 350, 1),   Entry("Pen", 1960, 450, 0)};
  // Each quota holds the first role, the last role and the number to pick. Once Third is gone,
  // roles 2 to 10 offer Extra at 400 against Spare at 300. Role 0 then gives Pen, and the last
  // group takes Arm at 400 over Ace at 350.
  const std::array<RoleQuota, 4> quotas{{{3, 3, 1}, {2, 10, 1}, {0, 0, 1}, {0, 1, 1}}};
  EXPECT_EQ(Picked(entries, quotas), (std::vector<std::string>{"Third1960", "Extra1960", "Pen1960", "Arm1960"}));
}

TEST(GreatestQuotaTest, DecadeCapsFollowTheirShares) {
  struct Case {
    int decade;
    double factor;
  };
  // The decade is the year without its last digit, so 192 means the 1920s. The rows sit on the
  // edges of each span, where a changed bound would show first.
  const Case cases[] = {{189, 0},           {190, 160 * 0.08 / 30}, {195, 160 * 0.08 / 30}, {196, 400 * 0.08 / 30},
                        {197, 260 * 0.08 / 30}, {199, 260 * 0.08 / 30}, {200, 0.08}, {201, 0.08}, {202, 0.04},
                        {203, 0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(DecadeFactor(c.decade), c.factor) << c.decade;
  EXPECT_NEAR(230 * DecadeFactor(192), 98.13, 0.01);
}

TEST(GreatestPickTest, OnlyAPlayersBetterSeasonIsPickedAndNoLaterPickTakesTheOther) {
  const std::vector<SeasonEntry> entries = {Entry("Al", 1950, 500), Entry("Al", 1955, 800), Entry("Bo", 1960, 300),
                                            Entry("Al", 1957, 700, 8)};
  // The first group has room for three but stops at two, because Al's 1950 season is barred by his
  // 1955 one. The second group could take his 1957 season in role 8, and the same bar holds there.
  const std::array<RoleQuota, 2> quotas{{{7, 7, 3}, {7, 8, 3}}};
  EXPECT_EQ(Picked(entries, quotas), (std::vector<std::string>{"Al1955", "Bo1960"}));
}

TEST(GreatestPickTest, ZeroScoresComeLastAndSeasonsUpTo1900NeverComeAtAll) {
  const std::vector<SeasonEntry> entries = {Entry("Old", 1899, 900), Entry("Turn", 1900, 900),
                                            Entry("Strike", 1994, 0), Entry("Cy", 1960, 100),
                                            Entry("Dee", 1901, 50),    Entry("Low", 1970, 0)};
  const std::array<RoleQuota, 1> quotas{{{7, 7, 10}}};
  // A tie goes to the later season; with no eligible season left the role stops.
  EXPECT_EQ(Picked(entries, quotas), (std::vector<std::string>{"Cy1960", "Dee1901", "Low1970", "Strike1994"}));
}

TEST(GreatestPickTest, PastSevenTenthsOfTheQuotaADecadeOverItsCapCountsAtATenth) {
  // Ten picks of one role: the cap of each decade here is 10 x 0.4267; from
  // the eighth pick on, the 1920s are over it.
  struct Case {
    int rival;
    const char* eighth;
  };
  // By the eighth pick seven seasons of the 1920s are in, above the cap of 4.27, so T1's 1000
  // counts as 100. A rival at 101 beats that; at 100 he ties and loses to the entry further down
  // the list.
  const Case cases[] = {{200, "Rival1955"}, {101, "Rival1955"}, {100, "T11921"}, {99, "T11921"}};
  for (const Case& c : cases) {
    std::vector<SeasonEntry> entries = {Entry("Rival", 1955, c.rival, 2)};
    for (int i = 1; i <= 8; ++i) entries.push_back(Entry("T" + std::to_string(i), 1920 + i, 999 + i, 2));
    const std::array<RoleQuota, 1> quotas{{{2, 2, 10}}};
    const std::vector<std::string> picked = Picked(entries, quotas);
    // Nine candidates for a quota of ten: the cap lowers a season's score but does not shut it
    // out, so the loser of the eighth pick still comes ninth.
    ASSERT_EQ(picked.size(), 9u) << c.rival;
    EXPECT_EQ(picked[6], "T21922") << "balancing is still off at the seventh pick";
    EXPECT_EQ(picked[7], c.eighth) << c.rival;
  }
  // With the rival first in the catalog the tenth of a later season meets
  // his whole score; an earlier one over the cap sets the whole score to beat.
  std::vector<SeasonEntry> entries;
  for (int i = 1; i <= 8; ++i) entries.push_back(Entry("T" + std::to_string(i), 1920 + i, 999 + i, 2));
  entries.push_back(Entry("Rival", 1955, 200, 2));
  const std::array<RoleQuota, 1> quotas{{{2, 2, 10}}};
  // T1 is met first and sets 1000 to beat, which the rival's 200 cannot do. With the rival first
  // it was T1's 100 against his 200.
  EXPECT_EQ(Picked(entries, quotas)[7], "T11921");
}

}  // namespace
}  // namespace zephra::tools::data
