/*
 * Builds the timetable export window on top of WorkbookExportView: document date and number
 * fields, four check boxes for the parts to export, two radio buttons for the day direction in the
 * lists, four digit-only layout fields, and the shared export buttons. User input goes through
 * RunCommand into the model's SetText, SetChecked and SetDaysRadio. Refresh reads every field, box
 * and radio back from the model and shows the export counter.
 */
#include "gui/prog_exc_form_view.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <functional>

#include "gui/field_text.h"

namespace orvanta::gui {

namespace {

using ExportField = TProgExcForm::Field;
using ExportPart = TProgExcForm::Part;

// Ties each check box's caption and object name to the model part it switches.
struct PartBox {
  ExportPart part;
  const char* caption;
  const char* name;
};
// The order of these entries is the order of parts_, and both the constructor and Refresh index
// the two arrays together.
constexpr PartBox kPartBoxes[] = {
    {ExportPart::kLists, "Çarşaf Listeler", "CheckBox1"},
    {ExportPart::kTeachers, "Öğretmen Programları", "CheckBox2"},
    {ExportPart::kClasses, "Sınıf Programları", "CheckBox3"},
    {ExportPart::kRooms, "Derslik Programları", "CheckBox4"},
};

}  // namespace

ProgExcFormView::ProgExcFormView(TProgExcForm& model, AppContext& app, QWidget* parent)
    : WorkbookExportView(model, app, parent), model_(model) {
  SetClientSize(420, 420);
  auto* document = new QFormLayout;
  document->addRow("Belge Tarihi", MakeField(ExportField::kDocumentDate, "Edit1", false));
  document->addRow("Sayı", MakeField(ExportField::kDocumentNumber, "Edit2", false));

  auto* parts_box = new QGroupBox(this);
  auto* parts = new QVBoxLayout(parts_box);
  // The loop is bounded by parts_.size() (4) but reads kPartBoxes, so both must hold the same
  // count.
  for (size_t i = 0; i < parts_.size(); ++i) {
    const PartBox& box = kPartBoxes[i];
    parts_[i] = new QCheckBox(box.caption, parts_box);
    parts_[i]->setObjectName(box.name);
    // Unlike toggled, clicked is not emitted by setChecked, so Refresh can set the boxes without
    // sending the values back to the model.
    connect(parts_[i], &QCheckBox::clicked, this, [this, box](bool checked) {
      RunCommand([this, box, checked] { model_.SetChecked(box.part, checked); });
    });
    parts->addWidget(parts_[i]);
  }

  auto* days_box = new QGroupBox("Çarşaf Listede", this);
  days_box->setObjectName("RadioGroup2");
  auto* days = new QVBoxLayout(days_box);
  const char* captions[2] = {"Günler Yatay", "Günler Düşey"};
  // Index 0 is Günler Yatay and index 1 Günler Düşey; SetDaysRadio receives this index.
  for (int i = 0; i < 2; ++i) {
    days_[i] = new QRadioButton(captions[i], days_box);
    connect(days_[i], &QRadioButton::clicked, this,
            [this, i] { RunCommand([this, i] { model_.SetDaysRadio(i); }); });
    days->addWidget(days_[i]);
  }

  auto* layout_settings = new QFormLayout;
  layout_settings->addRow("Satır Yüksekliği", MakeField(ExportField::kRowHeight, "Edit3", true));
  layout_settings->addRow("Sınıf Sayısı", MakeField(ExportField::kPerBlock, "Edit4", true));
  layout_settings->addRow("Font Büyüklüğü", MakeField(ExportField::kFontSize, "Edit5", true));
  layout_settings->addRow("Sütun Genişliği", MakeField(ExportField::kColumnWidth, "Edit6", true));

  auto* choices = new QHBoxLayout;
  choices->addWidget(parts_box);
  choices->addWidget(days_box);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(document);
  layout->addLayout(choices);
  layout->addLayout(layout_settings);
  layout->addStretch();
  // bind_front binds each button's action to this model's member function.
  layout->addLayout(ExportButtons("Ders Programı",
                                  std::bind_front(&TProgExcForm::PrintBtnClick, &model_),
                                  std::bind_front(&TProgExcForm::CloseBtnClick, &model_)));
}

// Stores the edit in fields_ at the enum's numeric value, so each Field value must be below 6 and
// is made exactly once.
QLineEdit* ProgExcFormView::MakeField(TProgExcForm::Field field, const char* name,
                                      bool digits_only) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  if (digits_only) {
    // Accepts up to four characters, each a digit or a space: "12 " is accepted, while "12345" and
    // "1a" are rejected.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 ]{0,4}"), edit));
  }
  connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
    // The QString is captured by value and converted inside the command.
    RunCommand([this, field, text] { model_.SetText(field, text.toStdString()); });
  });
  fields_[static_cast<size_t>(field)] = edit;
  return edit;
}

void ProgExcFormView::Refresh() {
  for (size_t i = 0; i < fields_.size(); ++i) {
    // Each slot's index is cast back to the Field it was stored under in MakeField.
    ShowFieldText(fields_[i], model_.text(static_cast<ExportField>(i)));
  }
  for (size_t i = 0; i < parts_.size(); ++i) {
    parts_[i]->setChecked(model_.checked(kPartBoxes[i].part));
  }
  // days_radio must be 0 or 1, since it indexes the two-element days_ array directly.
  days_[static_cast<size_t>(model_.days_radio())]->setChecked(true);
  ShowCounter(model_.counter(), true);
}

}  // namespace orvanta::gui
