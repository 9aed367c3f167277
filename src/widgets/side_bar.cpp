/*
 * Builds the left side bar: a framed column of fixed width with a raised header label over a
 * silver button area. A vertical layout gives the area all the remaining height. The buttons sit
 * outside any layout. AddButton places each one at a fixed geometry worked out from how many
 * buttons were added before it, so they stack in the order of the calls.
 */
#include "widgets/side_bar.h"

#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/artwork.h"

namespace pulsaris {

namespace {
constexpr int kBarWidth = 105;
constexpr int kHeaderHeight = 22;
constexpr int kButtonLeft = 20;
constexpr int kFirstButtonTop = 34;
constexpr int kButtonPitch = 62;
constexpr int kButtonSize = 60;
constexpr int kIconSize = 32;
}  // namespace

SideBar::SideBar(const QString& header, QWidget* parent)
    : QFrame(parent), buttonArea_(new QWidget(this)) {
  setObjectName(QStringLiteral("mxOutlookBar1"));
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setFixedWidth(kBarWidth);

  auto* caption = new QLabel(header, this);
  caption->setObjectName(QStringLiteral("Header1"));
  caption->setAlignment(Qt::AlignCenter);
  caption->setFixedHeight(kHeaderHeight);
  caption->setFrameStyle(QFrame::Panel | QFrame::Raised);
  caption->setAutoFillBackground(true);

  buttonArea_->setAutoFillBackground(true);
  QPalette silver = buttonArea_->palette();
  // The palette's Window colour is what autoFillBackground paints.
  silver.setColor(QPalette::Window, QColor(192, 192, 192));
  buttonArea_->setPalette(silver);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(0);
  layout->addWidget(caption);
  layout->addWidget(buttonArea_, 1);
}

QToolButton* SideBar::AddButton(const QString& objectName, const QString& caption,
                                const QString& hint, const QString& iconPath) {
  auto* button = new QToolButton(buttonArea_);
  button->setObjectName(objectName);
  button->setText(caption);
  button->setStatusTip(hint);
  button->setIcon(PictureIcon(iconPath));
  button->setIconSize(QSize(kIconSize, kIconSize));
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setAutoRaise(true);
  // NoFocus keeps the buttons out of the Tab order and stops them taking the focus from the open
  // window.
  button->setFocusPolicy(Qt::NoFocus);
  // Positions count from the top of the bar, header included.
  button->setGeometry(kButtonLeft, kFirstButtonTop - kHeaderHeight + kButtonPitch * buttonCount_,
                      kButtonSize, kButtonSize);
  // Example: the third button (count 2) lands at y = 34 − 22 + 62 × 2 = 136 inside the button
  // area, at x 20, 60 pixels square.
  ++buttonCount_;
  return button;
}

}  // namespace pulsaris
