#pragma once

// "ORTAK DERS TANIMLAMA": joint lessons, several classes taught one lesson together. The user
// picks a lesson, double clicks the single-class lessons of it that are to be joined (they gather
// in the merge list, in the order chosen) and clicks "Birleştir"; "Çöz" splits a joint lesson
// into one lesson per class again. Both make new class lessons: unplaced, without teachers or
// rooms.

#include <vector>

#include "app/modal_screen.h"
#include "app/screen_command.h"
#include "definitions/record_grid.h"

namespace orvanta {

inline constexpr const char* kMergeListFullMessage =
    "Bir ortak derse en fazla 50 sınıf katılabilir.";
inline constexpr const char* kMergeLosesMembersQuestion =
    "Birleştirilen derslerin öğretmenleri, derslikleri ve yerleşmiş saatleri kaldırılacak !";
inline constexpr const char* kSplitLosesMembersQuestion =
    "Çözülen ortak dersin öğretmenleri, derslikleri ve yerleşmiş saatleri kaldırılacak !";
// The screen's lists are chosen from by double clicks, which a new user has to be told.
inline constexpr const char* kMergeHint =
    "Birleştirilecek sınıfların derslerine çift tıklayın; seçilenler ortadaki listede toplanır. "
    "Listeden çıkarmak için orada çift tıklayın.";

class TDoCommonForm : public ModalScreen {
 public:
  static constexpr const char* kFormName = "TDoCommonForm";
  static constexpr const char* kCaption = "ORTAK DERS TANIMLAMA";
  static constexpr int kClientWidth = 1160;  // pixels at 96 dots per inch
  static constexpr int kClientHeight = 600;
  static constexpr int kMaxMerged = 50;  // the classes a class lesson holds

  explicit TDoCommonForm(AppContext& app);

  RecordGrid& lesson_grid() { return lesson_grid_; }  // lessons and electives
  RecordGrid& common_grid() { return common_grid_; }  // the lesson's single-class lessons
  RecordGrid& merge_grid() { return merge_grid_; }    // the merge list, in the order chosen
  RecordGrid& do_grid() { return do_grid_; }          // every joint lesson
  const std::vector<ScreenCommand>& commands() const { return commands_; }

  // Fills the lists and selects the first lesson.
  void FormActivate();

  void LessonGridClick();     // a lesson selected: its single-class lessons; the merge list empties
  void CommonGridDblClick();  // the selected class lesson joins the merge list unless it is there
  void MergeGridDblClick();   // the selected entry leaves the merge list
  bool MergeBtnEnabled() const { return merge_.size() >= 2; }
  // "Birleştir": the merge list becomes one joint lesson (after a question when teachers, rooms
  // or placed hours would be lost); the merge list empties.
  void MergeBtnClick();
  bool SolBtnEnabled() const { return do_grid_.SelectedNo() != 0; }
  // "Çöz": the selected joint lesson becomes one single-class lesson per class (after a question
  // when teachers, rooms or placed hours would be lost).
  void SolBtnClick();
  void HelpBtnClick();
  void CloseBtnClick();

 private:
  void Rebuild();
  bool LosesMembers(int common_no) const;

  RecordGrid lesson_grid_;
  RecordGrid common_grid_;
  RecordGrid merge_grid_;
  RecordGrid do_grid_;
  std::vector<int> merge_;
  std::vector<ScreenCommand> commands_;
};

}  // namespace orvanta
