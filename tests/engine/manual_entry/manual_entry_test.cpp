/*
 * Drives the manual entry panel the way a person would: set the runners and outs, choose a result
 * by its text, then a fielder, final bases and putouts. Each choice may refill or preselect the
 * later lists, so the tests read both the panel (items, selected text, caption) and the game state
 * behind it. The caption tells whether the entry is complete and consistent enough for GO, or
 * names what is still wrong. A situation has to be set before a result is chosen, because setting
 * it fills the result lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/manual_entry/entry_fixture.h"
#include "engine/manual_entry/manual_entry.h"

namespace zephra::engine {
namespace {

class ManualEntryTest : public EntryFixture {
 protected:
  // Index 0 is the batter and 1 to 3 the runner who started on that base. A positive value is the
  // base reached, 4 meaning home, and a negative one an out there: -2 is out at second.
  static std::vector<int> Finals() {
    const auto& b = game::Game().Manual.ManualRunnerFinalBase;
    return {b[0], b[1], b[2], b[3]};
  }
  // Folds the button and the status text into one value, so that a caption left over while GO is
  // enabled does not count.
  static std::string Caption() {
    const ManualEntryPanel& p = ManualPanel();
    return p.GoEnabled ? "GO" : p.StatusCaption;
  }
};

using Items = std::vector<std::string>;

TEST_F(ManualEntryTest, TheResultListsOfferWhatTheSituationAllows) {
  Situation("");
  EXPECT_EQ(ManualPanel().ResultList[0].Items,
            (Items{"1B", "2B", "3B", "HR", "BB", "IBB", "HBP", "Error", "E-Foul", "1B+E", "2B+E", "3B+E", "Int"}));
  EXPECT_EQ(ManualPanel().ResultList[1].Items, (Items{"K", "GB", "FO", "LO", "PO", "K+PB", "K+WP", "K/23"}));
  EXPECT_EQ(Caption(), "Play Result");

  Situation("123");
  EXPECT_EQ(ManualPanel().ResultList[0].Items.size(), 24u);
  EXPECT_EQ(ManualPanel().ResultList[1].Items.size(), 16u);
  // Before a result is chosen each runner is proposed to stay where he is, and the batter has no
  // base yet.
  EXPECT_EQ(Finals(), (std::vector<int>{0, 1, 2, 3}));

  // With two out a batter may run on a dropped third strike even though first base is taken, so
  // these strikeout entries stay. Entries that need a further out after the batter's or runner's,
  // such as GB-DP, would end up beyond three and go.
  Situation("1", 2);
  const Items& outs = ManualPanel().ResultList[1].Items;
  for (std::string_view offered : {"K+PB", "K+WP", "K/23"}) EXPECT_NE(std::find(outs.begin(), outs.end(), offered), outs.end()) << offered;
  for (std::string_view missing : {"GB-DP", "SF", "SH", "SH+E", "FO+E", "K+CS"}) {
    EXPECT_EQ(std::find(outs.begin(), outs.end(), missing), outs.end()) << missing;
  }
}

TEST_F(ManualEntryTest, AnErrorIsOnTheGroundOrInTheAirByTheFielder) {
  Situation("");
  Result("Error");
  // The same "Error" entry gets its result code from the fielder: left field makes it a fly ball
  // error, and changing to the shortstop below turns it into a ground ball error without choosing
  // the result again.
  Fielder(7);
  EXPECT_EQ(game::Game().Play.Result, game::ResultCode::FlyOutError);
  EXPECT_EQ(ManualPanel().LocationList.Items, (Items{std::string(kLocationSeparator), "LF", "LF/CF", "LF Ln"}));
  EXPECT_EQ(game::Game().Play.HitLocation, 7);
  Fielder(6);
  EXPECT_EQ(game::Game().Play.Result, game::ResultCode::GroundBallError);
}

TEST_F(ManualEntryTest, ADoublePlaysSequencesStartFromTheFielderWhoTookTheLeadOut) {
  Situation("1");
  Result("GB-DP");
  Fielder(6);
  // Digits are positions in throwing order and "u" means unassisted. The lead out "64" ends with
  // the second baseman, so the batter's list opens with the sequences that start from him, and
  // "43" is preselected.
  EXPECT_EQ(ManualPanel().PutoutList[1].Items, (Items{"64", "6u", "61"}));
  EXPECT_EQ(ManualPanel().PutoutList[1].Text, "64");
  EXPECT_EQ(ManualPanel().PutoutList[0].Items, (Items{"43", "41", "4u", "63", "61", "64"}));
  EXPECT_EQ(ManualPanel().PutoutList[0].Text, "43");
  EXPECT_EQ(Caption(), "GO");

  // "63" has the shortstop throwing to first, but the lead out "64" left the ball with the second
  // baseman. The two putouts no longer join up, so GO is withdrawn until "43" is back.
  Putout(0, "63");
  EXPECT_EQ(Caption(), "Ast/PO Selections");
  EXPECT_TRUE(ManualPanel().FieldLabelRed);
  Putout(0, "43");
  EXPECT_EQ(Caption(), "GO");
}

TEST_F(ManualEntryTest, TheChosenEntryProposesEveryRunnersFinalBase) {
  struct Case {
    const char* entry;
    const char* bases;
    int outs;
    bool infieldIn;
    std::vector<int> finals;
    int leastBase;
    game::ResultCode code;
  };
  // Final bases are listed for the batter, then for the runners from first, second and third; for
  // an empty base the row simply repeats the base's number. In "1B+E" with "13" the batter ends on
  // second, the runner from first on third, and the one from third scores: {2, 3, 2, 4}, where the
  // third value is only the empty second base.
  const Case cases[] = {
      {"1B+E", "13", 0, false, {2, 3, 2, 4}, 2, game::ResultCode::Single},
      {"2B+++", "1", 0, false, {2, 4, 2, 3}, 2, game::ResultCode::Double},
      {"1B++", "2", 0, false, {1, 1, 4, 3}, 1, game::ResultCode::Single},
      {"HR", "12", 0, false, {4, 4, 4, 3}, 4, game::ResultCode::HomeRun},
      {"WP", "3", 0, false, {0, 1, 2, 3}, 0, game::ResultCode::WildPitch},
      {"BK", "3", 0, false, {0, 1, 2, 4}, 0, game::ResultCode::Balk},
      {"SB", "13", 0, false, {0, 2, 2, 3}, 0, game::ResultCode::Steal},
      {"SB", "123", 0, false, {0, 1, 2, 4}, 0, game::ResultCode::Steal},
      {"CS", "1", 0, false, {0, -2, 2, 3}, 0, game::ResultCode::Steal},
      {"Pk-P", "23", 0, false, {0, 1, -2, 3}, 0, game::ResultCode::Pickoff},
      {"Pk-C+E", "1", 0, false, {0, 2, 2, 3}, 0, game::ResultCode::CatcherPickoff},
      {"FC", "13", 1, true, {1, 2, 2, -4}, 0, game::ResultCode::GroundBall},
      {"SH", "123", 0, false, {-1, 2, 3, 4}, 0, game::ResultCode::GroundBall},
      {"GB", "2", 0, false, {-1, 1, 2, 3}, 0, game::ResultCode::GroundBall},
      {"SF", "3", 0, false, {0, 1, 2, 4}, 0, game::ResultCode::FlyOut},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.entry) + " with " + k.bases);
    game::Game().Play.Calls.Infield = k.infieldIn ? game::InfieldAlignment::In : game::InfieldAlignment::Normal;
    Situation(k.bases, k.outs);
    // The manager's alignment is set by the fill; the case's stands.
    game::Game().Play.Calls.Infield = k.infieldIn ? game::InfieldAlignment::In : game::InfieldAlignment::Normal;
    Result(k.entry);
    std::vector<int> finals = Finals();
    // What the panel stores for an empty base is not under test, so it is overwritten with the
    // base's own number before comparing.
    for (int base = 1; base <= 3; ++base) {
      if (std::string_view(k.bases).find(static_cast<char>('0' + base)) == std::string_view::npos) finals[static_cast<std::size_t>(base)] = base;
    }
    EXPECT_EQ(finals, k.finals);
    EXPECT_EQ(game::Game().Manual.ManualBatterMinBase, k.leastBase);
    EXPECT_EQ(game::Game().Play.Result, k.code);
  }
  // Reads the state left by the last row, the sacrifice fly, whose batter has final base 0. A row
  // added after it would change what is checked here.
  EXPECT_EQ(ManualPanel().FinalBaseList[0].Text, "Out");
}

TEST_F(ManualEntryTest, TheCatchersPickoffNamesTheCatcherAndTheBase) {
  Situation("1");
  Result("Pk-C+E");
  EXPECT_EQ(game::Game().Manual.CatcherPickoffBase, 1);
  EXPECT_EQ(game::Game().Manual.ManualEntryFielder, 2);
  EXPECT_EQ(ManualPanel().FielderList.Selected, 1);
  // Another fielder is refused for this entry: after choosing position 5 the catcher, position 2,
  // is still recorded. The list counts from 0, so he is its entry 1.
  Result("Pk-C");
  Fielder(5);
  EXPECT_EQ(game::Game().Manual.ManualEntryFielder, 2);
  EXPECT_EQ(ManualPanel().FielderList.Selected, 1);
}

TEST_F(ManualEntryTest, GoStaysRedUntilTheEntryIsConsistent) {
  struct Case {
    const char* name;
    const char* bases;
    int outs;
    // A plain function pointer is enough because the lambdas capture nothing; it has to run after
    // the situation is set.
    void (*enter)();
    const char* caption;
  };
  const Case cases[] = {
      {"nothing chosen", "", 0, [] {}, "Play Result"},
      {"a grounder without a fielder", "", 0, [] { Result("GB"); }, "Fielder Required"},
      {"a single needs no fielder", "", 0, [] { Result("1B"); }, "GO"},
      {"a strikeout", "", 0, [] { Result("K"); }, "GO"},
      {"a runner left at third on a double", "2", 0,
       [] {
         // Batter on second and runner on third share no base, so the refusal comes from the
         // runner gaining just one base on a double.
         Result("2B");
         FinalBase(2, "3rd");
       },
       "Invalid Final Bases"},
      {"three outs on a double play", "12", 0,
       [] {
         // The double play already puts out two, so the runner from second makes a third, one more
         // than the entry stands for.
         Result("GB-DP");
         Fielder(6);
         FinalBase(2, "O-3rd");
       },
       "Invalid Out Total"},
      {"the fourth out of an inning", "1", 2,
       [] {
         // Two outs before the play and two on it come to 4, past the three of an inning.
         Result("1B");
         Fielder(9);
         FinalBase(1, "O-3rd");
         FinalBase(0, "O-2nd");
       },
       "Invalid Out Total"},
      {"a single and an error with the batter back at first", "", 0,
       [] {
         // This entry's least base for the batter is 2, as in the table of proposals above, and
         // first base is below it.
         Result("1B+E");
         Fielder(6);
         FinalBase(0, "1st");
       },
       "Invalid Batter Base"},
      {"a fielder's choice to second without an error", "1", 0,
       [] {
         Result("FC");
         Fielder(6);
         FinalBase(1, "3rd");
         FinalBase(0, "2nd");
       },
       "Error Required"},
      {"a runner passing the one ahead", "12", 0,
       [] {
         Result("1B");
         FinalBase(1, "3rd");
       },
       "Invalid Final Bases"},
      {"a sacrifice moving nobody", "1", 0,
       [] {
         Result("SH");
         Fielder(1);
         FinalBase(1, "1st");
       },
       "Missing Runner Advance"},
      {"a sacrifice whose out is the runner from second", "2", 0,
       [] {
         // No runner gains a base here either, yet the entry is accepted: the out is made on the
         // lead runner and the batter reaches first.
         Result("SH");
         Fielder(1);
         FinalBase(0, "1st");
         FinalBase(2, "O-3rd");
       },
       "GO"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Situation(k.bases, k.outs);
    k.enter();
    EXPECT_EQ(Caption(), k.caption);
    EXPECT_EQ(ManualPanel().StatusVisible, !ManualPanel().GoEnabled);
  }
}

TEST_F(ManualEntryTest, TheListHandlersRecordWhatTheirTextsSay) {
  const std::pair<std::string_view, int> locations[] = {{"2B/1B", 43}, {"RF Ln", 90}, {"CF", 8}, {"P", 1}, {"nowhere", 0}};
  for (const auto& [text, code] : locations) EXPECT_EQ(LocationCode(text), code) << text;
  // "Out" names no base, so the second argument comes back unchanged, here 7. "Score" and "Home"
  // are two texts for the same value 4.
  const std::pair<std::string_view, int> bases[] = {{"O-2nd", -2}, {"Score", 4}, {"Home", 4}, {"O-Home", -4}, {"3rd", 3}, {"Out", 7}};
  for (const auto& [text, value] : bases) EXPECT_EQ(FinalBaseValue(text, 7), value) << text;

  // The fielder who took the runner's out throws on to first.
  Situation("1");
  Result("GB");
  Fielder(6);
  FinalBase(1, "O-2nd");
  FinalBase(0, "O-1st");
  EXPECT_EQ(ManualPanel().PutoutList[0].Text, "43");
  // "61" ends with the pitcher, so the batter's putout is proposed afresh from him, as "13"
  // instead of "43".
  Putout(1, "61");
  EXPECT_EQ(ManualPanel().PutoutList[0].Text, "13");

  // A double play's unassisted force: the shortstop throws on to first.
  Situation("1");
  Result("GB-DP");
  Fielder(6);
  Putout(1, "6u");
  EXPECT_EQ(ManualPanel().PutoutList[0].Text, "63");
}

TEST_F(ManualEntryTest, WithoutAResultTheFielderListOnlyLosesItsSelection) {
  Situation("");
  Fielder(6);
  EXPECT_EQ(ManualPanel().FielderList.Selected, -1);
  EXPECT_EQ(game::Game().Manual.ManualEntryFielder, 0);
}

TEST_F(ManualEntryTest, InternetGamesHaveNoPanel) {
  // Must be set before the situation, whose fill reads it; manual entry itself is still on from
  // the fixture.
  game::Game().IsInternetHost = true;
  Situation("1");
  EXPECT_FALSE(ManualPanel().Visible);
  EXPECT_TRUE(ManualPanel().ResultList[0].Items.empty());
}

}  // namespace
}  // namespace zephra::engine
