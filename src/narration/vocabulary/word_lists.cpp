/*
 * Defines the fixed words for positions, pitches, months, milestones and box score columns. The
 * position in an array is the code, less the first index noted in the header, so reordering
 * entries changes which word a code gets. The header must stay included: its `extern` declarations
 * give these const arrays external linkage.
 */
#include "narration/vocabulary/word_lists.h"

namespace zephra::narration {

const std::array<std::string_view, 13> kPositionAbbreviations = {
    "", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};

// The pinch runner keeps his abbreviation as his name.
const std::array<std::string_view, 13> kPositionNames = {
    "",           "Pitcher",       "Catcher",        "First Baseman", "Second Baseman",
    "Third Baseman", "Shortstop",  "Left Fielder",   "Center Fielder", "Right Fielder",
    "Designated Hitter", "Pinch Hitter", "PR"};

// The element is the pitch code less 100: code 105 is element 5, "slider".
const std::array<std::string_view, 11> kPitchTypeNames = {
    "fastball", "change", "curve", "knuckle", "screw", "slider", "spit", "cutter", "splitter", "sinker", "forkball"};

// Without an empty first entry, month 1 is element 0, so the index is the month less one.
const std::array<std::string_view, 12> kMonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

const std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Counted from 0, so 13 is "100 RBI" and the last three, 21..23, combine home runs and steals.
const std::array<std::string_view, 24> kBatterMilestoneNames = {
    "200 Hits",        "250 Hits",        "30 Home Runs",    "40 Home Runs",    "50 Home Runs",
    "60 Home Runs",    "70 Home Runs",    "10 Triples",      "20 Triples",      "40 Doubles",
    "50 Doubles",      "60 Doubles",      "70 Doubles",      "100 RBI",         "150 RBI",
    "50 Stolen Bases", "60 Stolen Bases", "70 Stolen Bases", "80 Stolen Bases", "100 Runs",
    "100 Walks",       "20 HR + 20 SB",   "30 HR + 30 SB",   "40 HR + 40 SB"};

const std::array<std::string_view, 10> kPitcherMilestoneNames = {
    "200 Strikeouts", "300 Strikeouts", "400 Strikeouts", "15 Wins",  "20 Wins",
    "25 Wins",        "30 Wins",        "30 Saves",       "40 Saves", "50 Saves"};

// Columns count from 1: column 16 is element 15, "Avg".
const std::array<std::string_view, 19> kBatterBoxColumnTitles = {
    "G", "PA", "AB", "H", "2B", "3B", "HR", "XB", "Rbi", "R", "BB", "K", "SB", "CS", "GIDP", "Avg", "Slug", "Ob", "OPS"};

const std::array<std::string_view, 17> kPitcherBoxColumnTitles = {
    "ERA", "W", "L", "SV", "IP", "H", "R", "ER", "HR", "BB", "K", "AVG", "WHIP", "H/9", "HR/9", "K/9", "W/9"};

}  // namespace zephra::narration
