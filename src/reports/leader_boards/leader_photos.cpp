/*
 * Puts together what a leader's photo element shows. ChooseLeaderPhoto looks for the player's
 * photo file, always picks a drawing to stand in for it, takes team name and colours from the team
 * record or the combined team text, and lets the view and element index decide the caption, its
 * height and whether the element is shown.
 */
#include "reports/leader_boards/leader_photos.h"

#include "gamescreen/photos/picture_lookup.h"
#include "reports/leader_boards/board_state.h"
#include "reports/leader_boards/leader_rows.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/setup/data_folders.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::reports {

namespace {

using gamescreen::GenericPicture;

// The position 1..9 with the most real-season games, the lower on a tie; 1
// with none.
int DrawingPosition(const store::PlayerRecord& p) {
  int best = 1;
  int most = 0;
  for (int position = 1; position <= 9; ++position) {
    // The strict comparison keeps the lower position on a tie: 40 games at both 4 and 6 give 4.
    if (p.Fielding(position, 1).G > most) {
      most = p.Fielding(position, 1).G;
      best = position;
    }
  }
  return best;
}

GenericPicture Drawing(const store::PlayerRecord& p, int view, AwardStrip strip) {
  const bool batsLeft = p.Bats.Str() == "L";
  const bool throwsLeft = p.Throws.Str() == "L";
  if (view == kBattingView || view == kBattingPlusView) {
    return batsLeft ? GenericPicture::BatterLeft : GenericPicture::BatterRight;
  }
  // The award view mixes both kinds of player, so there the strip decides: the Quillon strip draws
  // pitchers, the other one fielders.
  if (view == kPitchingView || view == kPitchingPlusView || (view == kMvpView && strip == AwardStrip::Quillon)) {
    return throwsLeft ? GenericPicture::PitcherLeft : GenericPicture::PitcherRight;
  }
  return gamescreen::FielderPicture(DrawingPosition(p), throwsLeft);
}

// The limits depend on the view: the plain batting and pitching views show elements 0 to 20, their
// plus views 12 and up, the award view 0 to 14. The custom view falls to the default and shows
// none.
bool Shown(int view, int index) {
  switch (view) {
    case kBattingView:
    case kPitchingView:
      return index >= 0 && index <= 20;
    case kBattingPlusView:
    case kPitchingPlusView:
      return index >= 12;
    case kFieldingView:
      return true;
    case kMvpView:
      return index >= 0 && index <= 14;
    default:
      return false;
  }
}

// These elements get the team line and the full caption height: the whole award view, and elements
// up to 7 of the batting, pitching and fielding views.
bool TopStrip(int view, int index) {
  return view == kMvpView || ((view == kBattingView || view == kPitchingView || view == kFieldingView) && index <= 7);
}

}  // namespace

LeaderPhoto ChooseLeaderPhoto(int player, int view, int index, AwardStrip strip) {
  const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  LeaderPhoto photo;
  if (view != kCustomView) {
    // The folder must be set before the search below, which reads it from the shared folder state.
    store::SetPlayerPhotoFolder();
    photo.File = gamescreen::FindPicture(store::Folders().PhotoFolder, p.PhotoFile.Raw(),
                                         gamescreen::PictureKind::PlayerPhoto);
  }
  photo.Drawing = Drawing(p, view, strip);
  std::string team;
  if (store::IsTeamNumber(p.Team)) {
    const store::TeamRecord& t = store::Teams(p.Team);
    team = TeamAbbreviation(p.Team);
    photo.ForeColor = t.HomeForeColor;
    photo.BackColor = t.HomeBackColor;
  } else {
    // Without a team record the default colours stay, and the combined team text names the teams.
    team = store::Combos().ComboTeamText(player);
  }
  photo.Caption = p.LastName.Str();
  const bool top = TopStrip(view, index);
  if (top) {
    photo.Caption += '\r';
    if (store::Screen().ShowTeamYears) photo.Caption += std::to_string(p.Season) + " ";
    photo.Caption += team;
  }
  photo.HeightShare = top ? 1 : 0.48;
  photo.Shown = Shown(view, index);
  return photo;
}

}  // namespace zephra::reports
