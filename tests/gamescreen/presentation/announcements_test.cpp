/*
 * Checks the texts spoken for pitchers, batters, pinch hitters and the final score. Each test
 * arranges sides, teams and game counts, calls an announcement, and compares the text it built,
 * and for players also the number of lines handed to the recording speech. Marks kept in
 * Narrator() decide whether someone is announced again, so the order of calls inside a test is
 * part of what it checks. The final score tests extend the same two teams with a finished game.
 */
#include "gamescreen/presentation/narrator/announcements.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/presentation/sound_state.h"
#include "gamescreen/screen_services.h"
#include "platform/playback/waits.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/recording/recording_media_players.h"
#include "support/recording/recording_speech.h"
#include "support/draws/scripted_display_draws.h"
#include "support/fixtures/store_test.h"

namespace zephra::gamescreen {
namespace {

// Asks `busy` until it gives up holding, the anthem's player stopping at the
// first ask; it notes what had been spoken when the wait began.
class AnthemWaiter : public platform::Waiter {
 public:
  explicit AnthemWaiter(std::function<void()> stop) : stop_(std::move(stop)) {}
  void Sleep(double) override {}
  // Asks first and stops afterwards, so the wait is entered with the player still running. The
  // stop function must make busy() false, or the loop would not end. Spoken has to be set
  // beforehand, because calling an empty std::function throws.
  void WaitWhile(const std::function<bool()>& busy, double limitSeconds) override {
    Limit = limitSeconds;
    SpokenAtWait = Spoken();
    while (busy()) stop_();
  }
  std::function<std::size_t()> Spoken;
  // Starts at a value the test does not expect, so a wait that never took place cannot pass for
  // one that began with nothing spoken.
  std::size_t SpokenAtWait = 99;
  double Limit = 0;

 private:
  std::function<void()> stop_;
};

// Chicago (side 1) at Boston (side 2): Boston's pitcher in slot 5 (Joe
// Smith, number 7), Chicago's batters in slots 1..9 (Al Jones, number 12,
// the center fielder, leads off).
class AnnouncementsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Narrator() = {};
    Sound() = {};
    store::Sides().SideTeam[1] = 1;
    store::Sides().SideTeam[2] = 2;
    store::Teams(1).City.Set("Chicago");
    store::Teams(2).City.Set("Boston");
    Player(2, 5, "Joe", "Smith", 7);
    // Slot, order spot and, except for the leadoff man, fielding position share one number, which
    // keeps the later cases easy to follow. The others have uniform 0, and their texts come
    // without a number.
    for (int spot = 1; spot <= 9; ++spot) {
      Player(1, spot, spot == 1 ? "Al" : "Ben", spot == 1 ? "Jones" : "Bat", spot == 1 ? 12 : 0);
      game::Game().Counts.BattingOrder(1, spot) = spot;
      game::Game().Counts.BattingOrderPosition(1, spot) = spot == 1 ? 8 : spot;
    }
    game::GameCounts& c = game::Game().Counts;
    // The pitcher is found through the fielders: position 1 of side 2 points to slot 5. Putting
    // another slot here is how the tests change pitchers.
    c.Fielders(2, 1) = 5;
    c.BattingSide = 1;
    c.FieldingSide = 2;
    c.BattingSpot[1] = 1;
    c.CurrentBatter = 1;
    game::Game().Sheet.ScoresheetColumn[1] = 1;
    // Stands in for the screen's position names; 8 gets a name of its own so that the leadoff text
    // proves which position was asked for.
    ScreenServiceTable().PositionName = [](int position) { return position == 8 ? "center fielder" : "fielder"; };
    store::Setup().BatterAnnouncementChoice = 2;
    // Side 3 and slot 44 match no player set up here, so an announcement that moves the shared
    // cursors and does not put them back is noticed.
    store::Cursor().CurrentSide = 3;
    store::Cursor().PlayerSlot = 44;
  }
  void TearDown() override {
    // The service table is shared and holds the function installed above, so it is emptied again
    // for whichever test runs next.
    ScreenServiceTable() = {};
    Narrator() = {};
    Sound() = {};
    StoreTest::TearDown();
  }
  // Returns a reference into the shared side table, so statistics added by the caller reach the
  // announcement code.
  static store::PlayerRecord& Player(int side, int slot, const char* first, const char* last, int number) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    p.FirstName.Set(first);
    p.LastName.Set(last);
    p.Uniform = static_cast<std::uint8_t>(number);
    return p;
  }
  void ExpectCursorsKept() const {
    EXPECT_EQ(store::Cursor().CurrentSide, 3);
    EXPECT_EQ(store::Cursor().PlayerSlot, 44);
  }
  test::RecordingSpeech speech_;
  test::RecordingMediaPlayers players_;
};

