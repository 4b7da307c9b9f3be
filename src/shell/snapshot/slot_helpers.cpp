/*
 * Lays out and colours the labels, frames and pictures of the panel, working through its current
 * label and its running indexes. Rows grow by chaining: a new label is placed from the one before
 * it, so the order of calls decides the layout. The colouring step looks back over the last four
 * labels, and pictures are placed relative to labels or to each other. Picture files are checked
 * by name and by size before they are shown, with size limits that differ from one kind of picture
 * to the next.
 */
#include "shell/snapshot/slot_helpers.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/text_helpers.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/picture_names.h"
#include "store/setup/setup_state.h"
#include "store/setup/folders_state.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::shell {

namespace {

// A missing or unreadable file counts as empty.
std::uintmax_t FileBytes(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  return error ? 0 : size;
}

// `ending` must be given in upper case, since only the characters of `text` are raised before
// comparing.
bool EndsWithUpper(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  for (std::size_t i = 0; i < ending.size(); ++i) {
    const char c = text[text.size() - ending.size() + i];
    if (std::toupper(static_cast<unsigned char>(c)) != ending[i]) return false;
  }
  return true;
}

// Without team colours the label is set back to black on white rather than left as it was.
void Paint(PanelLabel& label, int team, bool colours) {
  const store::TeamRecord& t = store::Teams(team);
  label.BackColor = colours ? t.HomeBackColor : kPanelWhite;
  label.ForeColor = colours ? t.HomeForeColor : kPanelBlack;
}

}  // namespace

std::string RankText(int value) { return (value >= 0 ? " " : "") + std::to_string(value); }

namespace {

// What both photo-name tests ask besides the first character.
bool IsPlainPhotoName(std::string_view stored, std::string_view name) {
  // Six characters is the least length, so "ab.jpg" is long enough and "a.jpg" is not. It also
  // keeps the callers' front() off an empty name. The leading blank is looked for in the stored
  // field, because the trimmed name can no longer show it.
  if (!store::HasPictureEnding(name)) return false;
  if (name.size() < 6 || stored.empty() || stored.front() == ' ') return false;
  return store::IsPictureName(name);
}

bool IsLetter(char c) {
  const int upper = std::toupper(static_cast<unsigned char>(c));
  return upper >= 'A' && upper <= 'Z';
}

}  // namespace

bool IsUsablePhotoName(std::string_view stored) {
  const std::string_view name = platform::TrimmedText(stored);
  if (!IsPlainPhotoName(stored, name)) return false;
  // Val reads the leading number, so "007.jpg" counts as 7 and passes, while a name starting with
  // "0" and no further digits gives 0 and fails.
  return IsLetter(name.front()) || store::Val(name) >= 1;
}

bool IsLeaderViewPhotoName(std::string_view stored) {
  const std::string_view name = platform::TrimmedText(stored);
  if (!IsPlainPhotoName(stored, name)) return false;
  return IsLetter(name.front()) || (name.front() >= '1' && name.front() <= '9');
}

// The combined text is looked up by player and comes first, so the team number matters only for a
// player without one.
std::string EntryTeamText(int player, int team, std::string_view other) {
  const std::string& combo = store::Combos().ComboTeamText(player);
  if (!combo.empty()) return combo + " ";
  if (store::IsTeamNumber(team)) return store::Teams(team).Abbreviation.Str() + " ";
  return std::string(other);
}

bool TakesTeamColours(int team, bool leader) {
  // A former team's number (101..180) has an empty slot in the team table:
  // its colours would write black on black.
  if (!store::IsTeamNumber(team)) return false;
  return (store::Setup().HighlightLeagueLeaders != 0 && leader) ||
         store::League().LeagueRules.FavoriteTeamFlags[team] != 0;
}

// Opens a frame at the top left corner of the current label, so the block's first label must
// already be placed. The frame becomes visible only in SetLeaderBorderSTOP, which must follow once
// the block's last label is current.
void SetLeaderBorderSTART(SnapshotPanel& panel) {
  if (panel.BorderIndex >= kPanelFrameCount) return;
  PanelFrame& frame = panel.Frames[static_cast<std::size_t>(++panel.BorderIndex)];
  frame.Left = panel.Current().Left;
  frame.Top = panel.Current().Top;
}

void SetLeaderBorderSTOP(SnapshotPanel& panel) {
  if (panel.BorderIndex < 1) return;
  PanelFrame& frame = panel.Frames[static_cast<std::size_t>(panel.BorderIndex)];
  const PanelLabel& label = panel.Current();
  // The size runs from the stored corner to the far edges of the current label: a frame at left
  // 100 closed on a label at left 250 and 60 wide becomes 210 wide.
  frame.Width = label.Left + label.Width - frame.Left;
  frame.Height = label.Top + label.Height - frame.Top;
  frame.Visible = true;
}

