/*
 * Chooses the players shown beside the line score, writes their captions and finds their pictures.
 * DisplayBoxPhotos2018 takes the pitchers of record from the current box or, on an internet
 * remote, from the game, and ranks each side's hitters by game score. Players are named by side
 * and roster slot throughout, so the rosters in the shared side tables must be those of the game
 * shown. BoxPlayerPicture then turns such a slot into a photo or a drawing.
 */
#include "reports/box_page/box_photos.h"

#include <algorithm>

#include "game/state.h"

#include "game/helpers/game_lines.h"
#include "gamescreen/photos/picture_lookup.h"
#include "platform/text_helpers.h"
#include "postgame/leaders/game_scores.h"
#include "postgame/state.h"
#include "reports/state.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"

namespace zephra::reports {

namespace {

constexpr int kPhotosPerSide = 3;
constexpr int kShortestShownScore = 5;
constexpr std::uint64_t kLongestStandInPhoto = 50;

// " HR" for one, "  2 HR" for more.
void AddCount(std::string& text, int n, const char* words, bool single) {
  // When `single` is false a count of one adds nothing, which is how a lone run batted in is left
  // out.
  if (n == 1 && single) text += std::string(" ") + words;
  if (n >= 2) text += "  " + std::to_string(n) + " " + words;
}

int MostPlayedPosition(const store::PlayerRecord& p) {
  int best = 0;
  int games = 0;
  for (int position = 1; position <= 9; ++position) {
    // Only a higher count replaces the best so far, so a tie goes to the lower position number. A
    // player without games at any position gives 0.
    if (p.Fielding(position, 1).G > games) {
      games = p.Fielding(position, 1).G;
      best = position;
    }
  }
  return best;
}

// "W: Smith" over his record; an exhibition's pitchers go without the
// season's, which the exhibition never counts.
std::string PitcherCaption(const char* mark, int side, int slot, int wins, int losses, bool record) {
  const std::string name = mark + store::Sides().SidePlayers(side, slot).LastName.Str();
  return record ? name + "\r" + std::to_string(wins) + "-" + std::to_string(losses) : name;
}

// Tested before a side and slot are used as indexes, as a box may name no winning or losing
// pitcher.
bool IsSlot(int side, int slot) { return side >= 1 && side <= 2 && slot >= 1 && slot <= store::kRosterSlots; }

}  // namespace

int CalculateBattingGameScore(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return postgame::BatterGameScore(game::GameBatting(side, slot), p.BattingExtra[3], 0);
}

// Long games leave less room beside the wider grid: three photos a side up to 13 innings, two for
// 14 and 15, one for 16 and 17, none from 18 on.
int BoxPhotoCount(int innings) {
  if (innings > 17) return 0;
  if (innings > 15) return 1;
  if (innings > 13) return 2;
  return kPhotosPerSide;
}

std::vector<int> ChooseBoxHitters(int side, int innings, bool everyPlayer) {
  std::vector<int> chosen;
  const int team = store::Sides().SideTeam[side];
  // Each pass finds the best hitter not yet chosen, so the result runs from the highest score
  // down, and equal scores go to the lower slot.
  for (int k = 1; k <= BoxPhotoCount(innings); ++k) {
    int best = 0;
    int bestScore = 0;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
      // `everyPlayer` drops the need for a game in BattingExtra[3], but a player of another team
      // is still passed over.
      if (p.Team != team || (p.BattingExtra[3].G <= 0 && !everyPlayer)) continue;
      if (std::find(chosen.begin(), chosen.end(), slot) != chosen.end()) continue;
      const int score = CalculateBattingGameScore(side, slot);
      if (score > bestScore) {
        best = slot;
        bestScore = score;
      }
    }
    // Later passes can only find lower or equal scores, so the first one under 5 ends the search:
    // with 12, 7 and 4 only two hitters are chosen.
    if (best == 0 || bestScore < kShortestShownScore) break;
    chosen.push_back(best);
  }
  return chosen;
}

std::string BoxPhotoLine(int side, int slot) {
  const store::BattingStatLine b = game::GameBatting(side, slot);
  const store::BattingExtraLine& x = store::Sides().SidePlayers(side, slot).BattingExtra[3];
  std::string text;
  // A hitless player gets no hits-at-bats part, and his line may hold only walks, such as "2 BB".
  if (b.H >= 1) text = std::to_string(b.H) + "-" + std::to_string(b.AB);
  AddCount(text, b.HR, "HR", true);
  AddCount(text, b.RBI, "Rbi", false);
  // From here on a count is added only while the text is still short. "3-4 HR  2 Rbi" has 13
  // characters and takes nothing more; "2-4" can take " 3B" and " 2B", which make 9, and then has
  // no room for steals.
  if (text.size() <= 9) AddCount(text, b.Triples, "3B", true);
  if (text.size() <= 9) AddCount(text, b.Doubles, "2B", true);
  if (text.size() <= 8) AddCount(text, x.SB, "SB", true);
  if (text.size() <= 8 && b.BB >= 2) text += " " + std::to_string(b.BB) + " BB";
  return std::string(platform::TrimmedText(text));
}

