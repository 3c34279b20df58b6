/*
 * Checks a finished timetable against the placement rules after the fact and reports breaches
 * instead of refusing them. JudgeRules lists each class lesson's blocks with BlocksOf and passes
 * every block, with its siblings, through Judge::JudgeBlock. Each check calls Report, which
 * appends a RuleFinding holding the rule, the lesson, a teacher No, the slot and a detail text.
 * RuleName and DescribeFinding turn a finding into a line of text, using record names or Nos where
 * names are empty.
 */
#include "engine/rule_judge.h"

#include <algorithm>
#include <cstdlib>

#include "engine/class_lesson_members.h"
#include "engine/first_members.h"
#include "engine/placement_settings.h"
#include "engine/run_values.h"

namespace orvanta {
namespace {

struct Block {
  const CommonType* common;
  int day;
  int hour;
  int length;
};

// Every block of the class lesson, by day and hour.
std::vector<Block> BlocksOf(const CommonType& common) {
  std::vector<Block> blocks;
  for (int d = 1; d <= kDays; ++d) {
    for (int h = 1; h <= kHours; ++h) {
      // A slot starts a block when LH and LD point back at itself. Only that first hour becomes a
      // Block.
      if (common.LH(d, h) == h && common.LD(d, h) == d && common.LT(d, h) > 0) {
        blocks.push_back({&common, d, h, common.LT(d, h)});
      }
    }
  }
  return blocks;
}

class Judge {
 public:
  explicit Judge(const SchoolData& data) : data_(data) {}

  void JudgeBlock(const Block& block, const std::vector<Block>& siblings);
  // The findings are moved out, leaving the judge's list empty.
  std::vector<RuleFinding> TakeFindings() { return std::move(findings_); }

 private:
  void Report(JudgedRule rule, const Block& block, int teacher_no, std::string detail) {
    findings_.push_back(
        {rule, block.common->No, teacher_no, block.day, block.hour, block.length, detail});
  }
  // The result is 0 when the lesson has no teacher record.
  int FirstTeacherNo(const CommonType& common) const {
    const TeacherType* teacher = FirstTeacher(data_, common);
    return teacher != nullptr ? teacher->No : 0;
  }
  void DaySpread(const Block& block, const std::vector<Block>& siblings);
  void DailyMaximum(const Block& block);
  void LessonHours(const Block& block);
  void ClosedSlots(const Block& block);
  void SameClass(const Block& block);
  void Group(const Block& block);
  void DayGap(const Block& block, const std::vector<Block>& siblings);
  int SmallBlockHours(const TeacherType& teacher, int d, int maximum) const;

