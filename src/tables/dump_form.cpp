/*
 * Clears the timetable according to the choices made in the dialog, which are reset on each
 * activation, and saves through the app's SaveAll.
 */
#include "tables/dump_form.h"

namespace orvanta {

void TDumpForm::FormActivate() {
  PresetResult(ScreenResult::kCancel);
  choices_ = {};
}

void TDumpForm::OkBtnClick() {
  LogClick("Tamam", "OkBtn");
  // The guard's destructor closes with OK even when ClearTimetable throws, so the dialog closes
  // once a clear has been tried.
  struct CloseAnyway {
    TDumpForm& form;
    ~CloseAnyway() { form.Close(ScreenResult::kOk); }
  } close{*this};
  ClearTimetable(app_.data, choices_, [this] { app_.SaveAll(); });
}

void TDumpForm::CancelBtnClick() {
  LogClick("İptal", "CancelBtn");
  Close(ScreenResult::kCancel);
}

void TDumpForm::HelpBtnClick() {
  LogClick("Yardım", "HelpBtn");
  app_.ui.OpenHelp("yeni_tablo.html");
}

}  // namespace orvanta
