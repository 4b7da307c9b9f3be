/*
 * Draws the team's identity on the roster window: pictures, titles and colours above the tabs, and
 * a strip of clickable player photos. Widgets belonging to the picture row and the strip are
 * created at the first call and afterwards found by object name and refilled, so both public
 * drawing calls can be repeated after each change of team or grid. The current side and team come
 * from the shared cursor. Each strip picture and label carries its player's slot as a property,
 * which ties a later click to whatever player was drawn there last.
 */
#include "teams/windows/roster_team_header.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>

#include "game/state.h"
#include "gamescreen/photos/generic_pictures.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "platform/qt/qt_text.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/state.h"
#include "teams/roster/roster_state.h"
#include "teams/team_page/team_header.h"
#include "teams/team_page/team_pictures.h"
#include "teams/windows/player_window.h"
#include "teams/windows/roster_colors.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

namespace {

constexpr int kPictureHeight = 64;
// Also the width that PhotoStripCapacity reckons with for each place, so the layout and the
// capacity stay in step.
constexpr int kStripLabelWidth = 80;
constexpr int kStripLabelLeft = 6;
// Upper limit of places built; the window's width and the number of players decide how many of
// them show.
constexpr int kStripPlaces = 20;
// Whole-number arithmetic: 80 * 3 / 4 gives 60.
constexpr int kStripPictureHeight = kStripLabelWidth * 3 / 4;

QLabel* Named(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

// `PlayerImage_Click` and `PlayerImageLabel_Click`: the place's player in
// the player card.
void OpenStripPlayer(int slot) {
  // Slot 0 marks a place without a player, so a click there does nothing. The cursor's slot is set
  // just for the card call and put back to 0, while the selected slot stays on this player.
  if (slot < 1 || slot > store::kRosterSlots) return;
  RosterScreen().SelectedPlayerSlot = slot;
  store::Cursor().PlayerSlot = slot;
  gamescreen::PlayerWindowRequest request;
  request.SelectedPlayerSlot = slot;
  gamescreen::Substitutions().PlayerWindow = request;
  ShowBBPLAYER();
  store::Cursor().PlayerSlot = 0;
}

// Clicks on a strip picture or its label, which carry their place's slot.
class StripClicks : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Other events pass on to the label as usual; a button release is used up here. A widget that
    // never got a stripSlot property yields 0, which OpenStripPlayer ignores.
    if (event->type() != QEvent::MouseButtonRelease) return false;
    OpenStripPlayer(watched->property("stripSlot").toInt());
    return true;
  }
};

// The picture row above the tabs, made at the first call.
QWidget* PictureRow(BBROSTER& window) {
  // Finding the row by name keeps a repeated call from inserting a second one.
  if (auto* row = window.findChild<QWidget*>("TeamPictureRow")) return row;
  auto* row = new QWidget(&window);
  row->setObjectName("TeamPictureRow");
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (const char* name : {"TeamImage", "UniformImage(1)", "UniformImage(2)", "CoachImage", "ParkImage"}) {
    QLabel* picture = Named(row, name);
    picture->setFixedHeight(kPictureHeight);
    picture->setScaledContents(true);
    picture->hide();
    layout->addWidget(picture);
  }
  auto* labels = new QVBoxLayout();
  QLabel* coach = Named(row, "CoachLabel");
  coach->setAutoFillBackground(true);
  QLabel* streak = Named(row, "StreakLabel");
  streak->setAutoFillBackground(true);
  streak->hide();
  labels->addWidget(coach);
  labels->addWidget(streak);
  layout->addLayout(labels);
  layout->addStretch(1);
  // Relies on the window's layout being a QVBoxLayout, because the cast is not checked. Index 0
  // puts the row above everything else.
  static_cast<QVBoxLayout*>(window.layout())->insertWidget(0, row);
  return row;
}

// Shows the file at the row's fixed height, with the width taken from the ratio and not from the
// image: 64 * 0.666 gives 42 and 64 * 1.5 gives 96. The image is stretched to fill that. An empty
// path or an unreadable image hides the label, so no picture of the previous team stays behind.
void ShowPicture(QLabel* label, const std::filesystem::path& file, double widthRatio) {
  label->clear();
  const QPixmap pixmap(platform::ToQString(file.string()));
  if (file.empty() || pixmap.isNull()) {
    label->hide();
    return;
  }
  label->setPixmap(pixmap);
  label->setFixedWidth(static_cast<int>(kPictureHeight * widthRatio));
  label->show();
}

void ShowPictures(QWidget* row, int team, int season) {
  const double logoRatio = 1.0;
  ShowPicture(row->findChild<QLabel*>("TeamImage"), TeamLogoPicture(team), logoRatio);
  ShowPicture(row->findChild<QLabel*>("UniformImage(1)"), UniformPicture(team, 1), 0.666);
  ShowPicture(row->findChild<QLabel*>("UniformImage(2)"), UniformPicture(team, 2), 0.666);
  ShowPicture(row->findChild<QLabel*>("CoachImage"), CoachPicture(team), 0.666);
  const ParkPicture park = HomeParkPicture(team, season);
  auto* parkImage = row->findChild<QLabel*>("ParkImage");
  ShowPicture(parkImage, park.File, 1.5);
  parkImage->setToolTip(platform::ToQString(park.ToolTip));
}

}  // namespace

