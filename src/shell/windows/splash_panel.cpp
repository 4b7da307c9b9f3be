/*
 * Shows a start-up picture with a logo, a loading line and a row of player photos over part of the
 * parent window. Display drives it: it lays the children out, lets FillSplashSlots offer photos to
 * ShowPhoto, then sets which slots stay visible. All geometry comes from LayOut, which FitTo
 * repeats while the panel is not hidden. The panel starts hidden, and a click or a failed filling
 * hides it again.
 */
#include "shell/windows/splash_panel.h"

#include <QApplication>
#include <algorithm>
#include <QLabel>
#include <QPixmap>

#include "platform/qt/qt_text.h"
#include "store/setup/edition.h"

namespace zephra::shell {

namespace {

// Height divided by width: a logo 486 pixels wide becomes 141 high.
constexpr double kLogoAspect = 0.29043984005816065;

}  // namespace

SplashPanel::SplashPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("SplashPicture");
  setAutoFillBackground(true);
  setStyleSheet("QFrame#SplashPicture { background: rgb(206, 211, 205); }");
  splashImage_ = new QLabel(this);
  splashImage_->setObjectName("SplashImage");
  splashImage_->setStyleSheet(
      "QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f3f7a, stop:1 #3f8a4a); }");
  logoFrame_ = new QFrame(this);
  logoFrame_->setObjectName("MainMenuShape(0)");
  logoFrame_->setStyleSheet("QFrame { border: 2px solid white; }");
  logo_ = new QLabel("Zephra Baseball", this);
  logo_->setObjectName("SplashOQSImage");
  logo_->setAlignment(Qt::AlignCenter);
  logo_->setStyleSheet("QLabel { color: white; font-weight: bold; background: transparent; }");
  loading_ = new QLabel("Loading Zephra Baseball " + QString::number(store::EditionYear) + ".. ", this);
  loading_->setObjectName("SplashLoadingLabel");
  loading_->setStyleSheet("QLabel { color: white; background: transparent; }");
  for (int i = 0; i < kSplashSlots; ++i) {
    auto* slot = new QLabel(this);
    slot->setObjectName(QString("SplashPlayerImage(%1)").arg(i));
    // Stretches the photo to the slot's geometry, so a new layout resizes photos without loading
    // them again.
    slot->setScaledContents(true);
    slot->hide();
    slots_[static_cast<std::size_t>(i)] = slot;
  }
  hide();
}

// Derives all sizes from the height of `news`: 500 gives a panel 450 high and 600 wide, with a
// logo 486 by 141 at left 57, top 109.
void SplashPanel::LayOut(const QRect& news) {
  const int height = static_cast<int>(0.9 * news.height());
  const int width = static_cast<int>(height / 0.75);
  // Centres across the parent's width, but vertically on `news`. Without a parent the panel's own
  // width stands in, which puts it at left 0.
  const int parentWidth = parentWidget() != nullptr ? parentWidget()->width() : width;
  setGeometry(parentWidth / 2 - width / 2, news.top() + news.height() / 2 - height / 2, width, height);
  splashImage_->setGeometry(static_cast<int>(0.01 * width), static_cast<int>(0.01 * height),
                            static_cast<int>(0.98 * width), static_cast<int>(0.98 * height));
  const int logoWidth = static_cast<int>(0.81 * width);
  const int logoHeight = static_cast<int>(logoWidth * kLogoAspect);
  const int logoLeft = width / 2 - logoWidth / 2;
  const int logoTop = static_cast<int>(0.4 * height - 0.5 * logoHeight);
  logo_->setGeometry(logoLeft, logoTop, logoWidth, logoHeight);
  QFont font = logo_->font();
  // Half the logo's height or a tenth of its width, whichever is smaller, but at least 8: min(70,
  // 48) gives 48.
  font.setPixelSize(std::max(8, std::min(logoHeight / 2, logoWidth / 10)));
  logo_->setFont(font);
  logoFrame_->setGeometry(logoLeft - static_cast<int>(0.05 * logoWidth), logoTop - static_cast<int>(0.05 * logoHeight),
                          static_cast<int>(1.1 * logoWidth), static_cast<int>(1.1 * logoHeight));
  // Must precede the move, which uses the label's fitted width and height.
  loading_->adjustSize();
  loading_->move(logoLeft + logoWidth / 2 - loading_->width() / 2, logoTop + logoHeight + 3 * loading_->height());
  const double w = width / 13.0;
  for (int i = 0; i < kSplashSlots; ++i) {
    // Slot 5 sits in the middle, the others 1.15 slot widths apart. At width 600 a slot is 46
    // wide; slot 0 starts at 11, slot 5 at 276 and slot 10 at 542.
    const int left = static_cast<int>((i - 5) * 1.15 * w + width / 2.0 - w / 2);
    slots_[static_cast<std::size_t>(i)]->setGeometry(left, static_cast<int>(0.02 * height), static_cast<int>(w),
                                                     static_cast<int>(1.5 * w));
  }
}

// Returns false for a picture that does not load and leaves the slot as it was. photo.Slot must
// lie below kSplashSlots, as it indexes the array directly.
bool SplashPanel::ShowPhoto(const SplashPhoto& photo) {
  QPixmap picture;
  if (!picture.load(QString::fromStdString(photo.File.string()))) return false;
  QLabel* slot = slots_[static_cast<std::size_t>(photo.Slot)];
  slot->setPixmap(picture);
  slot->setToolTip(platform::ToQString(photo.Tooltip));
  slot->show();
  return true;
}

void SplashPanel::Display(const QRect& news) {
  // Override cursors stack, so each way out below restores exactly once.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  raise();
  LayOut(news);
  // Clears photos left by an earlier call before new ones are offered.
  for (QLabel* slot : slots_) slot->hide();
  std::array<bool, kSplashSlots> shown{};
  try {
    shown = FillSplashSlots([this](const SplashPhoto& photo) { return ShowPhoto(photo); });
  } catch (const std::exception&) {
    // Any failure while filling leaves the start-up without a splash.
    QApplication::restoreOverrideCursor();
    hide();
    return;
  }
  show();
  HideSlotsAfterGaps(shown);
  // ShowPhoto has already shown its slots; this sets each one again from the final flags.
  for (int i = 0; i < kSplashSlots; ++i) slots_[static_cast<std::size_t>(i)]->setVisible(shown[static_cast<std::size_t>(i)]);
  raise();
  QApplication::restoreOverrideCursor();
}

void SplashPanel::FitTo(const QRect& news) {
  // isHidden, unlike a test of isVisible, still lets the layout run when the parent itself is not
  // on screen yet.
  if (!isHidden()) LayOut(news);
}

void SplashPanel::mousePressEvent(QMouseEvent* event) {
  // The labels ignore mouse presses, so a click on a photo or the logo reaches this handler too.
  QFrame::mousePressEvent(event);
  hide();
}

}  // namespace zephra::shell
