#include "gui/input_fields.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include "gui/turkish_upper_key_filter.h"

namespace orvanta::gui {

void MakeTurkishUpperField(QLineEdit* field) {
  field->installEventFilter(new TurkishUpperKeyFilter(field));
}

namespace {

// An answer key (E or H, either case) replaces the answer, so the user never has to delete it.
class AnswerReplacingFilter : public QObject {
 public:
  explicit AnswerReplacingFilter(QLineEdit* field) : QObject(field), field_(field) {}

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || field_->isReadOnly()) return false;
    const QString upper = static_cast<QKeyEvent*>(event)->text().toUpper();
    if (upper == "E" || upper == "H") field_->clear();
    return false;
  }

 private:
  QLineEdit* field_;
};

}  // namespace

void MakeYesNoField(QLineEdit* field) {
  MakeTurkishUpperField(field);
  field->installEventFilter(new AnswerReplacingFilter(field));
  field->setMaxLength(1);
  field->setValidator(new QRegularExpressionValidator(QRegularExpression("[EH]?"), field));
}

void MakeDigitField(QLineEdit* field) {
  field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
}

}  // namespace orvanta::gui