// Writes the nickname with a suffix, so a nickname "Hawks" gives "Hawks Daily Lineups" and "Hawks
// Lineups". The font is borrowed from TeamLabel2, so that label must have its font first, as
// ShowTeamHeader arranges.
void ShowLineupsCaptions(BBROSTER& window) {
  const int team = store::Cursor().CurrentTeam;
  if (!store::IsTeamNumber(team)) return;
  const store::TeamRecord& record = store::Teams(team);
  const auto* nickname = window.findChild<QLabel*>("TeamLabel2");
  struct Caption {
    const char* Name;
    const char* After;
  };
  for (const Caption& c : {Caption{"DailyLineupsTeamLabel", " Daily Lineups"}, Caption{"PresetLineupsTeamLabel", " Lineups"}}) {
    auto* label = window.findChild<QLabel*>(c.Name);
    if (label == nullptr) continue;
    label->setText(platform::ToQString(record.Nickname.Str() + c.After));
    if (nickname != nullptr) label->setFont(nickname->font());
    SetControlColors(label, record.HomeForeColor, record.HomeBackColor);
  }
}

void ShowTeamHeader(BBROSTER& window) {
  QWidget* row = PictureRow(window);
  store::Cursors& cursor = store::Cursor();
  // The season is taken from the team on side 1, also when the current team is on side 2, and it
  // selects the park picture.
  const int season = store::Teams(store::Sides().SideTeam[1]).Season;
  if (store::IsTeamNumber(cursor.CurrentTeam)) ShowPictures(row, cursor.CurrentTeam, season);
  const TeamHeaderTexts texts = BuildTeamHeader();
  const int team = cursor.CurrentTeam;
  // Without a valid team the rest keeps its earlier texts and colours.
  if (!store::IsTeamNumber(team)) return;
  const store::TeamRecord& record = store::Teams(team);
  // This label has to exist, as it is used without a test; the nickname, value, shape and grid
  // header widgets are optional.
  auto* title = window.findChild<QLabel*>("TEAMLabel");
  title->setText(platform::ToQString(texts.Title));
  title->setToolTip(platform::ToQString(texts.TitleToolTip));
  QFont font = title->font();
  font.setFamily(platform::ToQString(texts.FontName));
  title->setFont(font);
  SetControlColors(title, record.HomeForeColor, record.HomeBackColor);
  if (auto* nickname = window.findChild<QLabel*>("TeamLabel2")) {
    nickname->setText(platform::ToQString(record.Nickname.Str()));
    nickname->setFont(font);
    SetControlColors(nickname, record.HomeForeColor, record.HomeBackColor);
  }
  if (auto* value = window.findChild<QLabel*>("LineupValueLabel")) {
    SetControlColors(value, record.HomeForeColor, record.HomeBackColor);
  }
  ShowLineupsCaptions(window);
  const std::int32_t accentFill = record.HomeBackColor;
  // The club's third colour; a value that is no colour shows black.
  const std::int32_t third = store::Managers(team).ThirdColor;
  // Accepts 0 to 0xFFFFFF, so a stored -1 becomes 0.
  const QColor accent = ColorFromBgr(third >= 0 && third <= 0xFFFFFF ? third : 0);
  const QColor fill = ColorFromBgr(accentFill);
  if (auto* shape = window.findChild<QFrame*>("AccentShape")) {
    shape->setStyleSheet(QString("QFrame#AccentShape { background: %1; border: 2px solid %2; }").arg(fill.name(), accent.name()));
  }
  if (auto* header = window.findChild<QHeaderView*>("RosterGridHeader")) {
    // The second colour serves twice, for the header's text and for its border.
    header->setStyleSheet(QString("QHeaderView::section { background: %1; color: %2; border: 1px solid %2; }")
                              .arg(fill.name(), ColorFromBgr(record.HomeForeColor).name()));
  }
  auto* coach = row->findChild<QLabel*>("CoachLabel");
  std::string caption = texts.CoachCaption;
  for (char& c : caption) {
    // A label breaks lines at a newline, so a caption such as "A\rB" appears on two lines.
    if (c == '\r') c = '\n';
  }
  coach->setText(platform::ToQString(caption));
  SetControlColors(coach, record.HomeForeColor, accentFill);
  auto* streak = row->findChild<QLabel*>("StreakLabel");
  streak->setText(platform::ToQString(texts.StreakCaption));
  SetControlColors(streak, record.HomeForeColor, accentFill);
  streak->setVisible(!texts.StreakCaption.empty());
  window.setWindowTitle(platform::ToQString(texts.WindowCaption));
}

