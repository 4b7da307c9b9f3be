#include "platform/talk.h"

#include <gtest/gtest.h>

#include "support/recording/recording_dialogs.h"

namespace zephra::platform {
namespace {

// A scripted talk keeps every line in order, answers from its list and says
// "no" once the list runs out; a text with no title is its own title.
TEST(TalkTest, AScriptedTalkKeepsTheLinesAndAnswersFromItsList) {
  ScriptedTalk talk;
  talk.Answers = {true};
  talk.Message("First", "Title");
  EXPECT_TRUE(talk.YesNo("Sure?"));
  EXPECT_FALSE(talk.YesNo("Again?", "Asked"));
  ASSERT_EQ(talk.Said.size(), 3u);
  EXPECT_FALSE(talk.Said[0].Question);
  EXPECT_EQ(talk.Said[0].Title, "Title");
  EXPECT_TRUE(talk.Said[1].Question);
  EXPECT_EQ(talk.Said[1].Title, "Sure?");
  EXPECT_EQ(talk.Said[2].Title, "Asked");
  EXPECT_EQ(talk.Last(), "Again?");
}

TEST(TalkTest, TheDialogTalkShowsAndAsksThroughTheInstalledDialogs) {
  test::RecordingDialogs dialogs;
  dialogs.yesNoAnswers = {true};
  DialogTalk talk;
  talk.Message("Done");
  EXPECT_TRUE(talk.YesNo("Go on?", "Question"));
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].kind, "message");
  EXPECT_EQ(dialogs.shown[0].title, "Done");
  EXPECT_EQ(dialogs.shown[1].kind, "yesno");
  EXPECT_EQ(dialogs.shown[1].title, "Question");
}

}  // namespace
}  // namespace zephra::platform
