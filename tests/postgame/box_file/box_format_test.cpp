/*
 * Checks that a box name counts only as upper-case BOX followed by digits, and that either the
 * format marker or a late enough stored team season makes a box current.
 */
#include "postgame/box_file/box_format.h"

#include <gtest/gtest.h>

#include "store/league/teams/league_teams.h"
#include "support/fixtures/store_test.h"

namespace zephra::postgame {
namespace {

TEST(BoxFormatTest, OnlyBoxFollowedByDigitsNamesAPlayedGamesBox) {
  const struct {
    const char* name;
    bool box;
  } cases[] = {{"BOX12", true}, {"BOX1", true},      {"BOX", false},    {"BOX12.BOX", false}, {"../BOX1", false},
               {"BOX 1", false}, {"box12", false},  {"", false},       {"BOX1/..", false}};
  for (const auto& c : cases) EXPECT_EQ(IsBoxBaseName(c.name), c.box) << c.name;
}

class BoxFormatSeasonTest : public test::StoreTest {};

TEST_F(BoxFormatSeasonTest, TheMarkerOrALeagueSeasonPast2002MakesTheCurrentFormat) {
  for (int team : {1, 11, 41, 51}) store::Teams(team).Season = 1999;
  EXPECT_TRUE(IsCurrentBoxFormat(kCurrentBoxFormat));
  EXPECT_FALSE(IsCurrentBoxFormat(1999));
  // One team is enough: with 41 at 2003 and the others still at 1999, the answer for 1999 turns
  // from false to true.
  store::Teams(41).Season = 2003;
  EXPECT_TRUE(IsCurrentBoxFormat(1999));
}

}  // namespace
}  // namespace zephra::postgame
