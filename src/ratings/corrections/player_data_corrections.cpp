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

// The player at the cursors and the club being loaded, when it is a team number.
struct CorrectedPlayer {
  store::PlayerRecord& Player;
  PlayerKeys Keys;
  CorrectionTarget Target;

  CorrectedPlayer(store::PlayerRecord& player, const store::PlayerRecord2& extended, store::TeamRecord* club)
      : Player(player), Keys(player), Target{player, extended, club, Keys} {}
  CorrectedPlayer(const CorrectedPlayer&) = delete;
  CorrectedPlayer& operator=(const CorrectedPlayer&) = delete;
};

store::TeamRecord* ClubBeingLoaded() {
  const int team = store::Cursor().CurrentTeam;
  return team >= 1 && team <= store::kMaxTeamNumber ? &store::Teams(team) : nullptr;
}

CorrectedPlayer AtCursors() {
  const store::Cursors& at = store::Cursor();
  return {store::Sides().SidePlayers(at.CurrentSide, at.PlayerSlot),
          store::Sides().SidePlayers2(at.CurrentSide, at.PlayerSlot), ClubBeingLoaded()};
}

void SetShutouts1979(CorrectedPlayer& corrected) {
  store::PlayerRecord& p = corrected.Player;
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
