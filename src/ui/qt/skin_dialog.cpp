/*
 * Paints a skin bitmap over the client widget, draws up to STATUS_SLOT_COUNT status texts in
 * rectangles worked out from the client's size, and swaps button bitmaps when the view asks for
 * another face. The window filters its own client's events: a paint runs paintSkin, and a resize
 * recomputes the status rectangles. The status font is made on the first paint if nothing set it
 * earlier, and the state line's font is fitted again on every paint. OnInitDialog loads each
 * button's first bitmaps and resets the recorded faces, so showButtons later compares the view
 * with what each button now wears.
 */
#include "ui/qt/skin_dialog.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "core/app/view/state_line_font.h"
#include "core/app/view/status_texts.h"
#include "core/app/view/window_looks.h"
#include "ui/qt/button_bitmaps.h"
#include "ui/qt/qt_geometry.h"
#include "ui/qt/ui_images.h"

namespace vantro {

namespace {

// A face not among the listed cases falls through to the AutoPlay look, so a reference is always
// returned.
const ButtonLook& lookOf(ButtonFace face) {
  switch (face) {
    case ButtonFace::AutoPlay:
      return AUTO_PLAY_LOOK;
    case ButtonFace::Stop:
      return STOP_LOOK;
    case ButtonFace::ShowHint:
      return SHOW_HINT_LOOK;
    case ButtonFace::PlayHint:
      return PLAY_HINT_LOOK;
    case ButtonFace::Collapse:
      return COLLAPSE_LOOK;
    case ButtonFace::Expand:
      return EXPAND_LOOK;
  }
  return AUTO_PLAY_LOOK;
}

QString captionOf(ButtonFace face) {
  return QString::fromUtf8(buttonCaption(face));
}

QColor toQColor(WindowColour colour) {
  return QColor(colour.red, colour.green, colour.blue);
}

}  // namespace

// The four buttons are children of the client widget, so Qt's parent tree owns and deletes them
// with the window.
CSkinDialog::CSkinDialog(int skinBitmapId, QWidget* parent)
    : QMainWindow(parent),
      client_(new QWidget(this)),
      autoPlayButton_(new CBitmapBtn(captionOf(ButtonFace::AutoPlay), client_)),
      playHintButton_(new CBitmapBtn(captionOf(ButtonFace::PlayHint), client_)),
      showHintButton_(new CBitmapBtn(captionOf(ButtonFace::ShowHint), client_)),
      collapseButton_(new CBitmapBtn(captionOf(ButtonFace::Collapse), client_)),
      skinBitmap_(uiImage(skinBitmapId)) {
  setCentralWidget(client_);
  // The skin covers the whole client area on every paint: nothing to erase first.
  client_->setAttribute(Qt::WA_OpaquePaintEvent);
  // The client's paint and resize events now reach eventFilter before the widget handles them.
  client_->installEventFilter(this);
  // The client keeps the skin's size; the user cannot resize it.
  client_->setFixedSize(SKIN_SIZE.width, SKIN_SIZE.height);
  // The rectangles are worked out at once, so statusRect and the partial repaint in setStatusText
  // have real bounds before any resize event arrives.
  layoutStatusSlots();
}

// The recorded faces are reset to match the bitmaps just loaded; without this, showButtons could
// skip loading a face it wrongly believes is shown.
void CSkinDialog::OnInitDialog() {
  expanded_ = true;
  autoPlayButton_->setBitmaps(AUTO_PLAY_LOOK.normal, AUTO_PLAY_LOOK.hover, AUTO_PLAY_LOOK.pressed,
                              AUTO_PLAY_LOOK.disabled);
  playHintButton_->setBitmaps(PLAY_HINT_LOOK.normal, PLAY_HINT_LOOK.hover, PLAY_HINT_LOOK.pressed,
                              PLAY_HINT_LOOK.disabled);
  showHintButton_->setBitmaps(SHOW_HINT_LOOK.normal, SHOW_HINT_LOOK.hover, SHOW_HINT_LOOK.pressed,
                              SHOW_HINT_LOOK.disabled);
  collapseButton_->setBitmaps(COLLAPSE_LOOK.normal, COLLAPSE_LOOK.hover, COLLAPSE_LOOK.pressed,
                              COLLAPSE_LOOK.disabled);
  autoPlayFace_ = ButtonFace::AutoPlay;
  showHintFace_ = ButtonFace::ShowHint;
  playHintFace_ = ButtonFace::PlayHint;
  collapseFace_ = ButtonFace::Collapse;
}

bool CSkinDialog::setStatusText(int slot, const QString& text, bool redraw) {
  if (slot < 0 || slot >= STATUS_SLOT_COUNT) return false;
  const auto index = static_cast<std::size_t>(slot);
  statusTexts_[index] = text;
  // Without `redraw` the new text only appears at the next paint of that area.
  if (redraw) client_->update(toQRect(statusRects_[index]));
  return true;
}

QString CSkinDialog::statusText(int slot) const {
  if (slot < 0 || slot >= STATUS_SLOT_COUNT) return {};
  return statusTexts_[static_cast<std::size_t>(slot)];
}

PixelBounds CSkinDialog::statusRect(int slot) const {
  if (slot < 0 || slot >= STATUS_SLOT_COUNT) return {};
  return statusRects_[static_cast<std::size_t>(slot)];
}

void CSkinDialog::showButtons(const WindowView& view) {
  showButton(*autoPlayButton_, autoPlayFace_, view.autoPlay);
  showButton(*showHintButton_, showHintFace_, view.showHint);
  showButton(*playHintButton_, playHintFace_, view.playHint);
  showButton(*collapseButton_, collapseFace_, view.collapse);
}

// `shownFace` is one of the recorded face members, updated here so a later call with the same face
// skips the reload and leaves the hover look alone.
void CSkinDialog::showButton(CBitmapBtn& button, ButtonFace& shownFace, const ButtonView& view) {
  if (view.face != shownFace) {
    const ButtonLook& look = lookOf(view.face);
    button.setBitmaps(look.normal, look.hover, look.pressed, look.disabled);
    button.setText(captionOf(view.face));
    shownFace = view.face;
    refreshLooks();
  }
  // The enabled state is set only on a change, which avoids a needless repaint of the button.
  if (button.isEnabled() != view.enabled) button.setEnabled(view.enabled);
}

void CSkinDialog::refreshLooks() {
  client_->update();
  for (CBitmapBtn* button : {autoPlayButton_, playHintButton_, showHintButton_, collapseButton_}) {
    button->update();
  }
}

// Pixel size rounds to nearest: 8 points gives (768 + 36) / 72 = 11, 10 points gives (960 + 36) /
// 72 = 13.
void CSkinDialog::createTextFont(const QString& face, int size, bool bold, bool italic) {
  QFont font;
  font.setFamilies({face, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  // A character height in pixels as at 96 dots per inch, rounded as the points convert.
  font.setPixelSize((size * 96 + 36) / 72);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setItalic(italic);
  statusFont_ = font;
  // The state line font is dropped so stateLineFont reports none until the next paint fits it to
  // the new status font.
  stateLineFont_.reset();
}

// Needs statusFont_ set. The slot width, the status font's pixel size and a callback that measures
// `text` at any pixel size go to stateLineTextPixels, and its answer becomes the returned font's
// pixel size.
QFont CSkinDialog::stateLineFontFor(const QString& text) const {
  const PixelBounds& slot = statusRects_[static_cast<std::size_t>(SLOT_STATE)];
  QFont font = *statusFont_;
  font.setPixelSize(
      stateLineTextPixels(slot.right - slot.left, statusFont_->pixelSize(), [&](int pixels) {
        QFont sized = *statusFont_;
        sized.setPixelSize(pixels);
        return QFontMetrics(sized).horizontalAdvance(text);
      }));
  return font;
}

// A client paint is consumed by returning true, so the widget's own painting never runs; a resize
// is relaid out and still passes on to the base class.
bool CSkinDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_) {
    if (event->type() == QEvent::Paint) {
      paintSkin();
      return true;
    }
    if (event->type() == QEvent::Resize) layoutStatusSlots();
  }
  return QMainWindow::eventFilter(watched, event);
}

// With no height yet, the earlier rectangles stay, all zero before the first layout.
void CSkinDialog::layoutStatusSlots() {
  const QSize size = client_->size();
  if (size.height() <= 0) return;
  statusRects_ = statusSlotRects(size.width(), size.height());
}

// Collapsed, the skin is read from collapseHeight_ down: with 100 and a client 200 high, skin rows
// 100 to 299 are shown at the top. Anything the image does not cover keeps the fill colour painted
// first.
void CSkinDialog::paintSkin() {
  QPainter painter(client_);
  const QRect area = client_->rect();
  if (skinBitmap_.isNull()) {
    painter.fillRect(area, toQColor(MISSING_SKIN_FILL));
  } else {
    painter.fillRect(area, toQColor(BEYOND_SKIN_FILL));
    const int sourceTop = expanded_ ? 0 : collapseHeight_;
    painter.drawImage(QPoint(0, 0), skinBitmap_, QRect(0, sourceTop, area.width(), area.height()));
  }
  // Made lazily here when nothing called createTextFont before the first paint.
  if (!statusFont_) {
    createTextFont(QString::fromLatin1(STATUS_FONT_FACE), STATUS_FONT_POINTS, false, false);
  }
  // Fitted on each paint, since setStatusText may have changed the state text.
  stateLineFont_ = stateLineFontFor(statusTexts_[static_cast<std::size_t>(SLOT_STATE)]);
  painter.setPen(toQColor(STATUS_TEXT_COLOUR));
  for (std::size_t slot = 0; slot < statusTexts_.size(); ++slot) {
    // One line from the top left, cut off at the rectangle's edges, no ellipsis.
    const QRect box = toQRect(statusRects_[slot]);
    QRect textBox = box;
    // The state slot uses the fitted font, and its text is moved down by stateLineTextDrop,
    // computed from the two pixel sizes.
    if (slot == static_cast<std::size_t>(SLOT_STATE)) {
      painter.setFont(*stateLineFont_);
      textBox.setTop(box.top() +
                     stateLineTextDrop(statusFont_->pixelSize(), stateLineFont_->pixelSize()));
    } else {
      painter.setFont(*statusFont_);
    }
    // The clip is replaced for each slot, so one slot's text never spills into another.
    painter.setClipRect(box);
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     statusTexts_[slot]);
  }
}

}  // namespace vantro
