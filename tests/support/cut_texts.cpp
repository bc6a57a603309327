#include "tests/support/cut_texts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVariant>

namespace zorvak::testing {

namespace {

std::string name_of(const QWidget& w, const QString& text) {
  std::string name = w.objectName().toStdString();
  const QVariant index = w.property("Index");
  if (index.isValid()) name += "(" + std::to_string(index.toInt()) + ")";
  return name + " \"" + text.toStdString() + "\"";
}

// What a control needs to show its whole text, by its font. A label breaks
// its lines where the text does (or, one that wraps its words, where it
// must); a push button, its caption within its frame; a check or round
// button, what it asks for; a field or list, only to be in view.
QSize needed(const QWidget& w, QString& text) {
  if (const auto* label = qobject_cast<const QLabel*>(&w)) {
    text = label->text();
    const int margins = 2 * label->margin();
    if (label->wordWrap()) return {0, label->heightForWidth(label->width())};
    const int flags = label->buddy() != nullptr ? Qt::TextShowMnemonic : 0;
    return label->fontMetrics().size(flags, text) + QSize(margins, margins);
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&w)) {
    // The caption within the button's frame and margin (its size hint also
    // holds the style's least button width, which a short caption does not
    // need).
    text = button->text();
    const QStyle& style = *button->style();
    const int frame = 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) +
                      style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return button->fontMetrics().size(Qt::TextShowMnemonic, text) + QSize(frame, frame);
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
    text = button->text();
    return button->sizeHint();  // the check mark or round button and the caption
  }
  // A field scrolls its own text; it needs only to be in view.
  if (const auto* field = qobject_cast<const QLineEdit*>(&w)) {
    text = field->text();
    return {0, 0};
  }
  if (const auto* list = qobject_cast<const QComboBox*>(&w)) {
    text = list->currentText();
    return {0, 0};
  }
  return {};
}

// Why the part of `w` the window shows is less than all of it, with no
// scroll bar to mark it: empty when it shows whole or the cut is marked.
std::string unmarked_cut(const QWidget& w, const QWidget& window) {
  QRect shown = w.rect();  // in the coordinates of the widget reached so far
  const QWidget* at = &w;
  while (at != &window && at->parentWidget() != nullptr) {
    const QWidget* parent = at->parentWidget();
    const QRect in_parent = shown.translated(at->pos());
    const QRect room = parent->rect();
    const QRect kept = in_parent.intersected(room);
    const bool side = in_parent.left() < room.left() || in_parent.right() > room.right();
    const bool foot = in_parent.top() < room.top() || in_parent.bottom() > room.bottom();
    if (side || foot) {
      // Beyond the view of a scroll area is marked by its scroll bar.
      const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
      const bool viewport = area != nullptr && area->viewport() == parent;
      if (side && !(viewport && area->horizontalScrollBar()->isVisible()))
        return "cut at the side by " + parent->objectName().toStdString() + ", no scroll bar";
      if (foot && !(viewport && area->verticalScrollBar()->isVisible()))
        return "cut at the foot by " + parent->objectName().toStdString() + ", no scroll bar";
    }
    if (kept.isEmpty()) return {};  // wholly beyond a scroll bar
    shown = kept;
    at = parent;
  }
  return {};
}

}  // namespace

std::vector<std::string> cut_texts(const QWidget& window) {
  std::vector<std::string> cut;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    QString text;
    const QSize need = needed(*w, text);
    if (text.isEmpty()) continue;
    const QSize room = qobject_cast<const QLabel*>(w) != nullptr ? w->contentsRect().size() : w->size();
    std::string why;
    if (room.width() < need.width()) {
      why = std::to_string(room.width()) + " pixels wide for " + std::to_string(need.width());
    } else if (room.height() < need.height()) {
      why = std::to_string(room.height()) + " pixels high for " + std::to_string(need.height());
    } else {
      why = unmarked_cut(*w, window);
    }
    if (!why.empty()) cut.push_back(name_of(*w, text) + ": " + why);
  }
  return cut;
}

std::vector<NamedSize> narrow_sizes(const QMdiSubWindow& window) {
  const int height = window.mdiArea()->viewport()->height();
  return {{"tiled_480", {480, height}}, {"tiled_320", {320, height}}, {"smallest", window.minimumSizeHint()}};
}

}  // namespace zorvak::testing
