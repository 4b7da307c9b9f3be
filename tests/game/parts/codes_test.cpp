/*
 * Pins the exact texts of the game's codes, reads some of them back into codes, and checks how
 * FixedLine cuts and pads text at its capacity.
 */
#include "game/parts/codes.h"

#include <gtest/gtest.h>

#include "game/parts/fixed_line.h"

namespace zephra::game {
namespace {

TEST(CodesTest, EveryResultCodeReadsBackFromItsText) {
  // Walks the codes by number up to GameNotStarted, so a code placed after that one would not be
  // covered. Two codes with the same text would fail here, since a text reads back as one code.
  for (int i = 0; i <= static_cast<int>(ResultCode::GameNotStarted); ++i) {
    const auto code = static_cast<ResultCode>(i);
    EXPECT_EQ(ResultCodeFromText(Text(code)), code) << Text(code);
  }
  EXPECT_EQ(Text(ResultCode::WackyEmptySingleOrGroundBall), "WACKY-EMPTY-SORGB");
  EXPECT_EQ(Text(ResultCode::StrikeoutErrorSecond), "KE2");
  EXPECT_EQ(ResultCodeFromText("gb"), ResultCode::None);
}

TEST(CodesTest, WordsKeepTheirExactTexts) {
  EXPECT_EQ(Text(ContinuationCode::OutfieldChanceContinue), "OF-CHANCE-CONTINUE");
  EXPECT_EQ(Text(InfieldAlignment::InThird), "IN-3RD");
  EXPECT_EQ(Text(OutfieldAlignment::NoDoubles), "NO-DOUBLES");
  EXPECT_EQ(Text(PitchStrategy::Aggressive), "AGGRESSIVE");
  EXPECT_EQ(Text(BallDepth::LongPlus), "L+");
  EXPECT_EQ(Text(WindDirection::InFromRightCenter), "In from RCF");
  EXPECT_EQ(WindDirectionFromText("In from RCF"), WindDirection::InFromRightCenter);
  EXPECT_EQ(WindDirectionFromText("Out to left"), WindDirection::None);
  EXPECT_EQ(Text(BaseState::FirstThird), "13");
  EXPECT_EQ(Text(BaseState::Empty), "");
  EXPECT_EQ(RunnerCount(BaseState::Loaded), 3);
}

TEST(FixedLineTest, TextBeyondTheCapacityIsCut) {
  FixedLine<5> line = std::string_view("ab");
  // Seven characters meet a capacity of five, so only "cde" of the appended text fits.
  line += "cdefg";
  EXPECT_EQ(line, "abcde");
  line = std::string_view("xy");
  EXPECT_EQ(line.Size(), 2u);
  // The explicit length of 10 keeps the two zero bytes in the view; trimming must drop them as
  // well as the blanks on both sides.
  EXPECT_EQ(TrimmedText(std::string_view(" Smith  \0\0", 10)), "Smith");
  line += "";
  line += "z";
  EXPECT_EQ(line, "xyz");
  line.PadToCapacity('.');
  EXPECT_EQ(line, "xyz..");
  // Padding counts as text: the line is now full, so nothing more can be appended.
  line += "more";
  EXPECT_EQ(line, "xyz..");
  line = std::string_view("abcdefgh");
  line.PadToCapacity(' ');
  EXPECT_EQ(line, "abcde");
}

}  // namespace
}  // namespace zephra::game
