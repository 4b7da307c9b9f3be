#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>

// The day view's tiles are narrow: their texts are shown whole where they
// fit and shortened where they do not, keeping the part a reader looks
// for, and the whole text is the tool tip.
namespace zephra::season {

// A team's name and score: a caption too long for the button is shown in a
// smaller size of its font, and still too long loses letters of its name,
// never the score that ends it.
class FittedTextButton : public QPushButton {
  Q_OBJECT

 public:
  explicit FittedTextButton(QWidget* parent);

  void SetCaption(const QString& caption);
  const QString& Caption() const { return caption_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fit();
  QString caption_;
  QFont fullFont_;  // the size the caption has when it fits
};

// A tile's result or starters lines, one per line of the caption: the font
// shrinks, down to a floor, until the widest line fits; a line still too
// wide is cut at its end.
class FittedLinesLabel : public QLabel {
  Q_OBJECT

 public:
  explicit FittedLinesLabel(QWidget* parent);

  void SetCaption(const QString& caption);
  const QString& Caption() const { return caption_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fit();
  QString caption_;
  QFont fullFont_;  // the size the lines have when they fit
};

}  // namespace zephra::season