TEST_F(AnnouncementsTest, APitcherIsAnnouncedOnceAfterTheAnthemAndNeverOnceHeFacedABatter) {
  // The anthem mark together with a crowd player that reports "Playing" is what makes the
  // announcement wait. The waiter then stops that player, and the mark is expected to be gone
  // afterwards.
  Narrator().AnthemStarted = true;
  Sound().CrowdPlayerNumber = 7;
  players_.Statuses[7] = "Playing";
  AnthemWaiter waiter([this] { players_.Statuses[7] = "Stopped"; });
  waiter.Spoken = [this] { return speech_.Spoken.size(); };
  platform::InstallWaiter(&waiter);
  AnnounceNewPitcher();
  // The waiter is a local object, so it is withdrawn as soon as the one call that needs it is
  // over.
  platform::InstallWaiter(nullptr);
  EXPECT_EQ(waiter.SpokenAtWait, 0U) << "nothing is spoken over the anthem";
  EXPECT_GT(waiter.Limit, 0) << "the wait has a bound";
  EXPECT_FALSE(Narrator().AnthemStarted);
  EXPECT_EQ(Narrator().PitcherAnnouncementText, "pitching for Boston , number  7  , Joe , Smith");
  ASSERT_EQ(speech_.Spoken.size(), 1U);
  // Compares only the first eight characters, the command and its number, and leaves the text out.
  EXPECT_EQ(speech_.Calls.back().substr(0, 8), "speak 1 ");
  ExpectCursorsKept();
  AnnounceNewPitcher();
  EXPECT_EQ(speech_.Spoken.size(), 1U) << "once a game";

  struct Case {
    int slot;
    int pitches;
    int facedAB;
    const char* text;  // empty: not announced
  };
  // What counts is a batter faced, not a pitch thrown. Slot 6 has thrown 3 pitches but has no
  // at-bat against him and is announced; slot 8 has thrown none but has one at-bat against him and
  // stays silent.
  const Case cases[] = {
      {6, 3, 0, "now pitching for Boston , Joe, Smith"},
      {8, 0, 1, ""},
  };
  for (const Case& c : cases) {
    store::PlayerRecord& p = Player(2, c.slot, "Joe", "Smith", 7);
    p.Against(3, 2).AB = static_cast<std::int16_t>(c.facedAB);
    game::Game().PitchesThrown(2, c.slot) = c.pitches;
    game::Game().Counts.Fielders(2, 1) = c.slot;
    // Emptied before each call; otherwise the silent slot 8 would still show the text built for
    // slot 6.
    Narrator().PitcherAnnouncementText.clear();
    AnnounceNewPitcher();
    EXPECT_EQ(Narrator().PitcherAnnouncementText, c.text) << c.slot;
    // The mark is set for the silent pitcher too, so he is not considered again later.
    EXPECT_TRUE(Narrator().PitcherAnnounced(2, c.slot));
  }
  // One line for slot 5 before the loop and one for slot 6 within it.
  EXPECT_EQ(speech_.Spoken.size(), 2U);
}

TEST_F(AnnouncementsTest, BattersAreAnnouncedBeforeTheirFirstPitchOncePerColumn) {
  AnnounceBatter();
  EXPECT_EQ(Narrator().BatterAnnouncementText, "leading off for Chicago , center fielder , number  12  , Al , Jones");
  EXPECT_EQ(speech_.Spoken.size(), 1U);
  ExpectCursorsKept();
  AnnounceBatter();
  EXPECT_EQ(speech_.Spoken.size(), 1U) << "once per column";

  struct Case {
    const char* name;
    std::function<void()> set;
    const char* text;  // the text built; empty: nothing spoken
  };
  game::GameCounts& c = game::Game().Counts;
  // The rows build on each other and must stay in this order: each edits the same counts. The
  // second row moves to spot 3 and sets a ball, the third takes the ball back and adds a pickoff
  // throw, and the fourth takes that back before it changes the setting and the at-bats.
  const Case cases[] = {
      {"second spot", [&] { c.BattingSpot[1] = 2; c.CurrentBatter = 2; }, "fielder , Ben , Bat"},
      {"after a pitch", [&] { c.BattingSpot[1] = 3; c.CurrentBatter = 3; c.Balls = 1; }, ""},
      {"after a pickoff throw", [&] { c.Balls = 0; c.PickoffThrowCount = 1; }, ""},
      {"First AB, second time up", [&] {
         c.PickoffThrowCount = 0;
         store::Setup().BatterAnnouncementChoice = 1;
         store::Sides().SidePlayers(1, 3).Batting(3, 1).AB = 1;
       }, ""},
  };
  for (const Case& k : cases) {
    // Speech is counted relative to this point, so a row expects one more line if it has a text
    // and none if its text is empty.
    const std::size_t before = speech_.Spoken.size();
    Narrator().BatterAnnouncementText.clear();
    k.set();
    AnnounceBatter();
    EXPECT_EQ(Narrator().BatterAnnouncementText, k.text) << k.name;
    EXPECT_EQ(speech_.Spoken.size(), before + (std::string(k.text).empty() ? 0 : 1)) << k.name;
  }
  EXPECT_TRUE(Narrator().BatterAnnounced[1](1, 3)) << "the column mark is set all the same";
}

