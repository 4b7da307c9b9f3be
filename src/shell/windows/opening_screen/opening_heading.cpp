// The opening screen's heading and foot: the league name's frame and the
// badges round it, the frames of the two halves, the maker's logo in its
// frame between the league logos, the edition label and the playoff
// bracket's button.
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/twips.h"
#include "platform/qt/qt_text.h"
#include "shell/windows/opening_screen/opening_screen.h"
#include "shell/windows/menus/play_menu.h"

namespace zephra::shell {

namespace {

using platform::kTwipsPerPixel;
// The maker's logo is this many times as wide as it is high.
constexpr double kLogoAspect = 400.0 / 103.0;

int Px(double twips) { return static_cast<int>(twips / kTwipsPerPixel + 0.5); }

// `outer` made `wide` and `high` times the size of `inner` and centred on it.
QRect Around(const QRect& inner, double wide, double high) {
  const int w = static_cast<int>(inner.width() * wide + 0.5);
  const int h = static_cast<int>(inner.height() * high + 0.5);
  return {inner.center().x() - w / 2, inner.center().y() - h / 2, w, h};
}

// " League Folder: " and the folder, within `room` pixels: the caption stays
// whole and the folder loses its start.
QString ElidedFolderText(const QString& text, const QFontMetrics& metrics, int room) {
  const int colon = text.indexOf(':');
  if (colon < 0) return metrics.elidedText(text, Qt::ElideLeft, room);
  const QString caption = text.left(colon + 2);
  return caption + metrics.elidedText(text.mid(colon + 2), Qt::ElideLeft, room - metrics.horizontalAdvance(caption));
}

}  // namespace

QLabel* OpeningScreen::NewBadge(const QString& name, const char* text) {
  QLabel* badge = NewLabel(this, name);
  badge->setText(text);
  badge->setStyleSheet("QLabel { background: rgb(245, 246, 219); border: 1px solid black; font-weight: bold; }");
  badge->adjustSize();
  return badge;
}

void OpeningScreen::BuildHeading() {
  currentLabelShape_ = NewFrame(this, "CurrentLabelShape");
  for (int i = 0; i < 2; ++i) legacyLabels_[i] = NewBadge(QString("LegacyLeagueLabel(%1)").arg(i), " Legacy League ");
  userCreatedLabel_ = NewBadge("UserCreatedLeagueLabel", " User Created League ");
  hideRealStatsLabel_ = NewBadge("HideRealStatsLabel", "League Rules Set To Hide Real Stats");
  alternateRealityLabel_ = NewBadge("AlternateRealityModeLabel", " Alternate Reality Mode ");
  projectionLabel_ = NewBadge("ProjectionLabel", "Projection Season");
  oqsImage_ = NewLabel(this, "OQSImage");
  oqsImage_->setText("Orvel Quastin Sports");
  oqsImage_->setAlignment(Qt::AlignCenter);
  for (int i = 0; i < 2; ++i) leagueLogos_[i] = NewLabel(this, QString("LeagueLogoImage(%1)").arg(i));
  for (int i = 0; i < 4; ++i) shapes_[i] = NewFrame(this, QString("MainMenuShape(%1)").arg(i + 1));
  playoffBracket_ = new QPushButton("Playoff Bracket", this);
  playoffBracket_->setObjectName("PlayoffBracketCommand");
  playoffBracket_->hide();
  connect(playoffBracket_, &QPushButton::clicked, this, [] { PlayoffGameClick(); });
}

void OpeningScreen::LayOutHeading() {
  const QRect name = currentLabel_->geometry();
  legacyLabels_[0]->move(name.right() + 1, name.center().y() - legacyLabels_[0]->height() / 2);
  legacyLabels_[1]->move(name.left() - legacyLabels_[1]->width(), legacyLabels_[0]->y());
  playoffBracket_->adjustSize();
  const QRect news = newsPicture_->geometry();
  playoffBracket_->move(news.center().x() - playoffBracket_->width() / 2, name.top());
  shapes_[2]->setGeometry(news);
  shapes_[3]->setGeometry(leaderPicture_->geometry());

  // The maker's logo below the halves, as high as the space there allows.
  const int logoTop = playerDirLabel_->y();
  const int logoHeight = std::max(12, std::min(2 * name.height(), (height() - logoTop) * 4 / 5));
  const int logoWidth = static_cast<int>(logoHeight * kLogoAspect);
  oqsImage_->setGeometry((width() - logoWidth) / 2, logoTop + logoHeight / 20, logoWidth, logoHeight);
  oqsImage_->setStyleSheet(QString("QLabel { background: white; color: rgb(0, 0, 128); font-weight: bold; "
                                   "font-style: italic; font-size: %1px; }")
                               .arg(std::max(6, logoHeight * 3 / 10)));
  const QRect frame = Around(oqsImage_->geometry(), 1.05, 1.1);
  shapes_[0]->setGeometry(frame);
  const int logoSize = frame.height();
  leagueLogos_[0]->setGeometry(frame.right() + 1 + Px(80), frame.top(), logoSize, logoSize);
  leagueLogos_[1]->setGeometry(frame.left() - Px(80) - logoSize, frame.top(), logoSize, logoSize);
  // The league folder's text stops short of the league logo left of the
  // maker's: a long folder loses its start, so its own name stays in view,
  // and shows whole as its tip.
  const int room = std::max(0, leagueLogos_[1]->x() - Px(80) - playerDirLabel_->x());
  playerDirLabel_->setText(ElidedFolderText(playerDirText_, playerDirLabel_->fontMetrics(), room));
  playerDirLabel_->adjustSize();
  // Beside the league logos rather than under them.
  userCreatedLabel_->move(leagueLogos_[0]->geometry().right() + 1 + Px(100),
                          frame.bottom() + 1 - userCreatedLabel_->height());
  hideRealStatsLabel_->move(leagueLogos_[1]->x() - Px(100) - hideRealStatsLabel_->width(),
                            frame.bottom() + 1 - hideRealStatsLabel_->height());
  const QRect leaders = leaderPicture_->geometry();
  projectionLabel_->move(leaders.right() + 1 - projectionLabel_->width(), logoTop);
  alternateRealityLabel_->move(projectionLabel_->x() - Px(100) - alternateRealityLabel_->width(), logoTop);

  copyrightLabel_->move(news.left(), height() - copyrightLabel_->height() * 6 / 5);
  shapes_[1]->setGeometry(Around(copyrightLabel_->geometry(), 1.05, 1.15));
  for (QWidget* shape : {static_cast<QWidget*>(currentLabelShape_), static_cast<QWidget*>(shapes_[0]),
                         static_cast<QWidget*>(shapes_[1]), static_cast<QWidget*>(shapes_[2]),
                         static_cast<QWidget*>(shapes_[3])}) {
    shape->raise();
  }
}

void OpeningScreen::ShowHeading(const OpeningPaint& paint) {
  userCreatedLabel_->setVisible(paint.UserCreatedBadge);
  alternateRealityLabel_->setVisible(paint.AlternateRealityBadge);
  projectionLabel_->setVisible(paint.ProjectionBadge);
  oqsImage_->show();
  currentLabelShape_->show();
  for (QFrame* shape : shapes_) shape->show();
  // A league logo that does not load hides both.
  const QPixmap logo = paint.LeagueLogo ? QPixmap(QString::fromStdString(paint.LeagueLogo->string())) : QPixmap();
  for (QLabel* image : leagueLogos_) {
    image->setPixmap(logo);
    image->setScaledContents(true);
    image->setVisible(!logo.isNull());
  }
}

}  // namespace zephra::shell
