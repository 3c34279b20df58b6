/*
 * Upper-cases typed printable keys by Turkish rules: a key press whose upper-cased text differs is
 * resent to the same object with that text, and the original is swallowed.
 */
#include "gui/turkish_upper_key_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "base/turkish_text.h"

namespace orvanta::gui {

bool TurkishUpperKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  if (text.isEmpty() || !text.at(0).isPrint()) return false;
  const QString upper = QString::fromStdString(TurkishUpper(text.toStdString()));
  // The resent event's text is already upper case, so it passes through here instead of being
  // replaced again.
  if (upper == text) return false;
  QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), upper, key->isAutoRepeat(),
                     key->count());
  QCoreApplication::sendEvent(watched, &replaced);
  return true;
}

}  // namespace orvanta::gui
