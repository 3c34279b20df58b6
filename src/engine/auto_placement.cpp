/*
 * Drives the automatic placement runs. Each run first recounts the data, derives run values, ranks
 * the teachers and takes the tour lengths. It then hands class lessons one block at a time to
 * BlockSearch, reporting progress through RunControl. RunAll goes tour by tour over the ranked
 * teachers, RunTeacher serves one teacher, and RunHere tries one block at a given slot. All of
 * them end in Finish, which counts what is still unplaced.
 */
#include "engine/auto_placement.h"

#include "data/hour_totals.h"
#include "data/recount.h"
#include "engine/class_lesson_members.h"
#include "engine/next_block_length.h"
#include "engine/placement_settings.h"
#include "engine/run_values.h"
#include "engine/teacher_rank.h"
#include "engine/tours.h"

namespace orvanta {
namespace {

bool HasBlockOfAtLeast(const CommonType& common, int length) {
  // A class lesson takes part in a tour only if one of its LF entries is at least the tour length.
  for (int k = 1; k <= LFType::kSize; ++k) {
    if (common.LF(k) >= length) return true;
  }
  return false;
}

}  // namespace

std::string ResultMessage(int remaining) {
  if (remaining > 0) return "Yerleşmeyen  " + std::to_string(remaining) + "  Kaldı";
  return "Yerleşmeyen Ders Kalmadı !";
}

AutoPlacement::AutoPlacement(SchoolData& data, RunControl& control)
    : data_(data), control_(control), search_(data, control) {
  teacher_lessons_.reserve(kMaxRecords);
}

void AutoPlacement::Prepare() {
  search_.finish_day = false;
  // The teachers' part of the recount; the class and class-lesson masks it starts from are
  // rebuilt with it.
  RecountAll(data_);
  // Run values and ranks are derived after the recount, so they see the current loads.
  DeriveRunValues(data_);
  for (TeacherType& teacher : data_.teachers) RankTeacher(teacher, DaysInUse(data_));
  control_.RunStarted();
  tours_ = TourLengths(data_);
}

RunResult AutoPlacement::RunAll(int selected_teacher_no) {
  selected_teacher_no_ = selected_teacher_no;
  Prepare();
  // Only this run switches the journal on; the other runs only reset it.
  search_.placement().journal.SetActive(true);
  search_.placement().journal.Reset();
  const std::vector<int> run_list = RankedRunList(data_);
  if (!run_list.empty()) {
    // Tours are taken from the last entry of TourLengths to the first. A tour runs only while
    // hours remain, and a stop code ends both loops.
    for (auto tour = tours_.rbegin(); tour != tours_.rend(); ++tour) {
      tour_ = *tour;
      control_.TourChanged(tour_);
      if (ComputeHourTotals(data_).remaining() > 0) {
        search_.stop_code = kRunning;
        for (int teacher_no : run_list) {
          ServeTeacher(teacher_no);
          if (search_.stop_code == kStopCode) break;
        }
      }
      if (search_.stop_code == kStopCode) break;
    }
  }
  return Finish();
}

RunResult AutoPlacement::RunTeacher(int teacher_no) {
  selected_teacher_no_ = teacher_no;
  Prepare();
  tour_ = 1;
  search_.placement().journal.Reset();
  search_.stop_code = kRunning;
  ServeTeacher(teacher_no);
  return Finish();
}

RunResult AutoPlacement::RunHere(int common_no, int day, int hour, int selected_teacher_no) {
  selected_teacher_no_ = selected_teacher_no;
  Prepare();
  tour_ = 1;
  // Pass 2 is fixed here; the loop below counts attempts from 1.
  search_.phase.pass = 2;
  search_.phase.attempt = 0;
  const CommonType* common = data_.commons.Find(common_no);
  if (common != nullptr) {
    const int bound = data_.option.attempts_bound;
    bool placed = false;
    do {
      ++search_.phase.attempt;
      search_.stop_code = kRunning;
      search_.placement().journal.Reset();
      const int n = NextBlockLength(*common);
      // A length of 0 or less means the lesson has no block left to place.
      if (n <= 0) break;
      placed = search_.Search(common_no, n, day, hour);
    } while (!placed && search_.stop_code < 1 && search_.phase.attempt < bound);
    if (placed) control_.BlockPlaced();
  }
  return Finish();
}

void AutoPlacement::ServeTeacher(int teacher_no) {
  if (data_.teachers.Find(teacher_no) == nullptr || TeacherComplete(teacher_no)) return;
  selected_teacher_no_ = teacher_no;
  control_.TeacherSelected(teacher_no);
  teacher_lessons_.clear();
  for (const CommonType& common : data_.commons) {
    // The list holds lessons that still lack hours, that have this teacher among TN[1..TX] and
    // that have a block long enough for the current tour.
    if (common.Pt < common.Wl && IsMember(common.TN, common.TX, teacher_no) &&
        HasBlockOfAtLeast(common, tour_)) {
      teacher_lessons_.push_back(common.No);
    }
  }
  search_.stop_code = kRunning;
  search_.phase.attempt = 0;
  do {
    ++search_.phase.attempt;
    search_.phase.pass = 0;
    do {
      ++search_.phase.pass;
      for (int common_no : teacher_lessons_) {
        const CommonType* common = data_.commons.Find(common_no);
        // Lessons completed earlier in the same pass are skipped.
        if (common == nullptr || common->Pt >= common->Wl) continue;
        ServeClassLesson(common_no);
        if (search_.stop_code == kStopCode) return;
      }
    } while (!TeacherComplete(teacher_no) && search_.phase.pass < kPasses);
  } while (search_.stop_code != kStopCode && !TeacherComplete(teacher_no) &&
           search_.phase.attempt < kTeacherAttempts);
}

void AutoPlacement::ServeClassLesson(int common_no) {
  const CommonType* common = data_.commons.Find(common_no);
  do {
    const int n = NextBlockLength(*common);
    // A block shorter than the tour waits for a later tour with a smaller length.
    if (n <= 0 || n < tour_) return;
    control_.CommonSelected(common_no);
    // Each block search starts from an emptied journal. The first failed search leaves the rest of
    // the lesson for the next pass.
    search_.placement().journal.Reset();
    if (!search_.Search(common_no, n)) return;
    control_.BlockPlaced();
  } while (common->Pt != common->Wl);
}

bool AutoPlacement::TeacherComplete(int teacher_no) const {
  const TeacherType* teacher = data_.teachers.Find(teacher_no);
  // A missing teacher counts as complete, so ServeTeacher skips it rather than looping.
  return teacher == nullptr || teacher->PUT == teacher->LET;
}

RunResult AutoPlacement::Finish() {
  RunResult result;
  result.remaining = ComputeHourTotals(data_).remaining();
  result.message = ResultMessage(result.remaining);
  if (result.remaining > 0) {
    if (TeacherType* teacher = data_.teachers.Find(selected_teacher_no_)) {
      // When hours remain, the lone-day run value of the last selected teacher is set back to 0.
      RunValueOf(*teacher, RunValue::kLoneDay) = 0;
    }
  }
  return result;
}

}  // namespace orvanta