// Builds the places once, then refills them for the current side at each call. During a game the
// strip follows the batting order; outside one it follows the rows of the displayed grid.
void ArrangePhotoStrip(BBROSTER& window) {
  auto* box = window.findChild<QWidget*>("PlayerPhotoBox");
  if (box == nullptr) return;
  // The layout doubles as the sign that the places are already built.
  if (box->layout() == nullptr) {
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(kStripLabelLeft, 0, 0, 0);
    // One filter serves all the pictures and labels, since the slot is read from the clicked
    // widget itself.
    auto* clicks = new StripClicks(box);
    for (int k = 1; k <= kStripPlaces; ++k) {
      auto* place = new QVBoxLayout();
      QLabel* picture = Named(box, QString("PlayerImage(%1)").arg(k));
      picture->setFixedSize(kStripLabelWidth / 2, kStripPictureHeight);
      picture->setScaledContents(true);
      QLabel* label = Named(box, QString("PlayerImageLabel(%1)").arg(k));
      label->setFixedWidth(kStripLabelWidth);
      label->setAlignment(Qt::AlignHCenter);
      label->setAutoFillBackground(true);
      picture->installEventFilter(clicks);
      label->installEventFilter(clicks);
      place->addWidget(picture, 0, Qt::AlignHCenter);
      place->addWidget(label);
      layout->addLayout(place);
    }
    layout->addStretch(1);
  }
  const int side = store::Cursor().CurrentSide;
  const int team = store::Sides().SideTeam[side];
  const bool inGame = game::Game().GameInProgress;
  // Holds batting order places 1 to 9 during a game but roster slots outside one, so the loop
  // below has to translate an entry before using it as a slot.
  std::vector<int> stripSlots;
  if (inGame) {
    for (int place = 1; place <= 9; ++place) stripSlots.push_back(place);
  } else {
    // The first cell of a grid row holds the slot as text. An empty row, or text that does not
    // start with a number, gives 0 and so a place without a player.
    for (const auto& row : RosterScreen().Grid.Rows) stripSlots.push_back(row.empty() ? 0 : std::atoi(row[0].c_str()));
  }
  const int capacity = PhotoStripCapacity(box->width(), kStripLabelWidth, kStripLabelLeft);
  for (int k = 1; k <= kStripPlaces; ++k) {
    auto* picture = box->findChild<QLabel*>(QString("PlayerImage(%1)").arg(k));
    auto* label = box->findChild<QLabel*>(QString("PlayerImageLabel(%1)").arg(k));
    // With room for 12 places a game shows 9, since the order ends there, while a grid of 25 rows
    // shows 12.
    const bool used = k <= capacity && k <= static_cast<int>(stripSlots.size());
    picture->setVisible(used);
    label->setVisible(used);
    if (!used) continue;
    const int entry = stripSlots[static_cast<std::size_t>(k - 1)];
    const int slot = inGame ? game::Game().Counts.BattingOrder(side, entry) : entry;
    // Renewed at each drawing; a stale value would open the player who stood here before.
    picture->setProperty("stripSlot", slot);
    label->setProperty("stripSlot", slot);
    const std::string text = inGame ? StripGameLabel(side, entry)
                                    : (slot >= 1 && slot <= store::kRosterSlots ? StripLabel(side, slot) : "");
    label->setText(platform::ToQString(text));
    if (store::IsTeamNumber(team)) SetControlColors(label, store::Teams(team).HomeForeColor, store::Teams(team).HomeBackColor);
    const PlayerPicture shown = StripPicture(side, slot);
    // Neither a photo nor a generic picture may follow, and then the place has to be blank instead
    // of keeping the last player's face.
    picture->clear();
    // A photo keeps the place's height and its own proportions, no wider
    // than its label; a generic picture is the league's photo shape.
    const int height = kStripPictureHeight;
    const double ratio = store::League().PhotoHeightRatio;
    // The ratio is height over width: 1.5 gives 60 / 1.5 = 40. A ratio of 0 or less falls back to
    // half the label width, which avoids dividing by zero.
    int width = ratio > 0 ? static_cast<int>(height / ratio) : kStripLabelWidth / 2;
    const bool photo = shown.Shown == PlayerPicture::Kind::Photo;
    if (photo) {
      const QPixmap image(platform::ToQString(shown.PhotoPath.string()));
      // A photo of 300 by 200 works out at 60 * 300 / 200 = 90 and is limited to 80; scaling with
      // its proportions kept then makes it 80 by 53. An unreadable photo keeps the league width
      // and shows nothing.
      if (!image.isNull() && image.height() > 0) width = height * image.width() / image.height();
      width = std::clamp(width, 1, kStripLabelWidth);
      // A photo too wide for its place is made smaller whole, not squeezed.
      picture->setPixmap(image.isNull() ? image
                                        : image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else if (shown.Shown == PlayerPicture::Kind::Generic) {
      picture->setPixmap(QPixmap(QString::fromStdString(gamescreen::GenericPictureFile(
          gamescreen::FielderPicture(shown.GenericPosition, shown.LeftHanded)))));
    }
    // A photo is already scaled in proportion and must not be stretched again, whereas a generic
    // picture is stretched to fill its place.
    picture->setScaledContents(!photo);
    picture->setAlignment(Qt::AlignCenter);
    // The limit matters for generic pictures too: a ratio of 0.5 would ask for 120 and gets 80.
    picture->setFixedSize(std::clamp(width, 1, kStripLabelWidth), height);
  }
}

}  // namespace zephra::teams
