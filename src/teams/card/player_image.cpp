/*
 * Chooses the card's picture and colours and stores them in the shared PlayerCard state, from the
 * player or team the cursor points at. A photo found in the photo folder goes before the drawn
 * picture, which DrawnPictureFor picks from the games played. ApplyTeamColours has to run before
 * ApplyGridColours, because the grids copy the accent colours it sets.
 */
#include "teams/card/player_image.h"

#include "gamescreen/photos/generic_pictures.h"
#include "gamescreen/photos/picture_lookup.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "teams/card/card_state.h"

namespace zephra::teams {

namespace {

constexpr std::int32_t kLastThirdColor = 16800000;
constexpr double kDrawnHeightRatio = 1.5;

}  // namespace

gamescreen::GenericPicture DrawnPictureFor(const store::PlayerRecord& p) {
  // Position 10 means no position was found and leads to a batter picture. The comparison below is
  // strict, so a tie keeps the earlier choice: 20 games pitched and 20 at position 7 give the
  // pitcher.
  int position = p.Pitching[1].G > 0 ? 1 : 10;
  int most = p.Pitching[1].G;
  for (int pos = 2; pos <= 9; ++pos) {
    if (p.Fielding(pos, 1).G > most) {
      most = p.Fielding(pos, 1).G;
      position = pos;
    }
  }
  if (position == 10) return p.Bats.Str() == "L" ? gamescreen::GenericPicture::BatterLeft : gamescreen::GenericPicture::BatterRight;
  return gamescreen::FielderPicture(position, p.Throws.Str() == "L");
}

// Team 150 wears the colours of 50 and team 301 those of 201, while 250 keeps its own number.
int ColourTeam(int team) { return (team >= 101 && team <= 200) || team > 300 ? team - 100 : team; }

void DisplayPlayerImage() {
  const store::Cursors& cursor = store::Cursor();
  const store::PlayerRecord& p = store::Sides().SidePlayers(cursor.CurrentSide, cursor.PlayerSlot);
  CardPicture& picture = PlayerCard().Picture;
  // Starts from an empty picture, so OwnPhoto and the path of the player shown before do not
  // remain.
  picture = CardPicture{};
  // The game screen's one rule: a plain picture name inside the photo folder.
  const std::optional<std::filesystem::path> photo =
      gamescreen::FindPicture(store::Folders().PhotoFolder, p.PhotoFile.Str(), gamescreen::PictureKind::PlayerPhoto);
  if (photo) {
    picture.PhotoPath = photo->string();
    picture.OwnPhoto = true;
    picture.HeightRatio = store::League().PhotoHeightRatio;
    return;
  }
  picture.Drawn = DrawnPictureFor(p);
  picture.PhotoPath = gamescreen::GenericPictureFile(picture.Drawn);
  picture.HeightRatio = kDrawnHeightRatio;
}

void DisplayThirdColor() {
  const int team = store::Cursor().CurrentTeam;
  CardColors& colors = PlayerCard().Colors;
  colors.ThirdColorLine = kBlack;
  if (!store::IsTeamNumber(team)) return;
  // A reference, so an invalid colour is also replaced in the manager's record in memory.
  std::int32_t& third = store::Managers(team).ThirdColor;
  if (third < 0 || third > kLastThirdColor) third = kBlack;
  colors.ThirdColorLine = third;
}

void ApplyTeamColours() {
  const int t = ColourTeam(store::Cursor().CurrentTeam);
  CardColors& colors = PlayerCard().Colors;
  CardLabel& name = Label("PLAYERLABEL");
  // Only a valid team number below 240, or the free agent team, gets as far as reading a team
  // record; other numbers take white with a black border.
  if (t >= 240 || !(store::IsTeamNumber(t) || t == store::kFreeAgentTeam)) {
    colors.AccentFill = kWhite;
    colors.AccentBorder = kBlack;
  } else {
    const store::TeamRecord& team = store::Teams(t);
    colors.AccentFill = team.HomeBackColor;
    colors.AccentBorder = team.HomeForeColor;
  }
  name.Back = colors.FieldingMouseOverBack = colors.AccentFill;
  name.Fore = colors.FieldingMouseOverFore = colors.AccentBorder;
}

void ApplyGridColours() {
  CardColors& colors = PlayerCard().Colors;
  colors.GridFixedFore = colors.AccentBorder;
  colors.GridFixedBack = colors.AccentFill;
}

}  // namespace zephra::teams