PanelLabel& CaptionLabel(SnapshotPanel& panel, const std::string& caption, double left, double top, double width) {
  PanelLabel& label = panel.Next();
  label.Caption = caption;
  label.Alignment = LabelAlignment::Centre;
  label.Bold = true;
  label.ForeColor = kPanelWhite;
  label.BackColor = kPanelBlack;
  label.Left = left;
  label.Top = top;
  label.Width = width;
  return label;
}

PanelLabel& NewRowLabel(SnapshotPanel& panel, double width) {
  // Copied before Next() moves on to another label, whose own position is not yet set. The row
  // overlap pulls the new label up over the lower edge of the one above.
  const PanelLabel before = panel.Current();
  PanelLabel& label = panel.Next();
  label.Left = panel.ScratchLeft;
  label.Top = before.Top + before.Height - panel.RowOverlap;
  label.Width = width;
  return label;
}

PanelLabel& ChainedLabel(SnapshotPanel& panel, double width) {
  const PanelLabel before = panel.Current();
  PanelLabel& label = panel.Next();
  // Neighbours overlap by 7 units: after a label at left 100 and 50 wide, the next starts at 143.
  label.Left = before.Left + before.Width - 7;
  label.Top = before.Top;
  label.Width = width;
  return label;
}

// Writes the rank, name and team labels of one entry, from PlayerSlot and RowCount, which the
// caller sets first. DisplaySnapShotImageAndColor counts back four labels, so one more label has
// to follow these three before it is called. ScratchTop ends as the lower edge of the row.
void DisplayOpeningSnapShotPlayerAndTeam(SnapshotPanel& panel) {
  const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(panel.PlayerSlot);
  const double w = panel.NewsWidth;
  PanelLabel& rank = NewRowLabel(panel, w * 0.03);
  rank.Caption = RankText(panel.RowCount);
  rank.Alignment = LabelAlignment::Right;
  panel.ScratchTop = rank.Top;
  ChainedLabel(panel, w * 0.151).Caption = "   " + p.LastName.Str().substr(0, 12);
  panel.ScratchTop = panel.Current().Top + panel.Current().Height;
  ChainedLabel(panel, w * 0.084).Caption = EntryTeamText(panel.PlayerSlot, p.Team, " FA ");
}

void PlaceLeaderPhoto(const SnapshotPanel& panel, PanelPicture& photo, store::PlayerRecord& p, const PanelLabel& rank,
                      double rowTop, bool (*usableName)(std::string_view)) {
  photo = PanelPicture{};
  photo.Tip = " " + p.FirstName.Str() + " " + p.LastName.Str() + " ";
  photo.Width = panel.PhotoWidth;
  photo.Height = photo.Width * 1.5;
  photo.Left = rank.Left - panel.Width * 0.005;
  // The photo's lower edge meets that of the row, so it rises above the entry. A photo 40 wide is
  // 60 high and starts 60 above the row's bottom.
  photo.Top = rowTop + kPanelLabelHeight - photo.Height;
  if (!usableName(p.PhotoFile.Raw())) {
    // Named after the player for the rest of this run; nothing is tried now.
    std::string named = p.LastName.Str() + "_" + p.FirstName.Str();
    // Cut before trimming, so a blank left at the end by the cut goes too; with ".jpg" the name
    // has at most 30 characters.
    if (named.size() > 26) named.resize(26);
    p.PhotoFile = std::string(platform::TrimmedText(named)) + ".jpg";
    return;
  }
  const std::filesystem::path file = store::Folders().PhotoFolder / p.PhotoFile.Str();
  if (FileBytes(file) >= 20) {
    photo.File = file.string();
    photo.Visible = true;
  }
}

void DisplaySnapShotImageAndColor(SnapshotPanel& panel, bool (*usableName)(std::string_view)) {
  store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(panel.PlayerSlot);
  panel.TeamNumber = p.Team;
  // A player with a combined team text belongs to no single team, so his labels get the link but
  // keep the colours they have.
  const bool oneTeam = store::Combos().ComboTeamText(panel.PlayerSlot).empty();
  const bool colours = TakesTeamColours(p.Team, panel.RowCount == 1);
  // The entry's four labels, ending at the current one: the rank is at LabelIndex - 3 and the name
  // at LabelIndex - 2, which the photo placement below relies on.
  for (int i = panel.LabelIndex - 3; i <= panel.LabelIndex; ++i) {
    PanelLabel& label = panel.Label(i);
    label.Kind = LinkKind::PlayerCard;
    label.Number = panel.PlayerSlot;
    if (oneTeam && p.Team >= 1 && p.Team <= 240) Paint(label, p.Team, colours);
  }
  // Only the first row of a block carries a photo, and only while the image index names an
  // existing picture.
  if (panel.RowCount != 1 || panel.ImageIndex < 1 || panel.ImageIndex > kPanelPictureCount) return;
  PanelPicture& photo = panel.Pictures[static_cast<std::size_t>(panel.ImageIndex)];
  PlaceLeaderPhoto(panel, photo, p, panel.Label(panel.LabelIndex - 3), panel.Label(panel.LabelIndex - 2).Top,
                   usableName);
  // The generic figure stands in for a photo that is missing or, once
  // drawn, cannot be loaded.
  if (!(panel.ImageIndex <= 1 || store::Setup().PlayerPhotosOn == 1)) return;
  // The figure is a batter if the player's own at-bats, summed over both splits, exceed those
  // against him: 300 to 0 gives a batter, 20 to 500 a pitcher. A tie, including a player with none
  // at all, gives a pitcher. Any hand other than "L" takes the right-handed figure.
  int batterAtBats = 0, pitcherAtBats = 0;
  for (int split = 1; split <= 2; ++split) {
    batterAtBats += p.Batting(1, split).AB;
    pitcherAtBats += p.Against(1, split).AB;
  }
  if (batterAtBats > pitcherAtBats) {
    photo.Generic = p.Bats.Str() == "L" ? GenericPhoto::BatterLeft : GenericPhoto::BatterRight;
  } else {
    photo.Generic = p.Throws.Str() == "L" ? GenericPhoto::PitcherLeft : GenericPhoto::PitcherRight;
  }
  // Shown even when no file was found, since the generic figure can then be drawn.
  photo.Visible = true;
}

