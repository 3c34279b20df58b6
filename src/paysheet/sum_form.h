#pragma once

// The total of a composite pay category, "TOPLAM FORMULÜ": the non-composite categories on the
// left, the current members on the right, side by side in one grid. A double click on the left
// adds the category to the sum, on the right removes it; the member bytes change at once. The
// members are the whole total: a sum without members adds nothing.

#include <memory>
#include <vector>

#include "app/edit_dialog.h"

namespace orvanta {

class TSumForm : public EditDialog {
 public:
  static constexpr const char* kFormName = "TSumForm";
  static constexpr const char* kCaption = "TOPLAM FORMULÜ";
  static constexpr int kCandidateColumn = 0;
  static constexpr int kMemberColumn = 1;

  // REQUIRES: 1 <= category <= kPayCategories.
  TSumForm(AppContext& app, int category);
  ~TSumForm() override;

  // The left list: every category that is not composite, in number order.
  std::vector<int> Candidates() const;
  // The right list: the members of the sum, in number order.
  std::vector<int> Members() const;
  void AddMember(int member);
  void RemoveMember(int member);

  screens::GridModel* grid() override;
  void CloseBtnClick();

 protected:
  bool Apply() override { return true; }

 private:
  class Lists;

  int category_;
  std::unique_ptr<Lists> lists_;
};

}  // namespace orvanta