  const SchoolData& data_;
  std::vector<RuleFinding> findings_;
};

void Judge::JudgeBlock(const Block& block, const std::vector<Block>& siblings) {
  // The order of the checks is the order of a block's findings.
  DaySpread(block, siblings);
  DailyMaximum(block);
  LessonHours(block);
  ClosedSlots(block);
  SameClass(block);
  Group(block);
  DayGap(block, siblings);
}

void Judge::DaySpread(const Block& block, const std::vector<Block>& siblings) {
  int others = 0;
  bool single_beside = false;
  for (const Block& other : siblings) {
    // Other blocks of the same class lesson on the same day are counted; the block itself is
    // skipped by its hour.
    if (other.day != block.day || other.hour == block.hour) continue;
    ++others;
    single_beside = other.length == 1 && (other.hour == block.hour - 1 || other.hour == block.hour + 1);
  }
  if (others == 0) return;
  const bool one_plus_one = Setting(data_.option, PlacementSetting::kOnePlusOne) == 1;
  // This mirrors DaySpreadHolds. Two single hours side by side pass when one-plus-one is set; any
  // other second block that day is reported.
  if (one_plus_one && others == 1 && block.length == 1 && single_beside) return;
  Report(JudgedRule::kDaySpread, block, FirstTeacherNo(*block.common),
         "aynı günde " + std::to_string(others + 1) + " blok");
}

// The hours of the teacher's blocks of day d that are shorter than the maximum.
int Judge::SmallBlockHours(const TeacherType& teacher, int d, int maximum) const {
  int hours = 0;
  for (int x = 1; x <= kHours; ++x) {
    // Hours whose lesson is missing, or whose LH is not positive, are not counted.
    const CommonType* common = data_.commons.Find(teacher.Cm(d, x));
    if (common == nullptr || common->LH(d, x) <= 0) continue;
    if (common->LT(d, x) < maximum) ++hours;
  }
  return hours;
}

void Judge::DailyMaximum(const Block& block) {
  VisitMembers(data_.teachers, block.common->TN, block.common->TX, [&](const TeacherType& teacher) {
    const int maximum = RunDailyMaximum(data_, teacher);
    // Only a block shorter than the maximum is judged. Example: maximum 4, block of 2, and 5
    // short-block hours that day give a report.
    if (block.length < maximum) {
      const int hours = SmallBlockHours(teacher, block.day, maximum);
      if (hours > maximum) {
        Report(JudgedRule::kDailyMaximum, block, teacher.No,
               "günde " + std::to_string(hours) + " saat, en fazla " + std::to_string(maximum));
      }
    }
    return true;
  });
}

void Judge::LessonHours(const Block& block) {
  const LessonType* lesson = data_.lessons.Find(block.common->Le);
  if (lesson == nullptr) return;
  const int split = lesson->Nl;
  const int last = block.hour + block.length - 1;
  // Example with split hour 4: a block at 4, or one from 3 to 5, is reported; a block from 2 to 4
  // is not, since its last hour equals the split hour.
  if (split > 0 && (block.hour == split || (block.hour < split && last > split))) {
    Report(JudgedRule::kSplitHour, block, FirstTeacherNo(*block.common),
           "dersin bölünme saati " + std::to_string(split));
  }
  // Only the first closed hour of the block is reported.
  for (int x = block.hour; x <= last; ++x) {
    if (!lesson->Pb(block.day, x)) {
      Report(JudgedRule::kLessonHours, block, FirstTeacherNo(*block.common),
             std::to_string(x) + ". saat dersin kapalı saati");
      return;
    }
  }
}

void Judge::ClosedSlots(const Block& block) {
  const CommonType& common = *block.common;
  const int d = block.day;
  const auto report = [&](int teacher_no, const std::string& detail) {
    Report(JudgedRule::kClosedSlot, block, teacher_no, detail);
  };
  // The block is checked against the lesson's hours LC1..LC2 of that day.
  if (block.hour < common.LC1(d) || block.hour + block.length - 1 > common.LC2(d)) {
    report(FirstTeacherNo(common), "sınıfın o günkü ders saatlerinin dışında");
  }
  for (int x = block.hour; x < block.hour + block.length; ++x) {
    int open = 0;
    int closed = 0;
    // A slot where no member is open counts as fixed, and closed-slot reports are skipped for it.
    ForAllMembers(data_, common, [&](const auto& member) { ++(member.Mv(d, x) ? open : closed); });
    const bool fixed = open == 0;
    // The lesson's own Mv is looked at only for the block's first hour.
    if (!fixed && x == block.hour && !common.Mv(d, x)) {
      report(FirstTeacherNo(common), "sınıf dersinin kapalı saati");
    }
    // Each closed member is reported separately. Teacher findings carry that teacher's No; class
    // and room findings carry the first teacher's.
    if (!fixed && closed > 0) {
      VisitMembers(data_.teachers, common.TN, common.TX, [&](const TeacherType& teacher) {
        if (!teacher.Mv(d, x)) report(teacher.No, "öğretmenin kapalı saati (" + std::to_string(x) + ". saat)");
        return true;
      });
      VisitMembers(data_.classes, common.CN, common.CX, [&](const ClssType& clss) {
        if (!clss.Mv(d, x)) report(FirstTeacherNo(common), "sınıfın kapalı saati (" + std::to_string(x) + ". saat)");
        return true;
      });
      VisitMembers(data_.rooms, common.RN, common.RX, [&](const RoomType& room) {
        if (!room.Mv(d, x)) report(FirstTeacherNo(common), "dersliğin kapalı saati (" + std::to_string(x) + ". saat)");
        return true;
      });
    }
    // A class's non-lesson entry Dd is reported whether or not the slot is fixed.
    VisitMembers(data_.classes, common.CN, common.CX, [&](const ClssType& clss) {
      if (clss.Dd(d, x) > 0) report(FirstTeacherNo(common), "sınıfın ders dışı etkinliği (" + std::to_string(x) + ". saat)");
      return true;
    });
  }
}

void Judge::SameClass(const Block& block) {
  const CommonType& common = *block.common;
  const TeacherType* teacher = FirstTeacher(data_, common);
  const ClssType* clss = FirstClass(data_, common);
  if (teacher == nullptr || clss == nullptr) return;
  // The smaller of the teacher's preference and the setting is used, so a zero in either turns the
  // check off.
  const int apart = std::min<int>(Preference(*teacher, TeacherPreference::kSameClassApart),
                                  Setting(data_.option, PlacementSetting::kSameClassApart));
  if (apart == 0) return;
  int hours = 0;
  const int first = std::max<int>(clss->LC1(block.day), 1);
  const int last = std::min<int>(clss->LC2(block.day), kHours);
  for (int x = first; x <= last; ++x) {
    const CommonType* other = data_.commons.Find(teacher->Cm(block.day, x));
    if (other != nullptr && other->CX >= 1 && other->CN(1) == common.CN(1) && other->Le != common.Le) {
      ++hours;
    }
  }
  // The threshold is the same as in SameClassHolds: the block's length plus the other hours may
  // not exceed 2.
  if (hours > 0 && hours + block.length > 2) {
    Report(JudgedRule::kSameClass, block, teacher->No,
           "öğretmen sınıfa o gün başka derslerle " + std::to_string(hours) + " saat daha giriyor");
  }
}

void Judge::Group(const Block& block) {
  const LessonType* lesson = data_.lessons.Find(block.common->Le);
  const ClssType* clss = FirstClass(data_, *block.common);
  if (lesson == nullptr || lesson->Gr.Empty() || clss == nullptr) return;
  if (Setting(data_.option, PlacementSetting::kGroupApart) == 0) return;
  int hours = 0;
  // This counts the whole day, including the block's own hours. Example: a 2-hour block and 1
  // other hour of the group give 3, which is reported.
  for (int x = 1; x <= kHours; ++x) {
    const CommonType* other = data_.commons.Find(clss->Cm(block.day, x));
    const LessonType* other_lesson = other != nullptr ? data_.lessons.Find(other->Le) : nullptr;
    if (other_lesson != nullptr && other_lesson->Gr.Raw() == lesson->Gr.Raw()) ++hours;
  }
  if (hours > 2) {
    Report(JudgedRule::kGroup, block, FirstTeacherNo(*block.common),
           "sınıfta o gün aynı gruptan " + std::to_string(hours) + " saat");
  }
}

void Judge::DayGap(const Block& block, const std::vector<Block>& siblings) {
  // Only setting 1 is judged here, in contrast to DayGapHolds.
  if (Setting(data_.option, PlacementSetting::kDayBetween) != 1) return;
  int days = 0;
  int only_day = 0;
  for (int d = 1; d <= kDays; ++d) {
    // Only this block itself is left out, so a sibling on the same day also counts that day.
    const bool other_here = std::any_of(siblings.begin(), siblings.end(), [&](const Block& other) {
      return other.day == d && !(other.day == block.day && other.hour == block.hour);
    });
    if (other_here) {
      ++days;
      only_day = d;
    }
  }
  if (days == 1 && std::abs(only_day - block.day) < 2) {
    Report(JudgedRule::kDayGap, block, FirstTeacherNo(*block.common),
           "dersin öbür günüyle arasında boş gün yok");
  }
}

std::string NameOrNo(std::string name, int no) {
  return name.empty() ? "No " + std::to_string(no) : name;
}

}  // namespace

std::vector<RuleFinding> JudgeRules(const SchoolData& data) {
  Judge judge(data);
  // Each block is judged against the full block list of its own class lesson.
  for (const CommonType& common : data.commons) {
    const std::vector<Block> blocks = BlocksOf(common);
    for (const Block& block : blocks) judge.JudgeBlock(block, blocks);
  }
  return judge.TakeFindings();
}

std::string_view RuleName(JudgedRule rule) {
  switch (rule) {
    case JudgedRule::kDaySpread:
      return "Günlere dağılım";
    case JudgedRule::kDailyMaximum:
      return "Günlük en fazla saat";
    case JudgedRule::kSplitHour:
      return "Bölünme saati";
    case JudgedRule::kLessonHours:
      return "Dersin kapalı saatleri";
    case JudgedRule::kClosedSlot:
      return "Kapalı saat";
    case JudgedRule::kSameClass:
      return "Aynı sınıf";
    case JudgedRule::kGroup:
      return "Grup";
    case JudgedRule::kDayGap:
      return "Gün arası";
  }
  // An enum value outside the listed cases gives an empty name.
  return {};
}

std::string DescribeFinding(const SchoolData& data, const RuleFinding& finding) {
  const CommonType* common = data.commons.Find(finding.common_no);
  const TeacherType* teacher = data.teachers.Find(finding.teacher_no);
  const ClssType* clss = common != nullptr ? FirstClass(data, *common) : nullptr;
  const LessonType* lesson = common != nullptr ? data.lessons.Find(common->Le) : nullptr;
  // The day is clamped only for looking up its name; finding.day itself is still used for the No
  // fallback.
  std::string day = data.option.day_names(std::clamp(finding.day, 1, kDays)).Text();
  std::string text(RuleName(finding.rule));
  text += ": öğretmen " + (teacher != nullptr ? NameOrNo(teacher->Name.Text(), teacher->No) : "-");
  text += ", sınıf " + (clss != nullptr ? NameOrNo(clss->Clss.Text(), clss->No) : "-");
  text += ", ders " + (lesson != nullptr ? NameOrNo(lesson->Lesson.Text(), lesson->No) : "-");
  text += ", " + NameOrNo(day, finding.day) + " " + std::to_string(finding.hour);
  // A longer block shows its range, for example hour 3 with length 2 gives 3-4.
  if (finding.length > 1) text += "-" + std::to_string(finding.hour + finding.length - 1);
  text += ". saat: " + finding.detail;
  return text;
}

}  // namespace orvanta
