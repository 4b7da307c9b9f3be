/*
 * Checks the manager defaults that follow from a team's season. ForSeason selects the team through
 * the shared cursor, sets its season and fills the items with a marker; then
 * SetDefaultManagerTables or SetDefaultManagerProfile runs without arguments and the same record
 * is read back.
 */
#include <gtest/gtest.h>

#include "manager/default_settings.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::manager {
namespace {

class ManagerProfileTest : public test::StoreTest {
 protected:
  store::ManagerRecord& ForSeason(int season) {
    store::Cursor().CurrentTeam = kTeam;
    store::Teams(kTeam).Season = static_cast<std::int16_t>(season);
    store::ManagerRecord& manager = store::Managers(kTeam);
    manager.Tendencies = {};
    // None of the defaults checked here is 9, so an item that still holds it was not written. Item
    // 0 keeps the 0 from the line above, and the profile must leave it so.
    for (int item = 1; item <= 100; ++item) manager.Tendencies[item] = 9;
    return manager;
  }
  static constexpr int kTeam = 7;
};

TEST_F(ManagerProfileTest, EraClassesFollowTheTeamSeason) {
  // The seasons stand on both sides of each boundary, such as 1959 and 1960, so a comparison that
  // is off by one year shows up.
  const struct {
    int season;
    int eraClass;
  } cases[] = {{1919, 0}, {1920, 1}, {1959, 1}, {1960, 2}, {1979, 2}, {1980, 3}};
  for (const auto& c : cases) {
    store::ManagerRecord& manager = ForSeason(c.season);
    manager.EraClass = 9;
    SetDefaultManagerTables();
    EXPECT_EQ(manager.EraClass, c.eraClass) << c.season;
    EXPECT_EQ(manager.EraClass2, c.eraClass) << c.season;
    EXPECT_EQ(manager.Tendencies[1], 9) << "the tables leave the items alone";
  }
}

TEST_F(ManagerProfileTest, EarlySeasonsPinchHitRunAndSubLess) {
  // 1929 and 1930 are the last season of the lower values and the first of the higher ones.
  const struct {
    int season;
    int item7, item8, item9, item17;
  } cases[] = {{1929, 3, 2, 1, 1}, {1930, 4, 4, 2, 2}};
  for (const auto& c : cases) {
    store::ManagerRecord& manager = ForSeason(c.season);
    SetDefaultManagerProfile();
    EXPECT_EQ(manager.Tendencies[7], c.item7) << c.season;
    EXPECT_EQ(manager.Tendencies[8], c.item8) << c.season;
    EXPECT_EQ(manager.Tendencies[9], c.item9) << c.season;
    EXPECT_EQ(manager.Tendencies[17], c.item17) << c.season;
    EXPECT_EQ(manager.Tendencies[13], 2) << c.season;
    for (int item : {1, 10, 12, 18, 21, 100}) EXPECT_EQ(manager.Tendencies[item], 3) << c.season << " item " << item;
    EXPECT_EQ(manager.Tendencies[0], 0) << "item 0 is never used";
  }
}

}  // namespace
}  // namespace zephra::manager
