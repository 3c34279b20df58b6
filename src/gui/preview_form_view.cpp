/*
 * Builds the print preview window: a column of print-setting controls above the entity grid on the
 * left, and a scrollable page image on the right. Every control change goes through RunCommand to
 * a TPreviewForm handler. Refresh pushes the model's PreviewControls back into the controls with
 * their signals blocked, so showing a value never calls the model again. Refresh ends with
 * RedrawPage, which builds a key from the current print request and lays the page out only when
 * that key differs from the one last drawn.
 */
#include "gui/preview_form_view.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gui/button_row.h"
#include "gui/field_text.h"
#include "gui/model_grid_widget.h"
#include "gui/print_page_widget.h"
#include "gui/qt_page_canvas.h"
#include "gui/radio_choice.h"

namespace orvanta::gui {
namespace {

// "Yazı Fontu": a label that answers a double click.
class DoubleClickLabel : public QLabel {
 public:
  DoubleClickLabel(const QString& text, QWidget* parent, std::function<void()> double_clicked)
      : QLabel(text, parent), double_clicked_(std::move(double_clicked)) {}

 protected:
  // Any double click on the label, wherever it lands, runs the callback.
  void mouseDoubleClickEvent(QMouseEvent*) override { double_clicked_(); }

 private:
  std::function<void()> double_clicked_;
};

// Blocking signals stops toggled from firing while the model's value is shown, so Refresh does not
// send that value back as a click.
void ShowChecked(QCheckBox* box, bool on) {
  QSignalBlocker block(box);
  box->setChecked(on);
}

// Without the blocker each Refresh would call the scale handler with the very value it just read
// from the model.
void ShowValue(QSpinBox* spin, int value) {
  QSignalBlocker block(spin);
  spin->setValue(value);
}

}  // namespace

PreviewFormView::PreviewFormView(TPreviewForm& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model) {
  SetClientSize(1100, 760);
  grid_ = new ModelGridWidget(this);
  grid_->setObjectName("Grid1");
  grid_->SetModel(&model_.entities());
  grid_->setFixedWidth(175);
  // A click in the list lays the page out again.
  auto select = model_.entities().on_select;
  // The wrapper captures the grid's earlier on_select by value and runs it through RunCommand, so
  // a selection is handled like any other command.
  model_.entities().on_select = [this, select] { RunCommand(select); };
  page_ = new PrintPageWidget(this);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("PageScroll");
  scroll->setWidget(page_);
  // The dark role colours the scroll area around the page when the window is larger than the page
  // image.
  scroll->setBackgroundRole(QPalette::Dark);

  auto* left = new QVBoxLayout;
  left->addLayout(BuildControls());
  // Stretch factor 1 gives the grid the height left over below the controls; the scroll area
  // likewise takes the leftover width.
  left->addWidget(grid_, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addWidget(scroll, 1);
}

// Makes a line edit whose user edits reach the model through edited; a max_length of 0 or less
// leaves Qt's default length limit in place.
QLineEdit* PreviewFormView::Field(const char* name, int max_length,
                                  std::function<void(TPreviewForm&, std::string_view)> edited) {
  auto* field = new QLineEdit(this);
  field->setObjectName(name);
  if (max_length > 0) field->setMaxLength(max_length);
  connect(field, &QLineEdit::textEdited, this, [this, edited](const QString& text) {
    // The typed text is copied into a std::string owned by the command, so the string_view passed
    // to edited points into that copy.
    RunCommand([this, edited, typed = text.toStdString()] { edited(model_, typed); });
  });
  return field;
}

// The spin box is limited to kMinScale through kMaxScale and shown with a percent suffix; each
// value change calls the given model member through RunCommand.
QSpinBox* PreviewFormView::Scale(const char* name, void (TPreviewForm::*changed)(int)) {
  auto* spin = new QSpinBox(this);
  spin->setObjectName(name);
  spin->setRange(kMinScale, kMaxScale);
  spin->setSuffix(" %");
  connect(spin, &QSpinBox::valueChanged, this,
          [this, changed](int value) { RunCommand([this, changed, value] {
            (model_.*changed)(value);
          }); });
  return spin;
}

QLayout* PreviewFormView::BuildControls() {
  // Index 0 is portrait (Dikey) and index 1 landscape (Yatay), the numbering the model receives
  // from OrientationClick.
  orientation_ = new RadioChoice("Kağıt", "RadioGroup1", {"Dikey", "Yatay"}, this, [this](int i) {
    RunCommand([this, i] { model_.OrientationClick(i); });
  });
  horizontal_ = Scale("SpinEdit1", &TPreviewForm::HorizontalScaleChange);
  vertical_ = Scale("SpinEdit2", &TPreviewForm::VerticalScaleChange);
  font_name_ = new QLineEdit(this);
  font_name_->setObjectName("FontEdit");
  // The font name cannot be typed; it changes only when the model's controls change, for example
  // after the font dialog.
  font_name_->setReadOnly(true);
  font_size_ = Field("SizeEdit", kFontSizeCapacity, &TPreviewForm::FontSizeChange);
  font_size_->setFixedWidth(40);
  // The margin fields pass 0 as the length, so they have no length limit of their own.
  left_ = Field("Edit1", 0, &TPreviewForm::LeftMarginChange);
  top_ = Field("Edit2", 0, &TPreviewForm::TopMarginChange);
  double_print_ = new QCheckBox("Çift Yazdır", this);
  double_print_->setObjectName("CheckBox1");
  connect(double_print_, &QCheckBox::toggled, this,
          [this](bool on) { RunCommand([this, on] { model_.DoublePrintClick(on); }); });
  print_rooms_ = new QCheckBox("Derslikleri Yazdır", this);
  print_rooms_->setObjectName("CheckBox2");
  connect(print_rooms_, &QCheckBox::toggled, this,
          [this](bool on) { RunCommand([this, on] { model_.PrintRoomsClick(on); }); });
  // The two date fields accept at most 12 characters; the document number field accepts at most
  // 30.
  document_date_ = Field("Edit3", 12, &TPreviewForm::DocumentDateChange);
  application_date_ = Field("Edit4", 12, &TPreviewForm::ApplicationDateChange);
  document_number_ = Field("Edit5", 30, &TPreviewForm::DocumentNumberChange);

  auto* font_label = new DoubleClickLabel("Yazı Fontu", this, [this] {
    RunCommand([this] { model_.StaticText3DblClick(); });
  });
  font_label->setObjectName("StaticText3");
  font_label->setToolTip("Çift tıklama: varsayılan baskı ayarları");
  auto* font_row = new QHBoxLayout;
  font_row->addWidget(font_name_, 1);
  font_row->addWidget(font_size_);
  // The "..." button opens the font dialog directly through ChooseFont rather than through a model
  // handler.
  font_row->addWidget(CommandButton("...", "FontBtn", [this] { ChooseFont(); }));

  auto* form = new QFormLayout;
  form->addRow(orientation_);
  form->addRow("Yatay", horizontal_);
  form->addRow("Dikey", vertical_);
  form->addRow(font_label, font_row);
  form->addRow("Sol Boşluk", left_);
  form->addRow("Üst Boşluk", top_);
  form->addRow(double_print_);
  form->addRow(print_rooms_);
  form->addRow("Belge Tarihi", document_date_);
  form->addRow("Uygulama Tarihi", application_date_);
  form->addRow("Sayı", document_number_);
  auto* buttons = new QGridLayout;
  buttons->addWidget(CommandButton("Uygula", "ApplyBtn", [this] { model_.ApplyBtnClick(); }), 0, 0);
  buttons->addWidget(CommandButton("Yazdır", "PrintBtn", [this] { model_.PrintBtnClick(); }), 0, 1);
  buttons->addWidget(CommandButton("PDF", "btnPDF", [this] { model_.btnPDFClick(); }), 1, 0);
  buttons->addWidget(CommandButton("Kapat", "CloseBtn", [this] { model_.CloseBtnClick(); }), 1, 1);
  auto* column = new QVBoxLayout;
  column->addLayout(form);
  column->addLayout(buttons);
  return column;
}

// Opens the font dialog on the model's current font. atoi yields 0 for a non-numeric size, and
// PrintFont turns that into 8 points. Cancelling leaves the model unchanged; otherwise the chosen
// family and point size go to FontChosen.
void PreviewFormView::ChooseFont() {
  const PreviewControls& c = model_.controls();
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(
      &ok, PrintFont(QString::fromStdString(c.font_name), std::atoi(c.font_size.c_str()), false),
      this, "Yazı Fontu");
  if (!ok) return;
  model_.FontChosen(chosen.family().toStdString(), chosen.pointSize());
}

void PreviewFormView::Activate() { model_.FormActivate(); }

void PreviewFormView::Refresh() {
  const PreviewControls& c = model_.controls();
  orientation_->SetIndex(c.orientation);
  ShowValue(horizontal_, c.horizontal_scale);
  ShowValue(vertical_, c.vertical_scale);
  ShowFieldText(font_name_, c.font_name);
  ShowFieldText(font_size_, c.font_size);
  ShowFieldText(left_, c.left_margin);
  ShowFieldText(top_, c.top_margin);
  ShowChecked(double_print_, c.double_print);
  // Whether double printing can be changed is decided by the model, separately from its checked
  // state.
  double_print_->setEnabled(model_.DoublePrintEnabled());
  ShowChecked(print_rooms_, model_.print_rooms());
  print_rooms_->setVisible(model_.PrintRoomsVisible());
  ShowFieldText(document_date_, model_.document_date());
  ShowFieldText(application_date_, model_.application_date());
  ShowFieldText(document_number_, c.document_number);
  // The grid is hidden when the model has no entity list to offer, but it is still refreshed.
  grid_->setVisible(model_.EntityListVisible());
  grid_->Refresh();
  // This runs on every Refresh; RedrawPage itself decides whether the page image has to be
  // rebuilt.
  RedrawPage();
}

// The key holds the print type, entity, room printing, settings and the three document texts. A
// change outside these, such as the grid's visibility, leaves the key equal and the image
// untouched.
void PreviewFormView::RedrawPage() {
  const PrintRequest request = model_.Request();
  PageKey key{request.print_type, request.entity_no,        request.print_rooms,
              request.settings,   request.texts.document_date, request.texts.application_date,
              request.texts.document_number};
  // drawn_ forces the first call to draw, since the value-initialised shown_ could equal the first
  // request's key.
  if (drawn_ && key == shown_) return;
  drawn_ = true;
  shown_ = std::move(key);
  // A non-empty MissingLayoutText is shown on the page instead of the laid-out document.
  page_->ShowDocument(request, model_.MissingLayoutText());
}

}  // namespace orvanta::gui
