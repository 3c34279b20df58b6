#pragma once

// The changed program report "PROGRAMI DEĞİŞENLER" (TChangeForm): the teachers, classes and
// rooms whose week differs from today's snapshot, and for the selected one its current week
// ("YENİ PROGRAM") above its week in the snapshot ("ESKİ PROGRAM"), the differing slots marked
// maroon in both. It changes nothing in the open set.

#include <array>
#include <memory>

#include "app/grid_model.h"
#include "app/modal_screen.h"
#include "tables/program_changes.h"

namespace orvanta {

inline constexpr const char* kDamagedSnapshotReportMessage =
    "Bugün saklanan program bozuk olduğu için değişenler gösterilemiyor.";

class TChangeForm : public ModalScreen {
 public:
  static constexpr const char* kFormName = "TChangeForm";
  static constexpr const char* kCaption = "PROGRAMI DEĞİŞENLER";
  static constexpr int kHoursShown = 16;  // hours 17 and 18 are compared but not shown

  explicit TChangeForm(AppContext& app);
  ~TChangeForm() override;

  // Unpacks today's snapshot into the work folder, reads its lists, finds the changed entities
  // and selects the first changed teacher (mode teacher). Without a snapshot, or with a damaged
  // one, it says so and closes. Throws IoError when a file cannot be read or written.
  void FormActivate();

  // The lists: row 0 holds the titles ("No" and the name), then one row per changed entity; an
  // empty list shows one empty row.
  screens::GridModel& List(EntityKind kind);
  // "YENİ PROGRAM" and "ESKİ PROGRAM": 7 day rows by hours 1..16 and their titles.
  screens::GridModel& NewWeek();
  screens::GridModel& OldWeek();

  // A click on a list row: the mode becomes the list's kind and its selected No the row's
  // entity (0 for the empty list). The other kinds keep their selection.
  void ListClick(EntityKind kind, int row);
  EntityKind mode() const { return mode_; }
  int Selected(EntityKind kind) const { return selected_[static_cast<int>(kind) - 1]; }
  const ChangedEntities& changed() const { return changed_; }
  const SnapshotLists& snapshot() const { return *snapshot_; }

  // "Yazdır": the print dialog for the selected entity of the list last clicked, the preview
  // offering only the changed entities of that kind; nothing while that list is empty.
  void SpeedButton1Click();
  void CloseBtnClick();

  // The week cell (d, h) of the selected entity of the mode, in the current week (current true)
  // or in the snapshot's. REQUIRES: 1 <= d <= 7, 1 <= h <= 18.
  void FillWeekCell(bool current, int d, int h, screens::GridCell& cell) const;

 private:
  class ListModel;
  class WeekModel;

  void Notify();

  std::unique_ptr<SnapshotLists> snapshot_;
  ChangedEntities changed_;
  EntityKind mode_ = EntityKind::kTeacher;
  std::array<int, 3> selected_{};
  std::array<std::unique_ptr<ListModel>, 3> lists_;
  std::unique_ptr<WeekModel> new_week_;
  std::unique_ptr<WeekModel> old_week_;
};

}  // namespace orvanta