BoxPhoto BoxPlayerPicture(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  BoxPhoto picture;
  picture.ToolTip = " " + p.FirstName.Str() + " " + p.LastName.Str() + " ";
  const std::string name = p.PhotoFile.Str();
  if (gamescreen::AcceptedPictureName(name, gamescreen::PictureKind::PlayerPhoto)) {
    const std::filesystem::path file = store::ResolveFileName(store::Folders().PhotoFolder, name);
    const std::optional<std::uint64_t> size = store::Files().FileSize(file);
    if (size && *size > kLongestStandInPhoto) picture.File = file;
  }
  // Set even when a photo was found, so there is a drawing for every player.
  picture.Drawing = gamescreen::FielderPicture(MostPlayedPosition(p), p.Throws.Str() == "L");
  return picture;
}

std::optional<std::filesystem::path> BoxScoreTeamImage(int team) {
  if (!store::IsTeamNumber(team)) return std::nullopt;
  return gamescreen::FindPicture(store::Folders().LogoFolder, store::Teams(team).LogoFile.Raw(),
                                 gamescreen::PictureKind::Logo);
}

BoxHeaderPhotos DisplayBoxPhotos2018() {
  BoxHeaderPhotos photos;
  if (Report().BoxPhotosOff) {
    photos.Off = true;
    return photos;
  }
  const postgame::BoxScoreState& box = postgame::Box();
  const postgame::BoxHeader& h = box.CurrentBoxScore.Header;
  const postgame::BoxScoreText& t = box.CurrentBoxScoreText;
  const game::GameState& g = game::Game();
  // The box of an exhibition shown at its end.
  const bool exhibition = g.GameInProgress && g.GameType == store::GameKind::Exhibition;
  // Teams taken from two leagues' folders: no photos and no captions.
  if (exhibition && g.CrossLeagueExhibition) return photos;
  struct Decision {
    const char* Mark;
    int Side;
    int Slot;
    int Wins;
    int Losses;
  };
  Decision decisions[2] = {{"W: ", h.WinningSide, h.WinningPitcherSlot, t.WinnerWins, t.WinnerLosses},
                           {"L: ", h.LosingPitcherSide, h.LosingPitcherSlot, t.LoserWins, t.LoserLosses}};
  if (g.IsInternetClient && !exhibition) {
    // The remote's box holds no season records: the game's pitchers of
    // record with their own lines, which do not yet count this game.
    const game::PitchersOfRecord& r = g.Record;
    // The 1 and the 0 count this game's decision, and the loop below adds the pitcher's own line:
    // a winner at 10-5 is shown as 11-5, a loser at 7-8 as 7-9.
    decisions[0] = {"W: ", r.WinningPitcherSide, r.WinningPitcherSlot, 1, 0};
    decisions[1] = {"L: ", r.LosingPitcherSide, r.LosingPitcherSlot, 0, 1};
    for (Decision& d : decisions) {
      if (!IsSlot(d.Side, d.Slot)) continue;
      const store::PitchingStatLine& line = store::Sides().SidePlayers(d.Side, d.Slot).Pitching[2];
      d.Wins += line.W;
      d.Losses += line.L;
    }
  }
  // A box without a winning or losing pitcher leaves his caption empty.
  for (const Decision& d : decisions) {
    // Skipped before anything is stored, because the side is the index into the photo arrays.
    if (!IsSlot(d.Side, d.Slot)) continue;
    photos.PitcherSlot[static_cast<std::size_t>(d.Side)] = d.Slot;
    photos.PitcherCaption[static_cast<std::size_t>(d.Side)] =
        PitcherCaption(d.Mark, d.Side, d.Slot, d.Wins, d.Losses, !exhibition);
  }
  for (int side = 1; side <= 2; ++side) {
    // Raised before each use, so side 1 fills entries 1 to 3 and side 2 entries 4 to 6. When fewer
    // hitters are chosen, the rest of a side's entries keep their defaults.
    int index = (side - 1) * kPhotosPerSide;
    for (const int slot : ChooseBoxHitters(side, box.CurrentBoxScore.Game.Inning, exhibition)) {
      ++index;
      photos.HitterSlot[static_cast<std::size_t>(index)] = slot;
      photos.HitterCaption[static_cast<std::size_t>(index)] =
          store::Sides().SidePlayers(side, slot).LastName.Str() + "\r" + BoxPhotoLine(side, slot);
    }
  }
  return photos;
}

}  // namespace zephra::reports
