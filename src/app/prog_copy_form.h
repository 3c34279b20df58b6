#pragma once

// The copy screen "PROGRAM KOPYALA": the data of another program set is copied into the open
// set (see CopyProgramSetIntoOpenSet). A kit list screen of every set but the open one.

#include <string>
#include <vector>

#include "app/list_screen.h"

namespace orvanta {

class TProgCopyForm : public ListScreen {
 public:
  static constexpr const char* kFormName = "TProgCopyForm";
  static constexpr const char* kCaption = "PROGRAM KOPYALA";

  explicit TProgCopyForm(AppContext& app);

  // Lists every set but the open one and selects row 1.
  void FormActivate() override;

  int SourceNo() const { return SelectedNo(); }  // 0 when nothing is selected

  // "<source name> deki bilgiler" and "<open set name> ye kopyalanacak"; empty while nothing is
  // selected.
  std::string SourceLabel() const;
  std::string DestinationLabel() const;
  std::vector<std::string> FooterLines() const override {
    return {SourceLabel(), DestinationLabel()};
  }

  bool OkBtnEnabled() const { return SourceNo() != 0; }
  // Copies the selected set into the open set and closes with OK. Throws IoError or
  // DamagedFileError (the screen then stays open).
  void OkBtnClick();
  void CancelBtnClick();

 protected:
  void FillView(std::vector<int>& view) const override;
  std::string CellText(int no, int column) const override;
  void DeleteRecord(int /*no*/) override {}
};

}  // namespace orvanta
