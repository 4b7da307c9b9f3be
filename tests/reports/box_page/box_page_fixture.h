#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "postgame/text_box/text_box_game_test.h"
#include "reports/box_page/box_drawing.h"
#include "reports/box_page/box_labels.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "support/source_folders.h"

namespace zephra::test {

// The box page drawn from text box score pages: the golden pages of the
// text box score, or pages its writer makes here. Harborview (team 3)
// visits Quarrytown (team 44), each in its own colours.
class BoxPageTest : public TextBoxGameTest {
 protected:
  static constexpr std::int32_t kHarborviewBack = 0x202080;
  static constexpr std::int32_t kQuarrytownBack = 0x208020;
  static constexpr double kWidth = 14678;

  void SetUp() override {
    TextBoxGameTest::SetUp();
    store::Teams(3).HomeBackColor = kHarborviewBack;
    store::Teams(3).HomeForeColor = 0xFFFFFF;
    store::Teams(44).HomeBackColor = kQuarrytownBack;
    store::Teams(44).HomeForeColor = 0xFFFFFF;
    store::Setup().BoxColorSchemeChoice = 0;
    store::Setup().BoxScoreFont = 1;
    page_.SideTeam[1] = 3;
    page_.SideTeam[2] = 44;
  }

  static std::vector<std::string> Golden(std::string_view file) {
    std::ifstream in(SourceFolder() / "tests" / "postgame" / "text_box" / file, std::ios::binary);
    std::vector<std::string> lines(1);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  // Report lines 1.. of `page` (entry 0 unused).
  static std::vector<std::string> Numbered(const std::vector<std::string>& page) {
    std::vector<std::string> lines(1);
    lines.insert(lines.end(), page.begin(), page.end());
    return lines;
  }

  void Draw(const std::vector<std::string>& lines, int tab) {
    lines_ = lines;
    page_.Lines = lines_;
    reports::DisplayBoxScore2014(page_, tab, {kWidth, 6000, 3600, 600});
  }

  // The shown labels, in the order they were taken.
  std::vector<const reports::BoxLabel*> Shown() const {
    std::vector<const reports::BoxLabel*> shown;
    for (int i = 1; i <= page_.ScratchVariant; ++i) {
      const reports::BoxLabel& label = page_.Labels[static_cast<std::size_t>(i)];
      if (label.Visible) shown.push_back(&label);
    }
    return shown;
  }

  // The first shown label whose caption is `caption`; nullptr when none.
  const reports::BoxLabel* Find(std::string_view caption) const {
    for (const reports::BoxLabel* label : Shown()) {
      if (label->Caption == caption) return label;
    }
    return nullptr;
  }

  // The captions of `label` and the labels taken after it on its row.
  std::vector<std::string> RowOf(const reports::BoxLabel& label) const {
    std::vector<std::string> row;
    const std::vector<const reports::BoxLabel*> shown = Shown();
    std::size_t i = 0;
    while (i < shown.size() && shown[i] != &label) ++i;
    for (; i < shown.size() && shown[i]->Top == label.Top; ++i) row.push_back(shown[i]->Caption);
    return row;
  }

  std::vector<std::string> lines_;
  reports::BoxPage page_;
};

}  // namespace zephra::test
