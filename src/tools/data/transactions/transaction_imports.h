#pragma once

#include <filesystem>

#include "platform/talk.h"

// Transaction imports: a season's roster moves turned into each rostered
// player's availability (the days he joins and leaves his club, and up to
// five inactive periods). The season is team 1's; each needs `Teams` read.
namespace zephra::tools::data {

// "Transactions.txt" of the program folder (letter codes): the team codes
// and types are checked before anything is written (a code-"T" move of a
// type other than "A" or "D" stops the tool naming it); every player's
// dates reset, then each club's moves applied; the count told.
void ImportLetterCodeTransactions(const std::filesystem::path& league, platform::Talk& talk);

// "Master Transaction File TEXT" of the program folder: the old seasons'
// moves between clubs and to and from the disabled list; the count told.
void ImportOldSeasonTransactions(const std::filesystem::path& league, platform::Talk& talk);

// The first feed's "Trans_csv.txt" of the league folder (numeric codes,
// newest first): every player's dates reset, then each club's players' moves
// taken oldest first; "Done With" and the count.
void ImportFirstFeedTransactions(const std::filesystem::path& league, platform::Talk& talk);

// The second feed's "Transactions_<season>.csv": moves between clubs, call-ups
// and send-downs turned into each club's players' dates and periods (a
// period opened by a send-down has no end until the call-up); the schedule
// is left as it is; the count of rows told.
void ImportSecondFeedTransactions(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
