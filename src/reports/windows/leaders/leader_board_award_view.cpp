/*
 * Fills and places the two award races. ShowAwardView has the rankings rebuilt, copies their lines
 * into the grid models, picks photos if both races are long enough, and leaves placing to
 * PlaceAwardPanel, which a resize also uses. The controls come from BuildAwardPanel, which must
 * run first because the other methods use its pointers unchecked. Row 0 of each race is its
 * heading, so photo k belongs to row k + 1.
 */
#include <QApplication>
#include <QLabel>
#include <QTableView>

#include "reports/leader_boards/awards/award_races.h"
#include "reports/windows/leaders/leader_board_layout.h"
#include "reports/windows/leaders/leader_board_window.h"
#include "reports/windows/leaders/leader_grid_model.h"
#include "reports/windows/leaders/leader_panel.h"

// The "MVP" view: the MVP and Quillon Award races, each under a strip of
// its first 15 players' photos.
namespace zephra::reports {

namespace {

// A strip is shown only when both races have more than three players.
constexpr std::size_t kRowsForStrips = 5;

// Takes only the display text; the player numbers stay in the board's rows, where ShowAwardStrip
// reads them.
std::vector<std::string> Lines(const std::vector<AwardRow>& rows) {
  std::vector<std::string> lines;
  lines.reserve(rows.size());
  for (const AwardRow& row : rows) lines.push_back(row.Line);
  return lines;
}

// Photo k of a strip above a grid whose top is `gridTop`.
void PlaceStripPhoto(QLabel* image, QLabel* label, PanelScale s, int k, double gridTop) {
  // Spare width is shared out with one gap per photo, so photo and gap together take
  // kAwardGridWidth / kAwardPhotos and the last gap ends at the grid's right edge.
  const double gap = (kAwardGridWidth - kAwardPhotos * kPhotoWidth) / kAwardPhotos;
  const double left = kBattingGridLeft + k * (kPhotoWidth + gap);
  // Placed from the grid upward: the caption ends 0.05 of a label height above the grid, and the
  // photo ends the same distance above the caption.
  const double captionTop = gridTop - 1.05 * kLeaderLabelHeight;
  PlaceAt(label, s, left, captionTop, kPhotoWidth, kLeaderLabelHeight);
  ScaleCaptionFont(label, s);
  PlaceAt(image, s, left, captionTop - kPhotoHeight - 0.05 * kLeaderLabelHeight, kPhotoWidth, kPhotoHeight);
}

}  // namespace

// All controls here are children of MvpPicture, so hiding or deleting it takes them along.
void BBleaderboard::BuildAwardPanel() {
  MvpPicture = new QWidget(this);
  MvpPicture->setObjectName("MvpPicture");
  MvpPicture->setAutoFillBackground(true);
  MvpPicture->hide();
  MVPGrid = NewLeaderGrid(MvpPicture, "MVPGrid", mvpModel_);
  QuillonGrid = NewLeaderGrid(MvpPicture, "QuillonGrid", quillonModel_);
  // The four arrays share index k: a photo and its caption are found by the same number.
  for (int k = 0; k < kAwardPhotos; ++k) {
    for (auto* strip : {&MvpImage, &QuillonImage}) {
      auto* image = strip->Add(k, new QLabel(MvpPicture));
      image->setScaledContents(true);
      image->hide();
    }
    for (auto* strip : {&MvpLabel, &QuillonLabel}) {
      auto* label = strip->Add(k, new QLabel(MvpPicture));
      label->setAlignment(Qt::AlignCenter);
      label->setAutoFillBackground(true);
      label->hide();
    }
  }
}

// Clears both strips from photo `from` to the end; 0 clears them entirely.
void BBleaderboard::HideAwardPhotos(int from) {
  for (int k = from; k < kAwardPhotos; ++k) {
    for (const auto* strip : {&MvpImage, &MvpLabel, &QuillonImage, &QuillonLabel}) (*strip)(k)->hide();
  }
}

void BBleaderboard::ShowAwardRows() {
  mvpModel_->SetRows(Lines(Board().MvpGridRows));
  quillonModel_->SetRows(Lines(Board().QuillonGridRows));
}

void BBleaderboard::ShowAwardView() {
  // Comes first because the rows copied and counted below are its result.
  DisplayMvpAndQuillonLeaders();
  ShowAwardRows();
  const LeaderBoardState& board = Board();
  // The count includes the heading, so 5 rows mean four players. With 5 rows in one race and 4 in
  // the other, neither strip is filled.
  if (board.MvpGridRows.size() >= kRowsForStrips && board.QuillonGridRows.size() >= kRowsForStrips) {
    ShowAwardStrip(board.MvpGridRows, true);
    ShowAwardStrip(board.QuillonGridRows, false);
  }
  MVPGrid->show();
  QuillonGrid->show();
  MvpPicture->show();
  PlaceAwardPanel();
}

void BBleaderboard::ShowAwardStrip(std::span<const AwardRow> rows, bool mvp) {
  // Photos are chosen only for a window on screen, not for a print run.
  if (Board().PrintingFlag || !isVisible()) return;
  const AwardStrip strip = mvp ? AwardStrip::Mvp : AwardStrip::Quillon;
  // Stops at the shorter of strip and race: 5 rows fill photos 0 to 3 from rows 1 to 4.
  for (int k = 0; k < kAwardPhotos && k + 1 < static_cast<int>(rows.size()); ++k) {
    const LeaderPhoto photo = ChooseLeaderPhoto(rows[static_cast<std::size_t>(k + 1)].Player, kMvpView, k, strip);
    ShowLeaderPhoto(mvp ? MvpImage(k) : QuillonImage(k), mvp ? MvpLabel(k) : QuillonLabel(k), photo);
  }
}

void BBleaderboard::PlaceAwardPanel() {
  const PanelScale s = ScaleOf(MvpPicture);
  PlaceAt(MVPGrid, s, kBattingGridLeft, kAwardGridTop, kAwardGridWidth, kAwardGridHeight);
  PlaceAt(QuillonGrid, s, kBattingGridLeft, kQuillonGridTop, kAwardGridWidth, kAwardGridHeight);
  SetGridFont(MVPGrid, s);
  SetGridFont(QuillonGrid, s);
  // Hidden photos are placed too, so one that is shown later already stands where it belongs.
  for (int k = 0; k < kAwardPhotos; ++k) {
    PlaceStripPhoto(MvpImage(k), MvpLabel(k), s, k, kAwardGridTop);
    PlaceStripPhoto(QuillonImage(k), QuillonLabel(k), s, k, kQuillonGridTop);
  }
}

}  // namespace zephra::reports