// Puts a square logo 1.9 label heights high directly on top of the current label, starting 80 to
// its left, so the block's label must be placed first. The picture is cleared beforehand and stays
// hidden when neither file below qualifies.
void DisplaySnapShotTeamPhoto(SnapshotPanel& panel) {
  if (panel.ImageIndex < 1 || panel.ImageIndex > kPanelPictureCount) return;
  PanelPicture& logo = panel.Pictures[static_cast<std::size_t>(panel.ImageIndex)];
  logo = PanelPicture{};
  const PanelLabel& label = panel.Current();
  logo.Height = kPanelLabelHeight * 1.9;
  logo.Width = logo.Height;
  logo.Left = label.Left - 80;
  logo.Top = label.Top - logo.Height;
  if (panel.TeamNumber < 1 || panel.TeamNumber > 240) return;
  const store::TeamRecord& team = store::Teams(panel.TeamNumber);
  const std::filesystem::path& folder = store::Folders().LogoFolder;
  const std::string name = team.LogoFile.Str();
  if (store::IsPictureName(name) && store::HasPictureEnding(name) && name.size() >= 6 &&
      FileBytes(folder / name) >= 50) {
    logo.File = (folder / name).string();
    logo.Visible = true;
    return;
  }
  // The second try is a picture named after the city, with a lower size limit than the team's own
  // logo file.
  const std::string city = team.City.Str() + ".jpg";
  if (store::IsPictureName(city) && FileBytes(folder / city) > 25) {
    logo.File = (folder / city).string();
    logo.Visible = true;
  }
}

// Only the file and visibility are cleared, because the position is worked out from the width and
// height the image already has. With a panel 1000 wide and an image 100 wide, the left edge is
// 860.
void DisplayLogo(SnapshotPanel& panel, int team) {
  PanelPicture& image = panel.TeamImage;
  image.Visible = false;
  image.File.clear();
  image.Left = panel.Width - image.Width - 40;
  image.Top = panel.ListTop - image.Height * 1.1;
  if (team < 1 || team > 240) return;
  const std::string name = store::Teams(team).LogoFile.Str();
  const bool picture = EndsWithUpper(name, ".BMP") || EndsWithUpper(name, ".JPG") || EndsWithUpper(name, "JPEG") ||
                       EndsWithUpper(name, ".GIF");
  if (!picture || !store::IsPictureName(name)) return;
  const std::filesystem::path file = store::Folders().LogoFolder / name;
  if (FileBytes(file) > 10) {
    image.File = file.string();
    image.Visible = true;
  }
}

// Takes its height and place from the team image, so DisplayLogo must run first for the same team.
// With the logo hidden it sits at a top of 40, but still to the left of the logo's place.
void DisplayCoachImage(SnapshotPanel& panel, int team) {
  PanelPicture& coach = panel.CoachImage;
  coach = PanelPicture{};
  coach.Height = panel.TeamImage.Height;
  coach.Width = coach.Height * 0.666;
  coach.Top = panel.TeamImage.Visible ? panel.TeamImage.Top : 40;
  coach.Left = panel.TeamImage.Left - coach.Width - 40;
  if (team < 1 || team > 240) return;
  const std::string name = store::Managers(team).ManagerPhoto.Str();
  if (!store::HasPictureEnding(name) && !EndsWithUpper(name, "JPEG")) return;
  if (!store::IsPictureName(name) || name.size() < 6) return;
  const std::filesystem::path file = store::Folders().PhotoFolder / name;
  if (FileBytes(file) >= 50) {
    coach.File = file.string();
    coach.Visible = true;
  }
}

}  // namespace zephra::shell
