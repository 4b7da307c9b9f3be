#include "shell/snapshot/panel_model.h"

#include "store/league/teams/team_numbers.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::shell {

SnapshotPanel& Panel() {
  static SnapshotPanel panel;
  return panel;
}

PanelLabel& SnapshotPanel::Label(int index) {
  if (index < 0) index = 0;
  if (static_cast<std::size_t>(index) >= Labels.size()) Labels.resize(static_cast<std::size_t>(index) + 1);
  return Labels[static_cast<std::size_t>(index)];
}

void ResetPanel(SnapshotPanel& panel) {
  for (PanelFrame& frame : panel.Frames) frame = PanelFrame{};
  panel.BorderIndex = 0;
  // Captions, tips, colours and links all go; where a label stands is
  // settled by the view that writes it.
  panel.Labels.resize(kPanelLabelCount + 1);
  for (PanelLabel& label : panel.Labels) {
    const double left = label.Left, top = label.Top, width = label.Width;
    label = PanelLabel{};
    label.Left = left;
    label.Top = top;
    label.Width = width;
  }
  panel.LabelIndex = 0;
  panel.ImageIndex = 0;
  panel.RowCount = 0;
  panel.TeamImage.Visible = false;
  panel.CoachImage.Visible = false;
  panel.TeamLabel.Visible = false;
  panel.StreakLabel.Visible = false;
}

namespace {

// Every picture of the panel scaled by `factor`, each keeping its foot.
void ScaleOnFoot(SnapshotPanel& panel, double factor) {
  for (int i = 1; i <= kPanelPictureCount; ++i) {
    PanelPicture& p = panel.Pictures[i];
    const double height = p.Height * factor;
    p.Top += p.Height - height;
    p.Height = height;
    p.Width *= factor;
  }
}

}  // namespace

void FinishPanel(SnapshotPanel& panel) {
  // The first picture sets the scale: one reaching within 50 twips of the
  // panel's top shrinks, then one taller than 2.9 standings labels.
  const PanelPicture& first = panel.Pictures[1];
  if (first.Visible && first.Top < 50 && first.Height > 0) {
    const double factor = (first.Height - first.Top - 50) / first.Height;
    // It only ever shrinks: one standing above the top would grow by the
    // same sum, and one too small to lose that much keeps its size.
    if (factor > 0 && factor < 1) ScaleOnFoot(panel, factor);
  }
  if (first.Visible && first.Height > 2.9 * kPanelLabelHeight) ScaleOnFoot(panel, 2.9 * kPanelLabelHeight / first.Height);
  if (panel.LabelIndex > kPanelLabelCount) panel.LabelIndex = kPanelLabelCount;
  panel.Labels.resize(kPanelLabelCount + 1);
  for (int i = 1; i <= kPanelLabelCount; ++i) panel.Labels[i].Visible = i <= panel.LabelIndex;
  for (int i = panel.ImageIndex + 1; i <= kPanelPictureCount; ++i) {
    if (i >= 1) panel.Pictures[i].Visible = false;
  }
}

int ChosenView(int saved, int viewCount) { return saved < viewCount ? saved : 0; }

std::array<bool, 3> LeagueFilter(int leagueChoice) {
  if (leagueChoice == 1 || leagueChoice == 2) return {false, leagueChoice == 1, leagueChoice == 2};
  return {false, true, true};
}

bool PanelKeeps(const SnapshotPanel& panel, int teamNumber) {
  if (teamNumber == store::kComboBothLeaguesTeam) return true;
  const int league = store::TeamLeagueByNumber(teamNumber);
  return league != 0 && panel.Leagues[static_cast<std::size_t>(league)];
}

int LeagueChoiceForTeam(int leagueChoice, int team) {
  return leagueChoice != 0 && leagueChoice != store::TeamLeagueByNumber(team) ? 0 : leagueChoice;
}

}  // namespace zephra::shell
