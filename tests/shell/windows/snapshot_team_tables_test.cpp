#include <QComboBox>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/windows/snapshot_window_test.h"
#include "support/windows/window_shot.h"

// The snapshot's "Team Batting" and "Team Pitching" tables on a screen of
// 1024 by 768, read off the painted panel: each figure of a team's row
// stands apart from the next.
namespace zephra::shell {
namespace {

constexpr int kGap = 5;

class SnapshotTeamTablesTest : public test_support::SnapshotWindowTest {
 protected:
  void SetUp() override { SetUpWindow(QSize(1024, 768)); }

  // The first and last pixel columns of dark ink inside a label, on the
  // painted panel; its top and bottom edges, which the rows above and below
  // overlap, and its first column, where the label before may spill a
  // shade, left out.
  static std::optional<std::pair<int, int>> Ink(const QImage& image, const QRect& label) {
    std::optional<std::pair<int, int>> ink;
    const QRect rect = label.adjusted(1, 1, 0, -1) & image.rect();
    for (int x = rect.left(); x <= rect.right(); ++x) {
      for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const QRgb pixel = image.pixel(x, y);
        if (qAlpha(pixel) < 128 || qGray(pixel) >= 180) continue;
        ink = ink ? std::make_pair(ink->first, x) : std::make_pair(x, x);
        break;
      }
    }
    return ink;
  }
};

// Each row's fifteen figures (black on white rows) leave more than a
// blank's width (three pixels at this size) of white between one figure's
// ink and the next: the averages, slugging and earned run average no longer
// read as one number (".211.280.3402.08").
TEST_F(SnapshotTeamTablesTest, EachFigureOfATeamRowStandsApartFromTheNext) {
  for (const char* view : {"Team Batting", "Team Pitching"}) {
    SCOPED_TRACE(view);
    Choose(view);
    test::SaveWindowShots(window_, view);
    const QImage image = view_->grab().toImage();
    std::map<double, std::vector<int>> rows;  // the row's value labels by top
    for (int i = 1; i <= kPanelLabelCount; ++i) {
      const PanelLabel& label = Label(i);
      if (!label.Visible || label.Kind != LinkKind::TeamRoster || label.Alignment != LabelAlignment::Right) continue;
      if (label.BackColor != kPanelWhite) continue;
      rows[label.Top].push_back(i);
    }
    int checked = 0;
    for (auto& [top, labels] : rows) {
      if (labels.size() < 15) continue;
      std::ranges::sort(labels, [](int a, int b) { return Label(a).Left < Label(b).Left; });
      // The pitching table links its rank too: the figures are the last fifteen.
      labels.erase(labels.begin(), labels.end() - 15);
      for (std::size_t k = 1; k < labels.size(); ++k) {
        const auto before = Ink(image, PixelsOf(labels[k - 1]));
        const auto after = Ink(image, PixelsOf(labels[k]));
        ASSERT_TRUE(before && after);
        EXPECT_GE(after->first - before->second - 1, kGap)
            << "\"" << Label(labels[k - 1]).Caption << "\" then \"" << Label(labels[k]).Caption << "\"";
      }
      ++checked;
    }
    EXPECT_GE(checked, 8) << "the demo league's teams after ten days";
  }
}

}  // namespace
}  // namespace zephra::shell
