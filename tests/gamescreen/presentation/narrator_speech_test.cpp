/*
 * Checks the path from game text to the voice. A text is cut into words, each word goes through
 * the fixed pronunciation rules and then, if capitalised, through the user's translation table,
 * and the result is spoken with the chosen settings. The recording speech object stands in for the
 * voice and keeps its calls in order, so the cases can compare settings as well as words. Narrator
 * state is shared between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/field/drawing_state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/preferences/preference_windows.h"
#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/presentation/narrator/pronunciation.h"
#include "store/setup/setup_state.h"
#include "support/recording/recording_speech.h"
#include "support/fixtures/store_test.h"

namespace zephra::gamescreen {
namespace {

class NarratorSpeechTest : public test::StoreTest {
 protected:
  // The narrator state and the queued text outlive a test, so both are emptied here; otherwise a
  // leftover translation or queued line would change what the next test hears.
  void SetUp() override {
    StoreTest::SetUp();
    Narrator() = {};
    Drawing().NarratorQueuedText.clear();
  }
  void TearDown() override {
    Narrator() = {};
    StoreTest::TearDown();
  }
  test::RecordingSpeech speech_;
};

TEST_F(NarratorSpeechTest, EachWordIsRewrittenByTheFixedRules) {
  struct Case {
    const char* word;
    const char* spoken;
  };
  const Case cases[] = {
      {"2-1", " two one "},        {"0-2", " o two "},         {"3-0", " three o "},
      {"0-0", "0-0"},              {".300", "300"},            {".250", " 2 50 "},
      {".308", " 3  oh 8 "},       {"4.00", " 4 zero zero"},   {"3.45", " 3 45 "},
      {"3.05", " 3  oh 5 "},       {"12.05", " 12  oh 5 "},    {"10.00", " 10 zero zero"},
      {"k", "strikeout"},          {"V", ""},                  {"I", ""},
      {"iii", ""},                 {"E6", "eee  6"},           {"St.", "saint"},
      {"wp,", "wild pitch"},       {"MPH", " miles per hour "}, {"lcf.", "left center field , "},
      {"PUTOUT", "put out"},       {"PUTOUTS", "PUTOUTS"},     {"7", " seven "},
      {"1.000", " one thousand "}, {"HR's", " home runs "},    {"HR", " home run "},
      {"Smith", "Smith"},          {".05", " 0  oh 5 "},
  };
  for (const Case& c : cases) EXPECT_EQ(ApplyPronunciationRules(c.word), c.spoken) << c.word;
}

TEST_F(NarratorSpeechTest, TheTextIsCutIntoWordsEachAfterABlank) {
  struct Case {
    const char* text;
    const char* prepared;
  };
  // A rule's own blanks add to the one before each word, which is why "Strike 2-1" has two in the
  // middle. A word that becomes empty, such as (safe) or III, still leaves its blank, and "sa(fe"
  // is cut at the bracket.
  const Case cases[] = {
      {"  Strike 2-1  ", " Strike  two one "},
      {"a  b", " a  b"},  // two blanks make an empty word
      {"Wow! (safe) sa(fe", " Wow  sa"},
      {"Jones III singles to left", " Jones  singles to left"},
      {"throws to first", " throws toofirst "},
      {"k on a 3-2", " strikeout on a  three two "},
  };
  for (const Case& c : cases) EXPECT_EQ(PrepareSpeechText(c.text), c.prepared) << c.text;
}

TEST_F(NarratorSpeechTest, CapitalisedWordsAreRespelledByEveryMatchingEntryInOrder) {
  // Entries are compared without case or outer blanks, so " SMITH " matches Smith. Order matters:
  // Smith becomes Smyth by the second entry and only then Smeeth by the third.
  Narrator().Translations = {{"ochoa", "oh choa"}, {" SMITH ", "Smyth"}, {"Smyth", "Smeeth"}, {"6", "six"}};
  struct Case {
    const char* text;
    const char* prepared;
  };
  const Case cases[] = {
      {"Smith", " Smeeth"},      // A as B, then B as C
      {"smith", " smith"},       // a lower-case word is not looked up
      {"Ochoa", " oh choa"},     // whatever the entry's case
      {"E6", " eee  6"},          // the rules' result starts lower case
  };
  for (const Case& c : cases) EXPECT_EQ(PrepareSpeechText(c.text), c.prepared) << c.text;
}

TEST_F(NarratorSpeechTest, TheVoiceGetsTheChosenVoiceVolumeRateAndFlags) {
  store::SetupRecord& prefs = store::Setup();
  prefs.VoiceChoice = 2;
  prefs.Volume5 = 70;
  struct Case {
    int speed;
    int flags;
    const char* rate;
    const char* speak;
  };
  // The rate changes between speeds 4 and 5. In the speak call the first blank after the flags is
  // the recorder's, the second belongs to the prepared text.
  const Case cases[] = {
      {0, 0, "rate 1", "speak 0  Ball  one o "},
      {4, 1, "rate 1", "speak 1  Ball  one o "},
      {5, 2, "rate 0", "speak 2  Ball  one o "},
      {10, 1, "rate 0", "speak 1  Ball  one o "},
  };
  for (const Case& c : cases) {
    speech_.Calls.clear();
    prefs.NarratorSpeed = static_cast<std::int16_t>(c.speed);
    Narrator().NarratorSpeakFlags = c.flags;
    std::string text = "Ball 1-0";
    EXPECT_EQ(SpeakText(text), " Ball  one o ");
    EXPECT_EQ(speech_.Calls, (std::vector<std::string>{"voice 2", "volume 70", c.rate, c.speak})) << c.speed;
  }
  speech_.Calls.clear();
  // Empty text returns before voice, volume or rate is set.
  EXPECT_EQ(SpeakText(""), "");
  EXPECT_TRUE(speech_.Calls.empty());
}

TEST_F(NarratorSpeechTest, SpeechMarkupFromNamesOrTheTableNeverReachesTheVoice) {
  Narrator().Translations = {{"Smith", "<pitch absmiddle=\"9\"/>Smith"}};
  SpeakText("Smith <emphasis>Jones");
  SpeakAnnouncement("will <silence/> please report", 40);
  ASSERT_EQ(speech_.Spoken.size(), 2U);
  for (const std::string& spoken : speech_.Spoken) {
    EXPECT_EQ(spoken.find_first_of("<>"), std::string::npos) << spoken;
  }
  // The call just before the announcement's speak is its own volume, 40, not the narrator's
  // preference.
  EXPECT_EQ(speech_.Calls[speech_.Calls.size() - 2], "volume 40");
  EXPECT_EQ(Narrator().NarratorSpeakFlags, 1);
}

TEST_F(NarratorSpeechTest, ThePinchRunnerIsAnnouncedOnceUntilAResultClearsTheMark) {
  Narrator().NarratorSpeakFlags = 1;
  Drawing().NarratorQueuedText = "Ray";
  SpeakQueued();
  EXPECT_TRUE(speech_.Spoken.empty());  // too short
  Drawing().NarratorQueuedText = "Jones is the new runner at 2nd";
  // The first call speaks and sets the mark; the second finds it set and stays silent.
  SpeakQueued();
  SpeakQueued();
  ASSERT_EQ(speech_.Spoken.size(), 1U);
  // The line goes out with flags 0 although the narrator's flags were set to 1 above.
  EXPECT_EQ(speech_.Calls.back(), "speak 0  Jones is the new runner at 2nd");
  // The queued text is still there, so clearing the mark alone is enough to have it spoken again.
  Narrator().PinchRunnerSpoken = false;
  SpeakQueued();
  EXPECT_EQ(speech_.Spoken.size(), 2U);
}

TEST_F(NarratorSpeechTest, TheVoiceListIsTheVoicesInTheirOrder) {
  // These names are not in alphabetical order, so a sorted list would fail.
  speech_.VoiceNames = {"kal", "slt", "awb"};
  EXPECT_EQ(ListSpeechVoices(), speech_.VoiceNames);
}

}  // namespace
}  // namespace zephra::gamescreen
