#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/snapshot/players/player_view_keys.h"

// The right half of the opening screen as a model: the labels, pictures and
// frames a view writes, in twips, which the main window only draws. A click
// on a label is answered from the label's link.
namespace zephra::shell {

inline constexpr int kPanelLabelCount = 1000;
inline constexpr int kPanelPictureCount = 34;
inline constexpr int kPanelFrameCount = 30;
inline constexpr double kPanelLabelHeight = 232;  // the standings label's height

inline constexpr std::int32_t kPanelWhite = 0xFFFFFF;  // 0x00BBGGRR
inline constexpr std::int32_t kPanelBlack = 0;

enum class LabelAlignment { Left, Right, Centre };

// What a click on a label opens.
enum class LinkKind { None = 0, TeamRoster = 1, PlayerCard = 2, BoxScore = 3 };

struct PanelLabel {
  std::string Caption;
  std::string Tip;
  double Left = 0, Top = 0, Width = 0, Height = kPanelLabelHeight;
  LabelAlignment Alignment = LabelAlignment::Left;
  std::int32_t BackColor = kPanelWhite;
  std::int32_t ForeColor = kPanelBlack;
  bool Bold = false;
  bool Visible = false;
  LinkKind Kind = LinkKind::None;
  int Number = 0;       // team or player number behind the label
  std::string BoxFile;  // the saved game of a box-score link
};

// The generic photos for a leader without one of his own.
enum class GenericPhoto { None, BatterLeft, BatterRight, PitcherLeft, PitcherRight };

struct PanelPicture {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
  std::string Tip;
  std::string File;  // the picture shown when it loads
  // The figure shown without a File, or when the File does not load.
  GenericPhoto Generic = GenericPhoto::None;
};

struct PanelFrame {
  double Left = -99, Top = -99, Width = 5, Height = 5;
  bool Visible = false;
};

struct SnapshotPanel {
  // Index 0 unused in each, as the views count from 1. Labels past the
  // pool are kept while a view writes and never shown.
  std::vector<PanelLabel> Labels = std::vector<PanelLabel>(kPanelLabelCount + 1);
  std::array<PanelPicture, kPanelPictureCount + 1> Pictures{};
  std::array<PanelFrame, kPanelFrameCount + 1> Frames{};
  // The team view's logo and manager photo.
  PanelPicture TeamImage;
  PanelPicture CoachImage;
  // The team view's name bar, whose click opens the team's roster, and its
  // streak line at the panel's foot, as wide as its caption.
  PanelLabel TeamLabel;
  PanelLabel StreakLabel;
  int SnapshotTeam = 0;  // the team the team view shows

  int LabelIndex = 0;   // `LeaderLabelIndex`: the last label written
  int RowCount = 0;     // `LeaderRowCount`: entries of the current block
  int ImageIndex = 0;   // `LeaderImageIndex`: the current picture slot
  int BorderIndex = 0;  // `LeaderBorderIndex`: the last frame opened
  double RowOverlap = 9;
  double PhotoWidth = kPanelLabelHeight * 2.1;
  double ScratchLeft = 0;
  double ScratchTop = 0;
  int PlayerSlot = 0;
  int TeamNumber = 0;

  // Measures of this paint, in twips: the left half's width (W), the
  // panel's (P) and height, and the top of the view list.
  double NewsWidth = 0;
  double Width = 0;
  double Height = 0;
  double ListTop = 0;
  double Top = 0;  // `SnapshotTop`: the first row of a view

  // Per league 1 and 2 (0 unused): the view keeps the league's entries.
  std::array<bool, 3> Leagues{false, true, true};

  // What the player views rank by, kept from paint to paint.
  PlayerViewCache PlayerKeys;

  // The label at `index`; the pool grows for a view that writes past it.
  PanelLabel& Label(int index);
  PanelLabel& Current() { return Label(LabelIndex); }
  // Takes the next label.
  PanelLabel& Next() { return Label(++LabelIndex); }
};

SnapshotPanel& Panel();

// Empties every label, link, frame and picture before a view paints.
void ResetPanel(SnapshotPanel& panel);

// After the view: the labels it wrote are shown, at most the pool's 1000;
// the rest and the pictures past its last slot are hidden; a first picture
// taller than 2.9 label heights shrinks every picture standing on its foot.
void FinishPanel(SnapshotPanel& panel);

// The view list's choice, 0 ("Snapshot") for one beyond the list.
int ChosenView(int saved, int viewCount);

// The league filter of a league choice: 0 both leagues, 1 or 2 one.
std::array<bool, 3> LeagueFilter(int leagueChoice);

// Whether the filter keeps a player's or a team's number: a combined line
// of both leagues always.
bool PanelKeeps(const SnapshotPanel& panel, int teamNumber);

// The league list's choice after choosing a team in the view list: a
// single league that is not the team's gives way to both leagues.
int LeagueChoiceForTeam(int leagueChoice, int team);

}  // namespace zephra::shell
