/*
 * Fixes the geometry of the page with plain numbers and ready-padded labels, without any logic.
 * The values depend on each other: a heading sets where the figures under it end, a name width
 * sets where the first figure starts, and the short note labels share one length. Nothing here
 * checks these ties, so a changed width or blank calls for the matching change in its partners.
 */
#pragma once

#include <string_view>

// The layout of the text box score page: every column, width and label the
// writer uses and a reader of the page needs to find its parts again.
// Columns count from 1.
namespace zephra::postgame::text_box {

// Line score.
inline constexpr int kLineScoreInningsColumn = 30;
// Starting at column 30, innings 1 to 3 take columns 30 to 35, the group gap takes 36 and 37, and
// inning 4 begins at 38.
inline constexpr int kInningWidth = 2;           // innings 1..9
// Inning numbers have two digits from 10 on, so the third column keeps a blank between neighbours.
inline constexpr int kExtraInningWidth = 3;      // innings from the 10th on
inline constexpr int kFirstExtraInning = 10;
inline constexpr int kInningsPerGroup = 3;       // two more blanks after every third inning
// A multiple of the group size, so the last grouped inning closes a full group: 12 groups of 3.
inline constexpr int kLastGroupedInning = 36;
inline constexpr std::string_view kInningGroupGap = "  ";
// R, H and E stand at characters 5, 8 and 11. After the three-blank gap below, a two-wide run
// total ends at 5, and three-wide hits and errors end at 8 and 11.
inline constexpr std::string_view kLineScoreTotalsHeader = "    R  H  E";
inline constexpr std::string_view kLineScoreTotalsGap = "   ";
// Two characters, as wide as one of innings 1 to 9, so the dash does not shift what follows it.
inline constexpr std::string_view kHomeDidNotBat = " -";
inline constexpr std::string_view kPlayoffGameLabel = " Playoff - Game ";
inline constexpr std::string_view kRainCalledLine = "Game called due to rain.";

// Batting block: both teams side by side.
inline constexpr int kCityWidth = 14;
// One past the 15 columns of kBattingNameWidth, so the first heading stands over the first figure.
// A city of 14 characters leaves column 15 blank.
inline constexpr int kBattingHeaderColumn = 16;
inline constexpr int kBattingNameWidth = 15;
// The two home offsets differ by 15, the name width, which puts the home heading over the home
// figures. With the 12 characters of the base header alone, the visitors' heading fills columns 16
// to 27, the home block starts at 31 and its heading at 46.
inline constexpr int kHomeBlockOffset = 19;    // the home block starts at header length + 19
inline constexpr int kHomeHeaderOffset = 34;   // the home header starts at header length + 34
// AB ends at character 2, R at 5, H at 8 and BI at 11, which is where figures of widths 2, 3, 3
// and 3 end. The closing blank separates BI from the optional heading that comes next.
inline constexpr std::string_view kBattingBaseHeader = "AB  R  H BI ";
inline constexpr std::string_view kWalksStrikeoutsHeader = " W  K ";
inline constexpr std::string_view kExtraBaseHitsHeader = "2B 3B HR ";
inline constexpr std::string_view kLeftOnBaseHeader = "LOB ";
inline constexpr std::string_view kAverageHeader = "  Avg ";
inline constexpr std::string_view kOpsHeader = "  OPS ";
inline constexpr std::string_view kFieldingHeader = " PO  A  E";
inline constexpr int kAtBatsWidth = 2;
inline constexpr int kRbiWidth = 3;
inline constexpr int kLeftOnBaseWidth = 3;
// One closing blank more makes the six characters of the average and OPS headings.
inline constexpr int kRateWidth = 5;
inline constexpr int kFieldingWidth = 2;
inline constexpr int kBatterLeftOnBaseCap = 20;   // a larger game count reads as 0
inline constexpr int kClientLeftOnBaseCap = 9;    // the internet client's cap in the totals

// Pitching block.
inline constexpr int kPitchingHeaderColumn = 28;
// Names fill columns 1 to 27, so the figures start under the heading at column 28.
inline constexpr int kPitcherNameWidth = 27;
// Either cut leaves at least 14 of the 27 name columns free behind the name.
inline constexpr int kFirstPitcherNameCut = 12;
inline constexpr int kReliefPitcherNameCut = 13;
inline constexpr int kInningsPitchedWidth = 6;
// The totals start further left but end in the same column as the innings above them: 25 with a
// width of 9 reaches column 33, and so does 28 with a width of 6.
inline constexpr int kTotalsInningsColumn = 25;
inline constexpr int kTotalsInningsWidth = 9;
inline constexpr int kBallStrikeWidth = 3;
inline constexpr int kTotalsEraWidth = 7;
inline constexpr int kPitchReportWidth = 10;
inline constexpr int kGameScoreWidth = 5;
inline constexpr std::string_view kPitchingBaseHeader = "    IP  H  R ER";
inline constexpr std::string_view kHomeRunsAllowedHeader = " HR";
inline constexpr std::string_view kPitcherWalksStrikeoutsHeader = "  W  K ";
inline constexpr std::string_view kPitchCountHeader = "  Ct ";
inline constexpr std::string_view kStrikesBallsHeader = "  S   B ";
inline constexpr std::string_view kEraHeader = "   ERA";
inline constexpr std::string_view kBattersFacedHeader = "  BF";
inline constexpr std::string_view kPitchReportHeader = "     EPC  Stf";
// Five characters, the same as kGameScoreWidth; the two change together.
inline constexpr std::string_view kGameScoreHeader = "  GSc";
// Decisions: a league game adds the record in parentheses, "W(5-3)".
inline constexpr std::string_view kWinLabel = " W";
// The decision labels bring their own leading blank, so one can follow a name directly.
inline constexpr std::string_view kLossLabel = " L";
inline constexpr std::string_view kSaveLabel = " S";
inline constexpr std::string_view kBlownSaveLabel = " BS";
inline constexpr std::string_view kHoldLabel = " H";

// Game notes.
inline constexpr int kNoteListColumn = 5;      // a team's list of the by-team notes
inline constexpr int kAbbreviationWidth = 3;
inline constexpr std::string_view kWrapIndent = "        ";
inline constexpr std::string_view kListIndent = "    ";
inline constexpr std::string_view kSubNoteIndent = "     ";
// Labels of up to three letters are padded in front to four characters, dash included. Text right
// after such a label at the start of a line begins in column 5, the value of kNoteListColumn.
// Longer labels, such as the pickoff ones, do not line up this way.
inline constexpr std::string_view kErrorsLabel = "  E-";
inline constexpr std::string_view kDoublesLabel = " 2B-";
inline constexpr std::string_view kTriplesLabel = " 3B-";
inline constexpr std::string_view kHomeRunsLabel = " HR-";
inline constexpr std::string_view kStolenBasesLabel = " SB-";
inline constexpr std::string_view kCaughtStealingLabel = " CS-";
inline constexpr std::string_view kPitcherPickoffsLabel = "Pickoff(P)-";
inline constexpr std::string_view kCatcherPickoffsLabel = "Pickoff(C)-";
inline constexpr std::string_view kCatcherInterferenceLabel = "Catcher Int-";
inline constexpr std::string_view kRunsBattedInLabel = "RBI-";
inline constexpr std::string_view kIntentionalWalksLabel = "IBB-";
inline constexpr std::string_view kHitByPitchLabel = "HBP-";
inline constexpr std::string_view kSacrificeFliesLabel = " SF-";
inline constexpr std::string_view kSacrificeHitsLabel = " SH-";
inline constexpr std::string_view kWildPitchesLabel = " WP-";
inline constexpr std::string_view kBalksLabel = " BK-";
inline constexpr std::string_view kPassedBallsLabel = " PB-";
inline constexpr std::string_view kGreatPlaysLabel = "Great-";
inline constexpr std::string_view kPoorPlaysLabel = "Poor-";
inline constexpr std::string_view kOutfieldAssistsLabel = "OfA-";
inline constexpr std::string_view kLeftOnBaseLabel = "LOB-";
inline constexpr std::string_view kDoublePlaysLabel = " DP-";
inline constexpr std::string_view kTriplePlaysLabel = " TP-";
inline constexpr std::string_view kGameWinningRbiLabel = "GWRBI-";
inline constexpr std::string_view kGameMvpLabel = "Game MVP:";
inline constexpr std::string_view kInjuryLabel = "Injury:";
inline constexpr std::string_view kEjectionLabel = "Ejection:";
inline constexpr int kRunsBattedInWrap = 75;
inline constexpr int kSacrificeFliesWrap = 75;
inline constexpr int kLongListWrap = 80;   // sacrifice hits, wild pitches, balks
// The left-on-base limits of the notes are separate from the batting block's 20 and 9, so changing
// one set leaves the other as it was.
inline constexpr int kBatterLeftOnBaseMost = 50;
inline constexpr int kTeamLeftOnBaseCap = 100;
inline constexpr int kGameLeftOnBaseCap = 30;
inline constexpr int kPoorPlaysCap = 10;
inline constexpr std::string_view kWalkOffThreeOuts = "2 out when winning run scored";

// Closing line.
inline constexpr std::string_view kFirstGameLabel = "     Game 1";
inline constexpr std::string_view kSecondGameLabel = "     Game 2";
inline constexpr std::string_view kFirstGameResultLabel = " (Game 1 - ";
inline constexpr std::string_view kTimeLabel = "     Time ";
// The wind texts carry their own blanks: an unpadded 12 between them gives ", Wind: 12 MPH ".
inline constexpr std::string_view kWindLabel = ", Wind: ";
inline constexpr std::string_view kWindUnit = " MPH ";
inline constexpr std::string_view kDayGame = "Day Game";
inline constexpr std::string_view kNightGame = "Night Game";
inline constexpr std::string_view kOtherGame = "Playoff Game";

}  // namespace zephra::postgame::text_box
