/*
 * Runs one player's corrections in a fixed order: table rows first, then the general rules, then
 * the season, full-name and team fixes. The outer method does the early rows and the 1979
 * shutouts, then hands over to the keyed fixes, which take their own view from the cursors. Both
 * write straight into the player's record, so a later step sees what an earlier one left.
 */
#include "ratings/corrections/corrected_player.h"
#include "ratings/corrections/correction_tables.h"
#include "ratings/corrections/general_rules.h"
#include "ratings/corrections/player_keys.h"
#include "ratings/corrections/row_engine.h"
#include "ratings/ratings.h"
#include "ratings/stat_corrections.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "store/state/state.h"

namespace zephra::ratings {

namespace {

constexpr int kShutoutSeason = 1979;
constexpr int kTeamPlayerFixSeason = 2012;
constexpr std::uint8_t kSavedMark = '!';

void SetShutouts1979(CorrectedPlayer& corrected) {
  store::PlayerRecord& p = corrected.Player;
  // Pitchers of that season with games lose their recorded shutouts: a listed one gets the listed
  // number, one not listed gets 0.
  if (p.Season != kShutoutSeason || p.Pitching[1].G == 0) return;
  const std::optional<int> listed = Corrections().Shutouts1979(corrected.Keys.Of(KeyForm::Spaced));
  p.Pitching[1].ShO = static_cast<std::uint8_t>(listed.value_or(0));
}

bool TeamPlayerFixesApply(const store::PlayerRecord& player, const store::TeamRecord& club) {
  return player.Season == kTeamPlayerFixSeason && club.Season == kTeamPlayerFixSeason && club.RealWins > 0 &&
         club.RealLosses > 0 && store::Managers(store::Cursor().CurrentTeam).SaveStamp != kSavedMark;
}

}  // namespace

void ApplyKeyedPlayerFixes() {
  CorrectedPlayer corrected = AtCursors();
  const PlayerCorrectionTables& tables = Corrections().Player();
  store::PlayerRecord& p = corrected.Player;
  ApplyRows(tables.MainFirstBlock, corrected.Target);
  // The keys hold copies of the names, so they are rebuilt here or the second block would compare
  // the old short name.
  if (AddShortNameInitial(p)) corrected.Keys.Build(p);
  EstimateOldBatterIntentionalWalks(p);
  EstimateOldPitcherIntentionalWalks(p);
  if (p.Pitching[1].G != 0 && p.Durability == 0) CalcDurability(p);
  FillPitcherFieldingGames(p);
  SplitBatterIntentionalWalks(p);
  SetOutfieldArm(p);
  RenumberPark2003(p);
  ApplyRows(tables.MainSecondBlock, corrected.Target);
  ReplaceNoname(p);
  RescaleBattingRows(p);
  ApplySeasonPlayerFixes();
  ApplyFullNameFixes();
  // The club may be null, and the test below takes a reference.
  const store::TeamRecord* club = ClubBeingLoaded();
  if (club != nullptr && TeamPlayerFixesApply(p, *club)) ApplyTeamPlayerFixes();
}

void ApplyPlayerDataCorrections() {
  CorrectedPlayer corrected = AtCursors();
  const PlayerCorrectionTables& tables = Corrections().Player();
  ClearOutsWithoutPitching(corrected.Player);
  ApplyRows(tables.EntryFirstRows, corrected.Target);
  SetShutouts1979(corrected);
  ApplyRows(tables.EntryRows, corrected.Target);
  ApplyKeyedPlayerFixes();
}

}  // namespace zephra::ratings