TEST_F(AnnouncementsTest, APinchHitterIsAnnouncedOncePerPlateAppearance) {
  game::GameCounts& c = game::Game().Counts;
  c.Inning = 4;
  c.BattingSpot[1] = 4;
  c.CurrentBatter = 4;
  // Position 11 in the order is what makes this batter a pinch hitter. No position is spoken for
  // him: its place between the commas stays empty in the expected text.
  c.BattingOrderPosition(1, 4) = 11;
  // Ordinary batter announcements are off and only the pinch hitter option is on, which shows that
  // the second works without the first.
  store::Setup().BatterAnnouncementChoice = 0;
  store::Setup().PinchHitterAnnouncementsOn = 1;
  store::Sides().SidePlayers(1, 4).Uniform = 4;
  AnnounceBatter();
  EXPECT_EQ(Narrator().BatterAnnouncementText, "pinch hitting for Chicago ,  , number  4  , Ben , Bat");
  ASSERT_EQ(speech_.Spoken.size(), 1U);
  EXPECT_EQ(speech_.Calls.back().substr(0, 8), "speak 1 ") << "queued behind the line being read";
  AnnounceBatter();
  // A foul does not end the plate appearance, so the marks survive and the next call stays silent.
  // The single further down ends it and clears them.
  ClearPlateAppearanceMarks(game::ResultCode::Foul);
  AnnounceBatter();
  EXPECT_EQ(speech_.Spoken.size(), 1U);
  ClearPlateAppearanceMarks(game::ResultCode::Single);
  EXPECT_FALSE(Narrator().BatterSpoken);
  AnnounceBatter();
  // He is spoken again although the scoresheet column has not moved, so a pinch hitter is not held
  // to once per column.
  EXPECT_EQ(speech_.Spoken.size(), 2U) << "a new plate appearance of a pinch hitter";
}

// A 10-inning win for Boston, 5-4: Joe Smith the winner (12-3), Chicago's
// Ben Bat the loser (0-6, seven straight lost), Ray Closer's 20th save and
// two home runs by Al Jones, his 11th and 12th, and one by Ray Closer.
class FinalScoreTest : public AnnouncementsTest {
 protected:
  void SetUp() override {
    AnnouncementsTest::SetUp();
    game::GameState& g = game::Game();
    store::Parks(store::Ballparks().CurrentPark).ParkName.Set("Harbor Field");
    g.Counts.Inning = 10;
    g.Counts.TeamRuns[1] = 4;
    g.Counts.TeamRuns[2] = 5;
    // The first pair is the winner, side 2 slot 5; the second is the loser, side 1 slot 2. The
    // save slot on the next line belongs to the winning side.
    g.Record = {2, 5, 1, 2, 0, 0};
    g.Counts.SavePitcherSlot = 9;
    g.Records.GameTimeHours = 3;
    g.Records.GameTimeMinutes = 1;
    // A negative streak is a run of losses: -7 is spoken as "has lost 7 in a row".
    store::Teams(1).Streak = -7;
    store::PlayerRecord& winner = store::Sides().SidePlayers(2, 5);
    winner.Pitching[2].W = 12;
    winner.Pitching[2].L = 3;
    store::Sides().SidePlayers(1, 2).Pitching[2].L = 6;
    store::PlayerRecord& closer = Player(2, 9, "Ray", "Closer", 44);
    closer.Pitching[2].Sv = 20;
    closer.Batting(3, 2).HR = 1;
    closer.Batting(2, 2).HR = 1;
    store::PlayerRecord& jones = store::Sides().SidePlayers(1, 1);
    // Home runs are spread over two entries to check that they are summed. Index 3 holds this
    // game, 1 + 1 = 2 home runs; index 2 holds the season, 5 + 7 = 12, the total that is spoken.
    jones.Batting(3, 1).HR = 1;
    jones.Batting(3, 2).HR = 1;
    jones.Batting(2, 1).HR = 5;
    jones.Batting(2, 2).HR = 7;
  }
  // Builds a name as the summary speaks it, each half padded to 15 characters: "Joe" gets 12
  // spaces, and the whole is 31 long.
  static std::string Name(const char* first, const char* last) {
    std::string f(first), l(last);
    f.resize(15, ' ');
    l.resize(15, ' ');
    return f + " " + l;
  }
};

