/*
 * Builds the dialog that edits one player's batting, pitching and fielding statistics, and keeps
 * its widgets in step with editor_, which holds the values. Showing the window loads the player at
 * the store cursor. Each typed character goes to editor_ through Typed, and WriteBoxes then copies
 * the editor's texts back to the boxes. The tool frames work the same way: list choices are read
 * into editor_, an operation runs, and the boxes are rewritten. Text boxes are tied to the editor
 * by control name, so the names given while building are also lookup keys.
 */
#include "teams/windows/player_edit/player_stat_editor_window.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/setup/background_picture.h"
#include "store/state/sides.h"
#include "teams/windows/roster_colors.h"

namespace zephra::teams {

namespace {

// The design, in pixels of 15 twips: the three statistics frames side by
// side across the top, the tool frames, the stat-type label and the
// buttons below them.
constexpr int kDesignWidth = 1060;
constexpr int kDesignHeight = 632;
// Statistics rows start 40 pixels below the top of their frame, which leaves space for the column
// headings at 18. A step of 24 with boxes 20 high leaves a gap of 4 pixels.
constexpr int kRowTop = 40;
constexpr int kRowStep = 24;
constexpr int kBoxHeight = 20;

// Batting and pitching share these captions for their split rows. The table has 11 entries and is
// read at row - 1, so kLineRows must not exceed 11.
constexpr const char* kLineCaptions[] = {"AB", "H", "2B", "3B", "HR", "RBI", "BB", "K", "HBP", "SH", "SF"};
constexpr const char* kBatCaptions[] = {"G", "R", "SB", "CS", "GIDP", "Grand Slams"};
// The editor receives the index of the chosen row, not its text, so inserting or reordering rows
// changes what a choice means. The same holds for the attribute and role rows below.
constexpr const char* kStarterRows[] = {"Never", "20%", "40%", "60%", "80%", "100%"};
constexpr const char* kAttributeRows[] = {"Average---", "Average--", "Average-", "Average",
                                          "Average+",   "Average++", "Average+++"};
constexpr const char* kRoleRows[] = {"Starter",     "Swingman-20% GS", "Swingman-10% GS",
                                     "Long Relief", "Short Relief",    "Closer"};

// The fielding columns: box name, heading and width.
struct FieldingColumn {
  const char* Box;
  const char* Heading;
  int Width;
};
// Headings and boxes are both laid out from this table, in this order, which keeps them aligned.
// The first member of each entry becomes part of the box's key, for example "Gtext(1)" for
// position 1.
constexpr FieldingColumn kFieldingColumns[] = {
    {"Gtext", "G", 28},  {"GStext", "GS", 28}, {"FldInnText", "Inn", 40}, {"POtext", "PO", 34},
    {"Atext", "A", 34},  {"Etext", "E", 28},   {"DPtext", "DP", 28},      {"TPtext", "TP", 28},
    {"Greattext", "Great", 34}, {"RangeText", "Range", 34},
};

// Makes the name of one element of a control group: "BatTotText" with 3 gives "BatTotText(3)". The
// result serves as object name and as key in boxes_, so building code and lookups must both form
// it here.
std::string Indexed(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }
QString Q(std::string_view text) { return platform::ToQString(text); }

// Taking the array by reference lets the compiler deduce its length, so a caption table can grow
// without a separate count.
template <std::size_t N>
QStringList Rows(const char* const (&rows)[N]) {
  QStringList list;
  for (const char* row : rows) list << row;
  return list;
}

// The upper bound is included: Numbers(200) returns 201 rows, from 0 to 200. Row index and number
// are therefore equal, which the games lists rely on.
QStringList Numbers(int last) {
  QStringList list;
  for (int n = 0; n <= last; ++n) list << QString::number(n);
  return list;
}

// Rows count from 1: row 1 is at 40 and row 12 at 40 + 11 * 24 = 304.
int Top(int row) { return kRowTop + (row - 1) * kRowStep; }

}  // namespace

namespace {
// Returns a reference to the pointer itself, so that Instance can set it and the destructor can
// clear it.
BbPlayerStatEditor*& Window() {
  static BbPlayerStatEditor* window = nullptr;
  return window;
}
}  // namespace

// Creates the window on first use and returns the same one afterwards. It has no parent, so no
// other widget deletes it.
BbPlayerStatEditor& BbPlayerStatEditor::Instance() {
  if (Window() == nullptr) Window() = new BbPlayerStatEditor();
  return *Window();
}

// Returns null until Instance has been called, and never creates the window itself.
BbPlayerStatEditor* BbPlayerStatEditor::Existing() { return Window(); }

// Clearing the shared pointer lets a later Instance call build a new window instead of returning a
// deleted one.
BbPlayerStatEditor::~BbPlayerStatEditor() {
  if (Window() == this) Window() = nullptr;
}

BbPlayerStatEditor::BbPlayerStatEditor() {
  setObjectName("BbPlayerStatEditor");
  setWindowTitle("Player Stat Editor");
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  BuildBatting();
  BuildPitching();
  BuildFielding();
  BuildAttributes();
  BuildAdjustment();
  statType_ = new QLabel(this);
  // The label must fill its own background, or the team's back color set in DisplayPlayer would
  // not be painted behind the text.
  statType_->setAutoFillBackground(true);
  Place(statType_, "StatTypeLabel", 800, 576, 130, 48);
  auto* save = new QPushButton("Save", this);
  auto* cancel = new QPushButton("Cancel", this);
  Place(save, "SaveCommand", 936, 586, 56, 28);
  Place(cancel, "CancelCommand", 998, 586, 56, 28);
  connect(save, &QPushButton::clicked, this, [this] { Save(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
  // Enter in a box must not press a button: the first would be "Create
  // Batting Stats", which rewrites the whole batting block.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);

  // Tab order: the batting counters but "Grand Slams", each batting row's
  // three boxes, the pitching counters but "Hold", each pitching row's boxes.
  std::vector<QWidget*> order;
  // The boxes must already exist here. operator[] adds a null entry for an unknown key, and
  // WriteBoxes dereferences every entry in the map.
  for (int row = 1; row <= 5; ++row) order.push_back(boxes_[Indexed("BatMiscText", row)]);
  for (int row = 1; row <= kLineRows; ++row) {
    for (const char* column : {"BatTotText", "BatVsLeftText", "BatVsRightText"}) order.push_back(boxes_[Indexed(column, row)]);
  }
  for (int row = 1; row <= 14; ++row) order.push_back(boxes_[Indexed("PitchMiscText", row)]);
  for (int row = 1; row <= kLineRows; ++row) {
    for (const char* column : {"PitchTotText", "PitchVsLeftText", "PitchVsRightText"}) {
      order.push_back(boxes_[Indexed(column, row)]);
    }
  }
  // Qt sets tab order in pairs, so each box is linked to the one before it, starting with the
  // second.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  resize(kDesignWidth, kDesignHeight);
  // Comes last because rects_ is complete only after every control has gone through Place.
  canvas_ = new platform::ScaledCanvas(this, kDesignWidth * platform::kTwipsPerPixel,
                                       kDesignHeight * platform::kTwipsPerPixel, rects_);
}

// Names a control and records its design rectangle, converted from pixels to twips. With 15 twips
// to the pixel, a left of 800 becomes 12000. Positions are relative to the control's parent, so
// children of a frame count from that frame's corner. Returning the control lets callers collect
// it.
QWidget* BbPlayerStatEditor::Place(QWidget* control, const std::string& name, int left, int top, int width,
                                   int height) {
  control->setObjectName(Q(name));
  names_.push_back(name);
  const int t = platform::kTwipsPerPixel;
  // The rectangle stores a pointer into the string held by names_, not a copy. Elements of names_
  // must therefore stay in place and unchanged for as long as rects_ is used.
  rects_.push_back({names_.back().c_str(), left * t, top * t, width * t, height * t});
  return control;
}

QLabel* BbPlayerStatEditor::Label(QWidget* parent, const std::string& name, const QString& caption, int left,
                                  int top, int width) {
  auto* label = new QLabel(caption, parent);
  Place(label, name, left, top, width, kBoxHeight);
  return label;
}

// Creates an edit box that takes part in the exchange with editor_: it is entered in boxes_ under
// its name, and user edits are passed to Typed.
QLineEdit* BbPlayerStatEditor::Box(QWidget* parent, const std::string& name, int left, int top, int width) {
  auto* box = new QLineEdit(parent);
  Place(box, name, left, top, width, kBoxHeight);
  boxes_[name] = box;
  // textEdited fires for user input but not for setText, so the rewrite that Typed triggers does
  // not call Typed again. The name is captured by value because callers often pass a temporary
  // string.
  connect(box, &QLineEdit::textEdited, this, [this, name](const QString& text) { Typed(name, text); });
  return box;
}

// Lists have no change handler. Their selections reach the editor only when ReadChoices runs.
QComboBox* BbPlayerStatEditor::List(QWidget* parent, const std::string& name, const QStringList& rows, int left,
                                    int top, int width) {
  auto* list = new QComboBox(parent);
  list->addItems(rows);
  Place(list, name, left, top, width, kBoxHeight + 2);
  return list;
}

QGroupBox* BbPlayerStatEditor::Frame(QWidget* parent, const std::string& name, const QString& caption, int left,
                                     int top, int width, int height) {
  auto* frame = new QGroupBox(caption, parent);
  Place(frame, name, left, top, width, height);
  return frame;
}

void BbPlayerStatEditor::BuildBatting() {
  QGroupBox* frame = Frame(this, "BattingFrame", "Batting", 5, 5, 330, 410);
  for (int row = 1; row <= 6; ++row) {
    Label(frame, Indexed("BatLabel", row), kBatCaptions[row - 1], 8, Top(row), 82);
    Box(frame, Indexed("BatMiscText", row), 90, Top(row), 40);
  }
  // The three headings advance by 52 pixels from 172, giving 172, 224 and 276, the same left edges
  // as the box columns below. The extra 4 pixels indent the heading over its box.
  int left = 172;
  for (const char* heading : {"Tot", "vsL", "vsR"}) {
    Label(frame, std::string("BatLRHeading") + heading, heading, left + 4, 18, 44);
    left += 52;
  }
  for (int row = 1; row <= kLineRows; ++row) {
    Label(frame, Indexed("BatLRlabel", row), kLineCaptions[row - 1], 137, Top(row), 34);
    Box(frame, Indexed("BatTotText", row), 172, Top(row), 48);
    Box(frame, Indexed("BatVsLeftText", row), 224, Top(row), 48);
    Box(frame, Indexed("BatVsRightText", row), 276, Top(row), 48);
  }
  // Row 12 plus 6 is 310, just under the eleventh row, which ends at 280 + 20 = 300.
  battingAvg_ = Label(frame, "BattingAvgLabel", "Avg", 8, Top(12) + 6, 316);
}

void BbPlayerStatEditor::BuildPitching() {
  QGroupBox* frame = Frame(this, "PitchingFrame", "Pitching", 340, 5, 330, 410);
  // The position in this list is the index in the control name, so "G" is PitchMiscText(1) and
  // "Hold" is PitchMiscText(15). Reordering the captions would label the wrong counters.
  const char* counters[] = {"G", "GS", "GF", "CG", "IP", "R", "ER", "WP", "BK", "W", "L", "Sv", "SvOpp", "Sh", "Hold"};
  for (int row = 1; row <= 15; ++row) {
    Label(frame, Indexed("PitchLabel", row), counters[row - 1], 8, Top(row), 45);
    QLineEdit* box = Box(frame, Indexed("PitchMiscText", row), 55, Top(row), 50);
    // Only the innings box has a length limit; five characters hold a value such as 200.2. The
    // limit applies to text set by code as well as to typing.
    if (row == kPitchIP) box->setMaxLength(5);
  }
  int left = 172;
  for (const char* heading : {"Tot", "vsL", "vsR"}) {
    Label(frame, std::string("PitchLRHeading") + heading, heading, left + 4, 18, 44);
    left += 52;
  }
  for (int row = 1; row <= kLineRows; ++row) {
    Label(frame, Indexed("PitchLRlabel", row), kLineCaptions[row - 1], 135, Top(row), 36);
    Box(frame, Indexed("PitchTotText", row), 172, Top(row), 48);
    Box(frame, Indexed("PitchVsLeftText", row), 224, Top(row), 48);
    Box(frame, Indexed("PitchVsRightText", row), 276, Top(row), 48);
  }
  pitchingAvg_ = Label(frame, "PitchingAvgLabel", "Avg", 135, Top(12) + 6, 190);
  pitchingEra_ = Label(frame, "PitchingERALabel", "ERA", 135, Top(13) + 6, 190);
}

void BbPlayerStatEditor::BuildFielding() {
  QGroupBox* frame = Frame(this, "FieldingFrame", "Fielding", 675, 5, 380, 410);
  // Columns start at 32 and advance by their width plus 3, so G is at 32, GS at 63 and Inn at 94.
  // The last one, Range, runs from 341 to 375 inside a frame 380 wide.
  int left = 32;
  for (const FieldingColumn& column : kFieldingColumns) {
    Label(frame, std::string("FieldingHeading") + column.Heading, column.Heading, left, 18, column.Width + 3);
    left += column.Width + 3;
  }
  for (int pos = 1; pos <= 9; ++pos) {
    // The position number indexes the abbreviations directly, so entries 1 to 9 are used and entry
    // 0 is skipped.
    Label(frame, Indexed("PositionLabel", pos), Q(narration::kPositionAbbreviations[static_cast<std::size_t>(pos)]),
          6, Top(pos), 24);
    left = 32;
    for (const FieldingColumn& column : kFieldingColumns) {
      Box(frame, Indexed(column.Box, pos), left, Top(pos), column.Width);
      left += column.Width + 3;
    }
  }
  // The blocks below the nine positions are placed relative to each other: the arm row at 264, the
  // steals heading at 296, its boxes at 318 and the running row at 358. Moving this one moves them
  // all.
  const int arms = Top(10) + 8;
  Label(frame, "ArmOFLabel", "Arm-OF", 6, arms, 52);
  Box(frame, "ArmOFText", 60, arms, 30);
  Label(frame, "ArmCLabel", "Arm-C", 102, arms, 46);
  Box(frame, "ArmCText", 150, arms, 30);
  Label(frame, "PBLabel", "PB", 194, arms, 24);
  Box(frame, "PBText", 220, arms, 30);
  const int steals = arms + 32;
  // Labels and boxes are collected so that DisplayPlayer can show or hide them together. Hidden
  // boxes remain in boxes_ and are still updated. The mixed capitals in the names are part of the
  // keys handed to the editor.
  stealControls_ = {
      Label(frame, "StealsVsPitcherLabel", "Steals Vs Pitcher", 6, steals, 150),
      Label(frame, "SBVsPitcherLabel", "SB", 6, steals + 22, 20),
      Box(frame, "SbVsPitcherText", 28, steals + 22, 36),
      Label(frame, "CSVsPitcherLabel", "CS", 70, steals + 22, 20),
      Box(frame, "CSVsPitcherText", 92, steals + 22, 36),
      Label(frame, "StealsVsCatcherLabel", "Steals Vs Catcher", 190, steals, 150),
      Label(frame, "SBVsCatcherLabel", "SB", 190, steals + 22, 20),
      Box(frame, "SBvsCatcherText", 212, steals + 22, 36),
      Label(frame, "CSVsCatcherLabel", "CS", 254, steals + 22, 20),
      Box(frame, "CSvsCatcherText", 276, steals + 22, 36),
  };
  const int running = steals + 62;
  Label(frame, "BaseRunLabel", "Run", 6, running, 30);
  Box(frame, "BaseRunText", 38, running, 30);
  Label(frame, "BuntLabel", "Sac", 84, running, 30);
  Box(frame, "BuntText", 116, running, 30);
  Label(frame, "HitAndRunLabel", "H/R", 162, running, 30);
  Box(frame, "HitAndRunText", 194, running, 30);
}

void BbPlayerStatEditor::BuildAttributes() {
  attributeFrame_ = Frame(this, "AttributeFrame", "Create Real Stats Based On Attributes (Real Stats Only)", 5, 420,
                          790, 205);
  QGroupBox* batting = Frame(attributeFrame_, "AttributeBattingFrame", "Batting", 6, 18, 290, 180);
  // Rows count from 0 here, unlike in Top: row 0 is at 20 and row 4 at 116.
  const auto row = [](int i) { return 20 + i * 24; };
  Label(batting, "BattingGamesLabel", "Games", 6, row(0), 56);
  battingGames_ = List(batting, "BattingGamesList", Numbers(200), 62, row(0), 66);
  Label(batting, "BattingStarterLabel", "Starter", 6, row(1), 56);
  battingStarter_ = List(batting, "BattingStarterList", Rows(kStarterRows), 62, row(1), 66);
  Label(batting, "BattingAverageLabel", "Average", 6, row(2), 56);
  QStringList averages;
  // Index i stands for i hundredths, so row 26 holds the text for 0.26 and the last row the one
  // for 0.45.
  for (int i = 0; i <= 45; ++i) averages << Q(store::FormatNumber(i / 100.0, ".000"));
  battingAverage_ = List(batting, "BattingAverageList", averages, 62, row(2), 66);
  // An editable list accepts values between the rows, so this choice is exchanged as text rather
  // than as an index.
  battingAverage_->setEditable(true);
  const char* battingAttributes[] = {"Power", "Speed", "Walks", "Strikeouts"};
  for (int i = 0; i < 4; ++i) {
    Label(batting, Indexed("BattingAttributeLabel", i + 1), battingAttributes[i], 134, row(i), 66);
    battingAttributes_[static_cast<std::size_t>(i)] =
        List(batting, Indexed("BattingAttributeList", i + 1), Rows(kAttributeRows), 200, row(i), 84);
  }
  auto* createBatting = new QPushButton("Create Batting Stats", batting);
  Place(createBatting, "CreateBattingStatsCommand", 6, row(4) + 20, 150, 26);
  connect(createBatting, &QPushButton::clicked, this, [this] { Generate([this] { return editor_.CreateBattingStats(); }); });

  QGroupBox* pitching = Frame(attributeFrame_, "AttributePitchingFrame", "Pitching", 300, 18, 205, 180);
  Label(pitching, "PitchingGamesLabel", "Games", 6, row(0), 64);
  pitchingGames_ = List(pitching, "PitchingGamesList", Numbers(200), 72, row(0), 126);
  Label(pitching, "PitchingRoleLabel", "Role", 6, row(1), 64);
  pitchingRole_ = List(pitching, "PitchingRoleList", Rows(kRoleRows), 72, row(1), 126);
  Label(pitching, "PitchingERAListLabel", "ERA", 6, row(2), 64);
  QStringList eras;
  // Index i stands for i tenths, so row 45 holds the text for 4.5 and the last row the one for 10.
  for (int i = 0; i <= 100; ++i) eras << Q(store::FormatNumber(i / 10.0, "#0.00"));
  pitchingEraList_ = List(pitching, "PitchingERAList", eras, 72, row(2), 126);
  pitchingEraList_->setEditable(true);
  const char* pitchingAttributes[] = {"Walks", "Strikeouts"};
  for (int i = 0; i < 2; ++i) {
    Label(pitching, Indexed("PitchingAttributeLabel", i + 1), pitchingAttributes[i], 6, row(3 + i), 64);
    pitchingAttributes_[static_cast<std::size_t>(i)] =
        List(pitching, Indexed("PitchingAttributeList", i + 1), Rows(kAttributeRows), 72, row(3 + i), 126);
  }
  auto* createPitching = new QPushButton("Create Pitching Stats", pitching);
  Place(createPitching, "CreatePitchingStatsCommand", 6, row(5) + 4, 150, 26);
  connect(createPitching, &QPushButton::clicked, this,
          [this] { Generate([this] { return editor_.CreatePitchingStats(); }); });

  QGroupBox* fielding = Frame(attributeFrame_, "AttributeFieldingFrame", "Fielding", 510, 18, 274, 180);
  // The dashes occupy index 0 and mean that no position is chosen. Indexes 1 to 9 then equal the
  // position numbers.
  QStringList positions{"---------"};
  for (int pos = 1; pos <= 9; ++pos) positions << Q(narration::kPositionAbbreviations[static_cast<std::size_t>(pos)]);
  QStringList ranges;
  // Single digits are padded to two characters, giving " 7" beside "10". The index still equals
  // the range value.
  for (int r = 0; r <= 10; ++r) ranges << QString::number(r).rightJustified(2, ' ');
  for (int i = 0; i < 3; ++i) {
    Label(fielding, Indexed("PositionListLabel", i + 1), QString("Position-%1").arg(i + 1), 6, row(i), 62);
    positions_[static_cast<std::size_t>(i)] = List(fielding, Indexed("PositionList", i + 1), positions, 70, row(i), 80);
    Label(fielding, Indexed("RangeListLabel", i + 1), "Range", 158, row(i), 44);
    ranges_[static_cast<std::size_t>(i)] = List(fielding, Indexed("RangeList", i + 1), ranges, 204, row(i), 50);
  }
  auto* createFielding = new QPushButton("Create Fielding Stats", fielding);
  Place(createFielding, "CreateFieldingCommand", 6, row(3) + 20, 150, 26);
  connect(createFielding, &QPushButton::clicked, this,
          [this] { Generate([this] { return editor_.CreateFieldingStats(); }); });

  // Starting choices: 150 games, "80%" starter, an average of 0.26, no pitching games selected,
  // "Short Relief", an ERA of 4.5, and "Average" for every attribute. They are set before the
  // first display because DisplayPlayer begins by reading the lists into the editor.
  battingGames_->setCurrentIndex(150);
  battingStarter_->setCurrentIndex(4);
  battingAverage_->setCurrentIndex(26);
  for (QComboBox* list : battingAttributes_) list->setCurrentIndex(3);
  pitchingGames_->setCurrentIndex(-1);
  pitchingRole_->setCurrentIndex(4);
  pitchingEraList_->setCurrentIndex(45);
  for (QComboBox* list : pitchingAttributes_) list->setCurrentIndex(3);
}

void BbPlayerStatEditor::BuildAdjustment() {
  adjustFrame_ = Frame(this, "AdjustRealStatsFrame", "Real Playing Time Adjustment", 800, 420, 255, 150);
  Label(adjustFrame_, "Label6", "Increase or decrease real stat totals.", 8, 20, 240);
  Label(adjustFrame_, "Label8", "Adjustment %", 8, 48, 92);
  // Created directly rather than through Box, so it is not in boxes_: WriteBoxes leaves it alone,
  // and its text is read only when a button is pressed.
  projection_ = new QLineEdit("10", adjustFrame_);
  Place(projection_, "ProjectionText", 102, 48, 36, kBoxHeight);
  const char* captions[] = {"-", "+"};
  for (int i = 0; i < 2; ++i) {
    auto* button = new QPushButton(captions[i], adjustFrame_);
    Place(button, Indexed("ProjectionAdjustmentCommand", i), 148 + i * 36, 46, 30, 24);
    // The index is captured by value since the handler outlives the loop. Button 0 is "-" and
    // passes false; button 1 is "+" and passes true.
    connect(button, &QPushButton::clicked, this, [this, i] {
      editor_.ProjectionText = platform::FromQString(projection_->text());
      editor_.AdjustRealStats(i == 1);
      WriteBoxes();
    });
  }
  auto* note = new QLabel("Note: Very small % changes may NOT change small stats.(Ex; 5 HRs plus 1% = 5 HRs)",
                          adjustFrame_);
  note->setWordWrap(true);
  Place(note, "Label7", 8, 78, 240, 64);
}

// The window is reused between openings, so the player is loaded on showing rather than in the
// constructor.
void BbPlayerStatEditor::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

// The tool frames work on stat set 1 only. Disabling a frame also disables every list and button
// inside it, while the statistics boxes stay editable for any set.
void BbPlayerStatEditor::Activate() {
  const bool real = store::Cursor().StatSet == 1;
  attributeFrame_->setEnabled(real);
  adjustFrame_->setEnabled(real);
  DisplayPlayer();
}

void BbPlayerStatEditor::DisplayPlayer() {
  const store::Cursors& cursor = store::Cursor();
  // Without a valid side and slot the window keeps what it last showed, and the editor is not
  // touched.
  if (!store::PerSlot<store::PlayerRecord>::Contains(cursor.CurrentSide, cursor.PlayerSlot)) return;
  // The lists are read first because WriteChoices later writes the editor's choices back. Without
  // this step, selections made since the last read would be replaced by older values.
  ReadChoices();
  editor_.DisplayPlayer(cursor.CurrentSide, cursor.PlayerSlot, cursor.StatSet);
  setWindowTitle(Q(editor_.Caption));
  statType_->setText(Q(editor_.StatTypeLabel));
  // The cursor may name a team that is not in the table; the label then keeps its current colors.
  if (store::LeagueTeamTables().Teams.Contains(cursor.CurrentTeam)) {
    const store::TeamRecord& team = store::Teams(cursor.CurrentTeam);
    SetControlColors(statType_, team.HomeForeColor, team.HomeBackColor);
  }
  for (QWidget* control : stealControls_) control->setVisible(editor_.StealsShown);
  WriteChoices();
  WriteBoxes();
}

// The editor works out the three label texts from its own values, so it must hold the latest input
// before this is called. WriteBoxes calls it at the end for that reason.
void BbPlayerStatEditor::UpdateAverageLabels() {
  editor_.UpdateAverageLabels();
  battingAvg_->setText(Q(editor_.BattingAvgLabel));
  pitchingAvg_->setText(Q(editor_.PitchingAvgLabel));
  pitchingEra_->setText(Q(editor_.PitchingERALabel));
}

// All boxes are rewritten after a single edit, so whatever the editor changed in response becomes
// visible, along with the averages.
void BbPlayerStatEditor::Typed(const std::string& control, const QString& text) {
  editor_.SetBox(control, platform::FromQString(text));
  WriteBoxes();
}

void BbPlayerStatEditor::WriteBoxes() {
  for (const auto& [name, box] : boxes_) {
    // The lookup result is dereferenced without a check, so every name registered by Box must also
    // be known to the editor.
    const QString text = Q(*FindBox(editor_.Boxes, name));
    // Unchanged boxes are skipped because setText moves the cursor to the end and drops the
    // selection, which would disturb someone typing in the middle of a number.
    if (box->text() != text) box->setText(text);
  }
  UpdateAverageLabels();
}

// Copies the editor's choices to the lists. The batting and pitching attribute lists are not
// written, so they keep the user's selection from one player to the next.
void BbPlayerStatEditor::WriteChoices() {
  const AttributeChoices& c = editor_.Choices;
  const int games = static_cast<int>(store::Val(c.BattingGames));
  // Index and number of games are equal, so 162 selects row 162. A value outside 0 to 200, such as
  // 201, gives -1, which clears the selection.
  battingGames_->setCurrentIndex(games >= 0 && games <= 200 ? games : -1);
  battingStarter_->setCurrentIndex(c.BattingStarter);
  // In an editable list this puts the text in the edit field even when no row matches, so an
  // average such as .275 is kept.
  battingAverage_->setCurrentText(Q(c.BattingAverage));
  pitchingGames_->setCurrentIndex(c.PitchingGames >= 0 && c.PitchingGames <= 200 ? c.PitchingGames : -1);
  pitchingRole_->setCurrentIndex(c.PitchingRole);
  pitchingEraList_->setCurrentText(Q(c.PitchingERA));
  for (std::size_t i = 0; i < 3; ++i) {
    positions_[i]->setCurrentIndex(c.Positions[i]);
    ranges_[i]->setCurrentIndex(c.Ranges[i] >= 0 && c.Ranges[i] <= 10 ? c.Ranges[i] : -1);
  }
}

// Copies every list into the editor's choices. Lists read by index yield -1 when nothing is
// selected, as with the pitching games at the start, so the editor must accept that value.
void BbPlayerStatEditor::ReadChoices() {
  AttributeChoices& c = editor_.Choices;
  c.BattingGames = platform::FromQString(battingGames_->currentText());
  c.BattingStarter = battingStarter_->currentIndex();
  c.BattingAverage = platform::FromQString(battingAverage_->currentText());
  for (std::size_t i = 0; i < 4; ++i) c.BattingAttributes[i] = battingAttributes_[i]->currentIndex();
  c.PitchingGames = pitchingGames_->currentIndex();
  c.PitchingRole = pitchingRole_->currentIndex();
  c.PitchingERA = platform::FromQString(pitchingEraList_->currentText());
  for (std::size_t i = 0; i < 2; ++i) c.PitchingAttributes[i] = pitchingAttributes_[i]->currentIndex();
  for (std::size_t i = 0; i < 3; ++i) {
    c.Positions[i] = positions_[i]->currentIndex();
    c.Ranges[i] = ranges_[i]->currentIndex();
  }
}

// Shared path of the three create buttons: the lists are read first so that the operation works on
// the current selections, and the boxes are rewritten afterwards. Being a template defined here,
// it can be used only within this source file unless instantiated explicitly.
template <class Run>
void BbPlayerStatEditor::Generate(Run run) {
  ReadChoices();
  run();
  WriteBoxes();
}

void BbPlayerStatEditor::Save() {
  // The window stays open with its entries when the editor reports that it did not save.
  if (editor_.Save()) hide();
}

// Hiding does not reset the editor. Unsaved values remain in it until the next showing loads a
// player again.
void BbPlayerStatEditor::Cancel() {
  if (platform::Ask("Exit without saving?")) hide();
}

// Every opening uses the same window object, so the attribute selections made last time are still
// there.
void OpenBbPlayerStatEditor() { platform::RunModal(&BbPlayerStatEditor::Instance()); }

}  // namespace zephra::teams
