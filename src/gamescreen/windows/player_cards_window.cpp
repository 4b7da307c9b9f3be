/*
 * Shows player cards in one window that is built once and used again at each opening. The card
 * widgets are made empty by `BuildCard`; `Paint` asks `DisplayPlayerCards` for the faces, measured
 * in twips, and copies each onto its widgets, hiding cards without a player. Side, first row and
 * mode live in the shared `PlayerCardsAll()` state, so a button first changes that state and then
 * calls `Paint`. Showing the window runs `LayOut`, which sizes it, places the buttons and paints.
 * A click on a name opens the player window and leaves the cards as they were.
 */
#include "gamescreen/windows/player_cards_window.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <charconv>
#include <vector>

#include "game/state.h"
#include "gamescreen/card/player_card_face.h"
#include "gamescreen/card/player_cards.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "narration/state.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "platform/twips.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/player_window.h"

namespace zephra::gamescreen {

namespace {

// The cards' own back colour, the same for all ten.
const QColor kCardBack(246, 242, 228);
const QColor kCourt(24, 96, 40);

// Names a widget and hands it back with its own type, so that creating, naming and storing fit in
// one expression.
template <class T>
T* Named(T* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

// Builds control-array names: `Indexed("CardPicture", 3)` gives "CardPicture(3)".
QString Indexed(const char* name, int i) { return QString("%1(%2)").arg(name).arg(i); }

// Converts twips to pixels, cutting off fractions. Width and height are at least 1, so a very
// small or empty rectangle still gives a valid widget size.
QRect Pixels(const TwipsRect& r) {
  const double t = platform::kTwipsPerPixel;
  return QRect(static_cast<int>(r.Left / t), static_cast<int>(r.Top / t), std::max(1, static_cast<int>(r.Width / t)),
               std::max(1, static_cast<int>(r.Height / t)));
}

QString Rgb(std::int32_t colour) { return platform::ToQColor(colour).name(); }

// A negative back colour means transparent. The label's whole style sheet is replaced, so anything
// to be added to it has to come after this call.
void Colour(QLabel* label, std::int32_t fore, std::int32_t back) {
  const QString background = back < 0 ? "transparent" : Rgb(back);
  label->setStyleSheet(QString("QLabel { color: %1; background-color: %2; }").arg(Rgb(fore), background));
}

void Outline(QFrame* frame, std::int32_t colour) {
  frame->setStyleSheet(QString("QFrame { border: 1px solid %1; background: transparent; }").arg(Rgb(colour)));
}

QFont Font(const std::string& name, double points, bool bold = false) {
  QFont font = name.empty() ? QApplication::font() : QFont(platform::ToQString(name));
  // If the named font is absent, the hint makes Qt look for another fixed-width one, so that text
  // set in columns still lines up.
  if (name == "Courier New") font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(std::max(4.0, points));
  font.setBold(bold);
  return font;
}

// Turns each carriage return into the line feed that a label breaks lines at.
QString Lines(const std::string& text) { return platform::ToQString(text).replace('\r', '\n'); }

// The roster window's rows as the cards read them: the headings, a row per
// listed player, the grid's last row.
std::vector<int> RosterRows() {
  std::vector<int> rows{0};
  for (const std::vector<std::string>& row : teams::RosterScreen().Grid.Rows) {
    // The slot is the number at the start of the row's first cell. `from_chars` leaves it at 0
    // when the cell holds no number, and an empty row does the same. Rows starting "12" and "x"
    // thus give 0, 12, 0, 0 with the heading and the last row; a row is never dropped, so
    // positions match the grid.
    int slot = 0;
    if (!row.empty()) std::from_chars(row[0].data(), row[0].data() + row[0].size(), slot);
    rows.push_back(slot);
  }
  rows.push_back(0);
  return rows;
}

// The team number is checked before it is used as an index; without a valid one the city is empty.
// The name is cut to 15 characters first and trimmed afterwards.
std::string City(int side) {
  if (!store::IsTeamNumber(store::Sides().SideTeam[side])) return "";
  return std::string(platform::Trimmed(store::Teams(store::Sides().SideTeam[side]).City.Str().substr(0, 15)));
}

// The position words the cards write, as the game window gives them; the
// cards also open from the roster screen with no game window made.
void InstallPositionWords() {
  ScreenServices& s = ScreenServiceTable();
  // Both functions answer a position outside their table with empty text instead of reading past
  // it.
  s.PositionAbbreviation = [](int position) -> const char* {
    const auto& names = narration::kPositionAbbreviations;
    return position >= 0 && position < static_cast<int>(names.size()) ? names[position].data() : "";
  };
  s.PositionName = [](int position) -> const char* {
    const auto& names = narration::Names().PositionNames;
    return names.Contains(position) ? names[position].c_str() : "";
  };
}

}  // namespace

BbPlayerCardsALL::BbPlayerCardsALL(QWidget* parent) : QDialog(parent) {
  // The words go into the shared service table before any card can be painted.
  InstallPositionWords();
  setObjectName("BbPlayerCardsALL");
  setWindowTitle("Player Cards");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  court_ = Named(new QLabel(this), "CardCourtImage");
  court_->setAutoFillBackground(true);
  QPalette courtColours = court_->palette();
  courtColours.setColor(QPalette::Window, kCourt);
  court_->setPalette(courtColours);
  // A QLabel has no click signal, so presses on the court, and on the name labels in `BuildCard`,
  // are caught by this window's `eventFilter`.
  court_->installEventFilter(this);
  for (int k = 0; k < kPlayerCardCount; ++k) BuildCard(k);
  close_ = Named(new QPushButton("Close", this), "CloseCommand");
  roster_ = Named(new QPushButton("Roster", this), "RosterCommand");
  arrows_[0] = Named(new QPushButton("<", this), "ArrowCommand(0)");
  arrows_[1] = Named(new QPushButton(">", this), "ArrowCommand(1)");
  for (int side = 1; side <= 2; ++side) {
    lineups_[side - 1] = Named(new QPushButton(this), Indexed("LineupCommand", side));
    defenses_[side - 1] = Named(new QPushButton(this), Indexed("DefenseCommand", side));
    // `Paint` takes only the mode; the side travels through the shared state and must be stored
    // before the call.
    connect(lineups_[side - 1], &QPushButton::clicked, this, [this, side] {
      PlayerCardsAll().PlayerCardsSide = side;
      Paint("LINEUP");
    });
    connect(defenses_[side - 1], &QPushButton::clicked, this, [this, side] {
      PlayerCardsAll().PlayerCardsSide = side;
      Paint("DEFENSE");
    });
  }
  connect(close_, &QPushButton::clicked, this, [this] {
    // Close also returns the roster to its first row. A click on the court only hides the window
    // and leaves the row where it was.
    PlayerCardsAll().PlayerCardsFirstRow = 0;
    hide();
  });
  // The roster window's own side, where the roster window shows one.
  connect(roster_, &QPushButton::clicked, this, [this] {
    // Any current side other than 2 is taken as side 1.
    const int side = store::Cursor().CurrentSide;
    PlayerCardsAll().PlayerCardsSide = side == 2 ? 2 : 1;
    Paint("ROSTER");
  });
  connect(arrows_[0], &QPushButton::clicked, this, [this] {
    PageCardsBack();
    Paint("ROSTER");
  });
  connect(arrows_[1], &QPushButton::clicked, this, [this] {
    // The last card is visible only if the last painting gave it a player, which tells the paging
    // whether the page was full. It has to be read before `Paint` changes the cards.
    PageCardsOn(cards_[9].Card->isVisible());
    Paint("ROSTER");
  });
}

// The QPointer turns null when the window is deleted, for instance along with its parent, and the
// next call then builds a new one. The parent is whichever window is active at that moment, or
// none.
BbPlayerCardsALL& BbPlayerCardsALL::Instance() {
  static QPointer<BbPlayerCardsALL> window;
  if (window == nullptr) window = new BbPlayerCardsALL(QApplication::activeWindow());
  return *window;
}

// Everything on a card is a child of its frame, so hiding the frame hides it all and child
// positions count from the card's corner. The frame stays hidden until `Paint` finds a player for
// it.
void BbPlayerCardsALL::BuildCard(int k) {
  CardWidgets& c = cards_[static_cast<std::size_t>(k)];
  c.Card = Named(new QFrame(this), Indexed("CardPicture", k));
  c.Card->setAutoFillBackground(true);
  QPalette colours = c.Card->palette();
  colours.setColor(QPalette::Window, kCardBack);
  c.Card->setPalette(colours);
  c.Card->setFrameStyle(QFrame::Box | QFrame::Plain);
  c.RatingBox = Named(new QFrame(c.Card), Indexed("OverallRatingShape", k));
  c.Name = Named(new QLabel(c.Card), Indexed("CardPlayerLabel", k));
  c.Name->setCursor(Qt::PointingHandCursor);
  c.Name->installEventFilter(this);
  c.Team = Named(new QLabel(c.Card), Indexed("CardTeamLabel", k));
  c.Team->setAlignment(Qt::AlignCenter);
  c.Header = Named(new QFrame(c.Card), Indexed("CardHeaderShape", k));
  c.Footer = Named(new QFrame(c.Card), Indexed("CardFooterShape", k));
  c.PositionTag = Named(new QLabel(c.Card), Indexed("CardPositionLabel", k));
  c.AbTag = Named(new QLabel(c.Card), Indexed("CardAbLabel", k));
  for (QLabel* tag : {c.PositionTag, c.AbTag}) tag->setAlignment(Qt::AlignCenter);
  c.Photo = Named(new platform::PictureBox(c.Card), Indexed("CardImage", k));
  c.Photo->SetStretched(true);
  c.Photo->setFrameStyle(QFrame::NoFrame);
  c.PhotoShape = Named(new QFrame(c.Card), Indexed("CardImageShape", k));
  c.Logo = Named(new platform::PictureBox(c.Card), Indexed("CardTeamLogoImage", k));
  c.Logo->SetStretched(true);
  c.Logo->setFrameStyle(QFrame::NoFrame);
  c.LogoShape = Named(new QFrame(c.Card), Indexed("CardTeamLogoShape", k));
  for (int i = 0; i < kCardLabels; ++i) {
    // Label names run on across the cards in steps of 20: label 3 of card 2 is
    // "CardStatLabel(43)".
    c.Labels[static_cast<std::size_t>(i)] = Named(new QLabel(c.Card), Indexed("CardStatLabel", 20 * k + i));
    c.Labels[static_cast<std::size_t>(i)]->hide();
  }
  c.Card->hide();
}

void BbPlayerCardsALL::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlayerCardsState& state = PlayerCardsAll();
  // The flag is good for one showing: it is cleared here, and the window keeps its size, mode and
  // cards. `NameClicked` raises it while the player window is open.
  if (state.SkipCardRedraw) {
    state.SkipCardRedraw = false;
    return;
  }
  LayOut();
}

void BbPlayerCardsALL::LayOut() {
  // With no mode stored yet the cards open as the roster.
  const std::string mode = PlayerCardsAll().PlayerCardsMode.empty() ? "ROSTER" : PlayerCardsAll().PlayerCardsMode;
  shownMode_ = mode;
  // 0.97 of the screen's width, half as high; narrower screens take 0.93 of both.
  QSize screen(1280, 1024);
  if (const QScreen* s = QGuiApplication::primaryScreen(); s != nullptr) screen = s->availableGeometry().size();
  int width = static_cast<int>(0.97 * screen.width());
  int height = static_cast<int>(0.485 * width);
  // A 1920 by 1040 area gives 1862 by 903, under the limit of 988, and keeps it. A 2560 by 1080
  // area would give 2483 by 1204, over 1026, so the window becomes 2380 by 1004 and the two-to-one
  // shape is given up.
  if (height > 0.95 * screen.height()) {
    height = static_cast<int>(0.93 * screen.height());
    width = static_cast<int>(0.93 * screen.width());
  }
  resize(width, height);
  move((screen.width() - width) / 2, static_cast<int>(0.025 * screen.height()));
  const bool inGame = game::Game().GameInProgress;
  for (int side = 1; side <= 2; ++side) {
    lineups_[side - 1]->setText(platform::ToQString(City(side) + " Lineup"));
    defenses_[side - 1]->setText(platform::ToQString(City(side) + " Defense"));
    lineups_[side - 1]->setVisible(inGame);
    defenses_[side - 1]->setVisible(inGame);
  }
  // The roster button needs both a game in progress and an open roster window; the lineup and
  // defense buttons need just the game.
  roster_->setVisible(inGame && teams::RosterScreen().WindowVisible);
  arrowsShown_ = mode == "ROSTER";
  for (QPushButton* arrow : arrows_) arrow->setVisible(arrowsShown_);
  // The resize above may already have placed the buttons, but their captions were set after it and
  // their widths follow the captions, so they are placed again.
  PlaceButtons();
  Paint(mode);
}

void BbPlayerCardsALL::PlaceButtons() {
  court_->setGeometry(rect());
  const QSize button = close_->sizeHint();
  // The buttons sit on the bottom edge with 0.17 of their height below: a height of 24 puts the
  // top 28 pixels up and leaves 4 free.
  const int top = height() - static_cast<int>(1.17 * button.height());
  close_->setGeometry((width() - button.width()) / 2, top, button.width(), button.height());
  const int gap = static_cast<int>(0.02 * button.width());
  int left = static_cast<int>(0.005 * width());
  const auto place = [&](QPushButton* b, int x) {
    b->setGeometry(x, top, b->sizeHint().width(), button.height());
  };
  place(lineups_[0], left);
  left += lineups_[0]->width() + gap;
  place(defenses_[0], left);
  place(roster_, defenses_[0]->geometry().right() + gap);
  const int right = static_cast<int>(0.995 * width());
  // Side 2 mirrors side 1 from the right edge: its lineup button is outermost and the defense
  // button lies to its left. The width has to be known before the left edge can be found, hence
  // the size hints.
  place(lineups_[1], right - lineups_[1]->sizeHint().width());
  place(defenses_[1], lineups_[1]->x() - gap - defenses_[1]->sizeHint().width());
  const int arrow = button.height();
  const int margin = static_cast<int>(50 / platform::kTwipsPerPixel);
  arrows_[0]->setGeometry(close_->x() - margin - arrow, top, arrow, button.height());
  arrows_[1]->setGeometry(close_->geometry().right() + margin, top, arrow, button.height());
  // The court fills the whole window, so it is sent to the back or it would cover the buttons and
  // cards.
  court_->lower();
}

void BbPlayerCardsALL::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceButtons();
  // Card places depend on the window's size, so a visible window is painted again in the mode last
  // shown. A hidden one waits for `LayOut`.
  if (isVisible()) Paint(shownMode_);
}

