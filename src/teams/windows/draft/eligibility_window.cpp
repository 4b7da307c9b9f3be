/*
 * Edits the eight limits behind the league's draft eligibility ranges. The constructor lays the
 * boxes out in screen order but files them in boxes_ in the rules' order, and loading and storing
 * then rely on that order alone. Showing the window fills the boxes from the league rules, and Ok
 * passes their texts to StoreDraftEligibility. Closing it any other way drops the edits, since the
 * next show reads the rules again.
 */
#include "teams/windows/draft/eligibility_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/league/league_tables.h"
#include "teams/draft/general_managers.h"
#include "teams/windows/draft/draft_openers.h"

namespace zephra::teams {

namespace {

struct Row {
  const char* Caption;
  const char* MinName;
  const char* MaxName;
  int Pair;  // 0 PA, 1 IP, 2 age, 3 year in the rules' order
};

// The window's order, top to bottom.
constexpr Row kRows[] = {{"Year", "YearMinText", "YearMaxText", 3},
                         {"Age", "AgeMinText", "AgeMaxText", 2},
                         {"Batter PA", "PaMinText", "PaMaxText", 0},
                         {"Pitcher IP", "IpMinText", "IpMaxText", 1}};

}  // namespace

BBDraftEligibility::BBDraftEligibility() {
  setObjectName("BBDraftEligibility");
  setWindowTitle("Set Player Draft Eligibility");
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Set Player Eligibility Range", this);
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel("Min", frame), 0, 1);
  grid->addWidget(new QLabel("Max", frame), 0, 2);
  int line = 1;
  for (const Row& row : kRows) {
    grid->addWidget(new QLabel(row.Caption, frame), line, 0);
    for (int side = 0; side < 2; ++side) {
      auto* box = new QLineEdit(frame);
      box->setObjectName(side == 0 ? row.MinName : row.MaxName);
      box->setMaximumWidth(80);
      grid->addWidget(box, line, 1 + side);
      // The slot goes by Pair, not by screen row: the Year maximum has Pair 3 and side 1, so it
      // lands in slot 2 * 3 + 1 = 7 although it is drawn in the first row.
      boxes_[static_cast<std::size_t>(2 * row.Pair + side)] = box;
    }
    ++line;
  }
  layout->addWidget(frame, 0, Qt::AlignLeft);
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("Command1");
  layout->addWidget(ok, 0, Qt::AlignLeft);
  layout->addStretch();
  connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void BBDraftEligibility::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void BBDraftEligibility::Form_Activate() {
  const auto& limits = store::League().LeagueRules.DraftEligibilityLimits;
  // The rules count their limits from 1 and the boxes from 0, so box 7 shows limit 8.
  for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setText(QString::number(limits[static_cast<int>(i) + 1]));
}

void BBDraftEligibility::Command1_Click() {
  // The texts go over unparsed and in boxes_ order, so StoreDraftEligibility gets the PA minimum
  // first and the year maximum last.
  std::array<std::string, 8> texts;
  for (std::size_t i = 0; i < boxes_.size(); ++i) texts[i] = platform::FromQString(boxes_[i]->text());
  StoreDraftEligibility(texts);
  hide();
}

void OpenBBDraftEligibility() {
  static BBDraftEligibility* window = nullptr;
  if (window == nullptr) window = new BBDraftEligibility();
  platform::RunModal(window);
}

}  // namespace zephra::teams