TEST_F(FinalScoreTest, TheSummaryTellsInningsStreaksRecordsSaveAndHomers) {
  test::ScriptedDisplayDraws draws;
  // The draws pick among wordings, so they are scripted to make the text predictable. The loser
  // "gets the loss" here but "picks up the loss" in the exhibition test, which scripts other
  // values.
  draws.Int(10, 8).Int(10, 2).Int(2, 1).Int(10, 5).Int(2, 2);
  // The park name is padded to 30 characters, 12 letters and spaces plus 18, and the cities to 15.
  const std::string park = "Harbor Field" + std::string(18, ' ');
  const std::string chicago = "Chicago        ", boston = "Boston         ";
  // The winner's score comes first. Zero wins are spoken as "o", a single minute as "one minute".
  // Two home runs are given as a count with the season total, a single one by its number.
  EXPECT_EQ(AnnounceFinalScore(),
            "the final score from " + park + " ,  in  10 innings , " + boston + "  5 , " + chicago + "  4 , " +
                chicago + " has lost  7 in a row , " + Name("Joe", "Smith") + " picks up the win ,  he is now  12 and  3" +
                " on the season  , " + Name("Ben", "Bat") + " gets the loss ,  he is now  o   and  6 , " +
                Name("Ray", "Closer") + " gets the save ,  number  20 , " + Name("Al", "Jones") + " hit  2 home runs , " +
                "he now has 12 on the season  , " + Name("Ray", "Closer") + " hit number 1 , " +
                " time of the game ,   3 hours ,  one minute , ");
}

TEST_F(FinalScoreTest, AnExhibitionHasNoStreaksRecordsOrSaveNumber) {
  game::Game().GameType = game::GameKind::Exhibition;
  // Nine innings remove the extra-inning phrase and zero hours the hour phrase; the other absent
  // phrases depend on the kind of game.
  game::Game().Counts.Inning = 9;
  game::Game().Records.GameTimeHours = 0;
  test::ScriptedDisplayDraws draws;
  draws.Int(10, 4).Int(10, 1);
  const std::string text = AnnounceFinalScore();
  // The two spaces after "number" matter: they match the save number but not "hit number 1", which
  // still belongs in the text.
  for (const char* absent : {"has lost", " he is now ", " number  ", " innings , ", "hour"}) {
    EXPECT_EQ(text.find(absent), std::string::npos) << absent << " in " << text;
  }
  // The save and the loss are still told; only the number and the record drop out, which leaves an
  // empty place between the commas after the loss.
  EXPECT_NE(text.find(Name("Ray", "Closer") + " gets the save , "), std::string::npos);
  EXPECT_NE(text.find(Name("Ben", "Bat") + " picks up the loss ,  , "), std::string::npos);
}

// The opening names the game of a double header: game one while a later game
// between the two teams stands today, game two only once the first was
// played and read back (that test wins); a second entry alone is plain.
TEST_F(FinalScoreTest, TheOpeningNamesTheGameOfADoubleHeaderOnlyWhenItIsOne) {
  struct Case {
    bool firstOfTwo;
    int gameOfDay;
    bool firstGameFound;
    const char* opening;
  };
  const Case cases[] = {
      {false, 1, false, "the final score from "},
      {true, 1, false, "the final score in game one from "},
      {false, 2, true, "the final score in game two from "},
      {true, 2, true, "the final score in game two from "},
      {false, 2, false, "the final score from "},
  };
  // The game of the day is read from the current schedule entry, so entry 1 has to exist and be
  // the current one.
  store::League().ScheduleCount = 1;
  game::Game().CurrentScheduleGame = 1;
  for (const Case& c : cases) {
    game::Game().Rules.DoubleHeaderFlag = c.firstOfTwo;
    store::League().Schedule[1].GameOfDay = c.gameOfDay;
    game::Run().DoubleHeader.Found = c.firstGameFound;
    // Every row scripts the same draws anew, the ones the full summary test uses, so the rows
    // differ only in their three double header inputs.
    test::ScriptedDisplayDraws draws;
    draws.Int(10, 8).Int(10, 2).Int(2, 1).Int(10, 5).Int(2, 2);
    // Only the opening and the park name right after it are compared; the rest of the summary has
    // its own test.
    EXPECT_TRUE(AnnounceFinalScore().starts_with(std::string(c.opening) + "Harbor Field"))
        << c.firstOfTwo << " " << c.gameOfDay << " " << c.firstGameFound;
  }
}

}  // namespace
}  // namespace zephra::gamescreen
