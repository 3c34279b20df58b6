/*
 * Lists every program set except the open one as possible sources for the copy. The selected row
 * drives both footer labels and the OK button. OkBtnClick passes the selected set number to
 * CopyProgramSetIntoOpenSet, and only after that returns is the result changed from the preset
 * cancel to OK.
 */
#include "app/prog_copy_form.h"

#include "app/program_sets.h"

namespace orvanta {
namespace {

// Yields an empty name when no set has that number, so a stale selection gives an empty label
// instead of failing.
std::string SetName(const SchoolData& data, int no) {
  const ProgType* set = data.progs.Find(no);
  return set != nullptr ? set->Name.Text() : std::string();
}

}  // namespace

TProgCopyForm::TProgCopyForm(AppContext& app)
    : ListScreen(app, kFormName, kCaption, "programlar.html",
                 {370, 410, {{"No", 30}, {"Program Adı", 180}}, "", FieldSet()}) {
  commands_ = {
      {"Tamam", "OkBtn", CommandKey::kEnter, CommandPlace::kButtons,
       [this] { return OkBtnEnabled(); }, [this] { OkBtnClick(); }},
      {"İptal", "CancelBtn", CommandKey::kNone, CommandPlace::kButtons, {},
       [this] { CancelBtnClick(); }},
  };
}

void TProgCopyForm::FormActivate() {
  // The main screen runs Activate only on OK. Presetting cancel means closing the window any other
  // way leaves the main screen as it was.
  PresetResult(ScreenResult::kCancel);
  ListScreen::FormActivate();
}

void TProgCopyForm::FillView(std::vector<int>& view) const {
  for (const ProgType& set : app_.data.progs) {
    // The open set is left out, so the source can never be the destination.
    if (set.No != app_.data.open_set_no) view.push_back(set.No);
  }
}

std::string TProgCopyForm::CellText(int no, int /*column*/) const {
  return SetName(app_.data, no);
}

std::string TProgCopyForm::SourceLabel() const {
  return SourceNo() == 0 ? std::string() : SetName(app_.data, SourceNo()) + " deki bilgiler";
}

std::string TProgCopyForm::DestinationLabel() const {
  return SourceNo() == 0 ? std::string()
                         : SetName(app_.data, app_.data.open_set_no) + " ye kopyalanacak";
}

// The copy runs before Close, so if it throws, the result stays cancel.
void TProgCopyForm::OkBtnClick() {
  LogClick("Tamam", "OkBtn");
  if (!OkBtnEnabled()) return;
  CopyProgramSetIntoOpenSet(app_, SourceNo());
  Close(ScreenResult::kOk);
}

void TProgCopyForm::CancelBtnClick() {
  LogClick("İptal", "CancelBtn");
  Close(ScreenResult::kCancel);
}

}  // namespace orvanta
