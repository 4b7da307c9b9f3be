#pragma once

namespace zephra::store {
struct PlayerRecord;
struct BattingStatLine;
}  // namespace zephra::store

// The corrections of the load-time tables that apply to every player.
namespace zephra::ratings {

// A player with no pitching games has no outs recorded.
void ClearOutsWithoutPitching(store::PlayerRecord& player);

// A short name that is also the last name, of a list of common surnames,
// gets a comma and the first name's initial: Smith becomes Smith,A. True
// when it did.
bool AddShortNameInitial(store::PlayerRecord& player);

// The share of his walks that an old batter's totals suggest were
// intentional, 0 to .33.
double OldBatterWalkShare(const store::BattingStatLine& totals);

// Intentional walks for the totals of a season before 1955 that have none,
// split .3 to the row against left-handers: a batter's from his walk share,
// a pitcher's a tenth of his walks against.
void EstimateOldBatterIntentionalWalks(store::PlayerRecord& player);
void EstimateOldPitcherIntentionalWalks(store::PlayerRecord& player);

// A pitcher with more than 10 chances but no fielding games gets his
// pitching games there.
void FillPitcherFieldingGames(store::PlayerRecord& player);

// Intentional-walk rows that do not add up to the total are divided again,
// .7 to the right row at most his walks there.
void SplitBatterIntentionalWalks(store::PlayerRecord& player);

// The outfield arm of an outfielder without one, from his outfield assists.
int OutfieldArmFor(int assists);
void SetOutfieldArm(store::PlayerRecord& player);

// Park 156 of 2003 is park 143.
void RenumberPark2003(store::PlayerRecord& player);

// The short name "Noname" gives way to the last name.
void ReplaceNoname(store::PlayerRecord& player);

// Batting rows that do not add up to the season total are scaled to it,
// each hand keeping its share.
void RescaleBattingRows(store::PlayerRecord& player);

}  // namespace zephra::ratings