void BbPlayerCardsALL::Paint(const std::string& mode) {
  shownMode_ = mode;
  // `DisplayPlayerCards` is given no mode, so the shared one must be set before it is called.
  PlayerCardsAll().PlayerCardsMode = mode;
  const std::vector<int> rows = RosterRows();
  const double t = platform::kTwipsPerPixel;
  const std::array<PlayerCardFace, kPlayerCardCount> faces =
      DisplayPlayerCards(rows, teams::RosterScreen().WindowVisible, width() * t, height() * t);
  for (int k = 0; k < kPlayerCardCount; ++k) {
    const PlayerCardFace& f = faces[static_cast<std::size_t>(k)];
    CardWidgets& c = cards_[static_cast<std::size_t>(k)];
    // Slot 0 means no player for this card. Its widgets keep their old contents while hidden,
    // which is why each part below is set again, or hidden, when the card is next used.
    if (f.Slot == 0) {
      c.Card->hide();
      continue;
    }
    c.Card->setGeometry(Pixels(f.Card));
    const QFont bar = Font(f.Font, f.BarFontSize);
    c.Name->setGeometry(Pixels(f.NameBar));
    c.Name->setFont(bar);
    c.Name->setText(platform::ToQString(f.Name));
    // The name begins past the tag that stands over the bar's left end.
    c.Name->setIndent(f.PositionTagShown ? std::max(0, Pixels(f.PositionTag).right() - Pixels(f.NameBar).left() -
                                                          c.Name->fontMetrics().horizontalAdvance("    ") + 4)
                                         : -1);
    Colour(c.Name, f.Fore, f.Back);
    c.Team->setGeometry(Pixels(f.TeamBar));
    c.Team->setFont(bar);
    c.Team->setText(platform::ToQString(f.Team));
    Colour(c.Team, f.Fore, f.Back);
    c.Header->setGeometry(Pixels(f.NameBar));
    c.Footer->setGeometry(Pixels(f.TeamBar));
    Outline(c.Header, f.Fore);
    Outline(c.Footer, f.Fore);
    const QFont tagFont = Font(f.Font, 0.7 * f.BarFontSize, true);
    c.PositionTag->setGeometry(Pixels(f.PositionTag));
    c.PositionTag->setText(platform::ToQString(f.PositionTagText));
    c.PositionTag->setVisible(f.PositionTagShown);
    c.AbTag->setGeometry(Pixels(f.AbTag));
    c.AbTag->setText(platform::ToQString(f.AbTagText));
    c.AbTag->setVisible(f.AbTagShown);
    // The tags wear the bar's colours the other way round, so they stand out where they lie over
    // it.
    for (QLabel* tag : {c.PositionTag, c.AbTag}) {
      tag->setFont(tagFont);
      Colour(tag, f.Back, f.Fore);
    }
    c.Photo->setGeometry(Pixels(f.Photo));
    c.PhotoShape->setGeometry(Pixels(f.Photo));
    Outline(c.PhotoShape, f.Back);
    // Picture and frame are shown only if a file is named and loads. Otherwise both are hidden, so
    // the picture of the player painted here before cannot remain.
    const bool photo = !f.PhotoFile.empty() && c.Photo->Load(f.PhotoFile);
    c.Photo->setVisible(photo);
    c.PhotoShape->setVisible(photo);
    c.Logo->setGeometry(Pixels(f.Logo));
    c.LogoShape->setGeometry(Pixels(f.Logo));
    Outline(c.LogoShape, f.Back);
    const bool logo = !f.LogoFile.empty() && c.Logo->Load(f.LogoFile);
    c.Logo->setVisible(logo);
    c.LogoShape->setVisible(logo);
    c.RatingBox->setGeometry(Pixels(f.RatingBox));
    c.RatingBox->setStyleSheet(QString("QFrame { border: 2px solid %1; border-radius: 8px; background-color: %2; }")
                                   .arg(Rgb(f.BoxBorder), Rgb(f.BoxFill)));
    c.RatingBox->show();
    // The box has a filled background and would hide the labels if it were not put behind them.
    c.RatingBox->lower();
    for (int i = 0; i < kCardLabels; ++i) {
      const PlayerCardLabel& l = f.Labels[static_cast<std::size_t>(i)];
      QLabel* label = c.Labels[static_cast<std::size_t>(i)];
      label->setVisible(l.Shown);
      if (!l.Shown) continue;
      label->setGeometry(Pixels(l.Rect));
      label->setText(Lines(l.Text));
      label->setFont(Font(l.Fixed ? "Courier New" : f.Font, l.FontSize, l.Bold));
      label->setAlignment(l.Fixed ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      Colour(label, l.Fore, l.Back);
      // The border is slipped in before the closing brace of the sheet that `Colour` has just
      // written. Set earlier it would be lost, since `Colour` writes the sheet anew.
      if (l.Bordered) {
        label->setStyleSheet(label->styleSheet().replace("}", QString(" border: 1px solid %1; }").arg(Rgb(l.Fore))));
      }
      label->raise();
    }
    // The labels were raised one by one, so these come last to stay on top. The order counts too:
    // the logo goes up before its frame, and the tags end above the bars' outlines. The photo is
    // not raised, so labels can lie over it.
    for (QWidget* front : std::initializer_list<QWidget*>{c.Header, c.Footer, c.PhotoShape, c.Logo, c.LogoShape,
                                                           c.PositionTag, c.AbTag}) {
      front->raise();
    }
    c.Card->show();
  }
}

// Only left presses on the court or on a name are handled, and returning true ends the event
// there. Other events take their normal course.
bool BbPlayerCardsALL::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == court_) {
      hide();
      return true;
    }
    for (int k = 0; k < kPlayerCardCount; ++k) {
      if (watched == cards_[static_cast<std::size_t>(k)].Name) {
        NameClicked(k);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Takes side and slot from the shared state at the card's index. The cursor is moved to them in
// any case, but the player window opens only when both are above 0.
void BbPlayerCardsALL::NameClicked(int card) {
  PlayerCardsState& state = PlayerCardsAll();
  store::Cursors& cursor = store::Cursor();
  const int side = state.CardSides[static_cast<std::size_t>(card)];
  const int slot = state.CardSlots[static_cast<std::size_t>(card)];
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  state.SkipCardRedraw = true;
  if (side > 0 && slot > 0) {
    PlayerWindowRequest& request = Substitutions().PlayerWindow;
    // The request is emptied before and after use, so no setting from another caller reaches this
    // opening and this slot does not reach the next one.
    request = PlayerWindowRequest{};
    request.SelectedPlayerSlot = slot;
    cursor.CurrentTeam = store::Sides().SideTeam[side];
    // Copied after the cursor was set to the clicked player. Whatever the player window does to
    // the cursor is undone on return, and it points at that player again.
    const store::Cursors kept = cursor;
    teams::ShowBBPLAYER();
    cursor = kept;
    request = PlayerWindowRequest{};
  }
  // Back from the player window the cards stand as they were.
  state.SkipCardRedraw = false;
}

// Runs the one shared window, so mode, side and first row carry over from the last opening unless
// something reset them.
void OpenBbPlayerCardsALL() { platform::RunModal(&BbPlayerCardsALL::Instance()); }

}  // namespace zephra::gamescreen
