/*
 * Drives the print preview. FormActivate takes the print type and entity from the print hand-over,
 * ensures that the option record has settings for that type, fills the entity list and loads the
 * controls. Control edits change only controls_ until "Uygula" stores and writes them. The two
 * dates go into the record at once and set a flag, so that closing writes them. Print and PDF
 * share one path: check the layout, choose entities through the range screen for hand programs,
 * then call the back end under a wait cursor and show any error it returns.
 */
#include "printing/preview_form.h"

#include "data/program_set_io.h"
#include "data/record_defaults.h"
#include "data/write_guard.h"
#include "printing/print_range.h"

namespace orvanta {
namespace {

// An unknown number gives an empty name rather than an error.
std::string EntityName(const SchoolData& data, EntityKind kind, int no) {
  switch (kind) {
    case EntityKind::kTeacher:
      if (const TeacherType* t = data.teachers.Find(no)) return t->Name.Text();
      break;
    case EntityKind::kClass:
      if (const ClssType* c = data.classes.Find(no)) return c->Clss.Text();
      break;
    case EntityKind::kRoom:
      if (const RoomType* r = data.rooms.Find(no)) return r->Room.Text();
      break;
  }
  return {};
}

// Turns the wait cursor off however the step ends.
class BusyCursor {
 public:
  // The destructor clears the busy state even when the step throws.
  explicit BusyCursor(UserInterface& ui) : ui_(ui) { ui_.SetBusy(true); }
  ~BusyCursor() { ui_.SetBusy(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  UserInterface& ui_;
};

}  // namespace

TPreviewForm::TPreviewForm(AppContext& app, PrintBackEnd& printer)
    : ModalScreen(app, kFormName, kCaption),
      printer_(printer),
      entities_({{"No", 25, screens::GridAlign::kRight}, {"Adı", 125}}) {
  entities_.on_select = [this] { Grid1Click(); };
}

void TPreviewForm::FormActivate() {
  print_type_ = app_.print.print_type;
  // Settings must exist before LoadPreviewControls reads them below.
  EnsurePrintSettings(app_.data.option, print_type_);
  entities_.SetRows(EntityRows());
  // The hand-over's entity is kept when it is listed, and the first row is used otherwise. The
  // shown entity is then written back into the hand-over, so the next activation starts from it.
  if (!entities_.SelectNo(app_.print.EntityNo(kind()))) entities_.SelectIndex(0);
  app_.print.EntityNo(kind()) = entities_.SelectedNo();
  controls_ = LoadPreviewControls(app_.data.option, print_type_);
  entities_.Changed();
}

std::vector<int> TPreviewForm::ListedEntities() const {
  // A list given in the hand-over replaces all entities of the kind.
  if (!app_.print.entity_nos.empty()) return app_.print.entity_nos;
  return EntitiesOf(app_.data, kind());
}

std::vector<ListRow> TPreviewForm::EntityRows() const {
  if (!EntityListVisible()) return {};
  std::vector<ListRow> rows;
  for (int no : ListedEntities()) {
    // "No" shows the 1-based position, while the row key is the entity number; entity 17 listed
    // third shows 3.
    const int position = static_cast<int>(rows.size()) + 1;
    rows.push_back({no, 0, {{{std::to_string(position)}}, {{EntityName(app_.data, kind(), no)}}}});
  }
  return rows;
}

PrintRequest TPreviewForm::Request() const {
  PrintRequest request =
      MakePrintRequest(app_.data, print_type_, entities_.SelectedNo(), Today(app_.clock));
  request.print_rooms = app_.print.print_rooms;
  return request;
}

std::string TPreviewForm::MissingLayoutText() const {
  return HasLayout(print_type_) ? std::string() : PrintTypeMissingMessage(print_type_);
}

void TPreviewForm::Grid1Click() {
  BusyCursor busy(app_.ui);
  // This must be stored before FormActivate, which reselects from the hand-over.
  app_.print.EntityNo(kind()) = entities_.SelectedNo();
  FormActivate();
}

void TPreviewForm::OrientationClick(int index) { controls_.orientation = index == 1 ? 1 : 0; }

void TPreviewForm::HorizontalScaleChange(int percent) {
  controls_.horizontal_scale = std::clamp(percent, kMinScale, kMaxScale);
}

void TPreviewForm::VerticalScaleChange(int percent) {
  controls_.vertical_scale = std::clamp(percent, kMinScale, kMaxScale);
}

void TPreviewForm::FontSizeChange(std::string_view typed) {
  controls_.font_size = FontSizeText(typed);
}

void TPreviewForm::DocumentDateChange(std::string_view typed) {
  app_.data.option.document_date.SetText(typed);
  dates_changed_ = true;
}

void TPreviewForm::ApplicationDateChange(std::string_view typed) {
  app_.data.option.application_date.SetText(typed);
  dates_changed_ = true;
}

void TPreviewForm::FontChosen(std::string_view name, int size) {
  controls_.font_name = name;
  controls_.font_size = std::to_string(size);
}

void TPreviewForm::WriteOption() {
  // The record write includes the dates, so no date change is pending after it.
  dates_changed_ = false;
  WriteOptionRecord(app_.data);
}

void TPreviewForm::ApplyBtnClick() {
  LogClick("Uygula", "ApplyBtn");
  // On error nothing was stored or written, and the controls keep the text as typed.
  if (const auto error = StorePreviewControls(controls_, app_.data.option, print_type_)) {
    app_.ui.ShowError(*error);
    return;
  }
  WriteOption();
  // The controls are reloaded from the record, so they show the stored values, for example a
  // trimmed margin.
  FormActivate();
}

void TPreviewForm::StaticText3DblClick() {
  LogClick("Yazı Fontu", "StaticText3");
  // The defaults are written at once, without "Uygula", and FormActivate shows them in the
  // controls.
  ApplyPrintDefaults(app_.data.option);
  WriteOption();
  FormActivate();
}

bool TPreviewForm::CheckLayout() {
  if (HasLayout(print_type_)) return true;
  app_.ui.ShowMessage(PrintTypeMissingMessage(print_type_));
  return false;
}

std::optional<std::vector<int>> TPreviewForm::EntitiesToPrint() {
  // For other print types, an empty list stands for the whole document.
  if (!IsHandProgram(print_type_)) return std::vector<int>();
  if (app_.ShowScreen(ScreenId::kPrintRange) != ScreenResult::kOk) return std::nullopt;
  // The range answer in the hand-over is applied to the listed entities relative to the current
  // selection; an empty result counts as cancelled.
  std::vector<int> nos = EntitiesInRange(ListedEntities(), entities_.selected(), app_.print.range);
  if (nos.empty()) return std::nullopt;
  return nos;
}

void TPreviewForm::PrintBtnClick() {
  LogClick("Yazdır", "PrintBtn");
  if (!CheckLayout()) return;
  const auto nos = EntitiesToPrint();
  if (!nos) return;
  std::string error;
  {
    BusyCursor busy(app_.ui);
    error = printer_.Print(Request(), *nos);
  }
  if (!error.empty()) app_.ui.ShowMessage(error);
}

void TPreviewForm::btnPDFClick() {
  LogClick("PDF", "btnPDF");
  if (!CheckLayout()) return;
  const auto nos = EntitiesToPrint();
  if (!nos) return;
  const std::string path = printer_.ChoosePdfFile(PdfFileName(print_type_));
  if (path.empty()) return;
  std::string error;
  {
    BusyCursor busy(app_.ui);
    error = printer_.WritePdf(path, Request(), *nos);
  }
  if (!error.empty()) app_.ui.ShowMessage(error);
}

void TPreviewForm::CloseBtnClick() {
  LogClick("Kapat", "CloseBtn");
  Close(ScreenResult::kOk);
}

void TPreviewForm::FormClose() {
  // The dates typed since the last write; a read-only set keeps them for this session only.
  if (dates_changed_) {
    // A refused write is swallowed so that closing goes on; the typed dates stay in memory only.
    try {
      WriteOption();
    } catch (const WriteRefusedError&) {
    }
  }
  ModalScreen::FormClose();
}

std::string TPreviewForm::PdfFileName(int print_type) {
  static constexpr const char* kNames[] = {"Öğretmen El Programı",
                                           "Öğretmen Çarşaf Listesi",
                                           "Sınıf El Programı",
                                           "Sınıf Çarşaf Listesi",
                                           "Derslik El Programı",
                                           "Derslik Çarşaf Listesi",
                                           "Belge",
                                           "Öğretmen Listesi",
                                           "Rehber Öğretmenler Listesi",
                                           "Öğretmenlerin Ders Dağılımları",
                                           "Sınıflarda Okutulan Dersler"};
  // Types 1..kLastPrintType index the table from 0, so type 3 gives "Sınıf El Programı.pdf"; any
  // other type gets "Belge.pdf".
  const bool known = print_type >= 1 && print_type <= kLastPrintType;
  return std::string(known ? kNames[print_type - 1] : "Belge") + ".pdf";
}

}  // namespace orvanta
