/*
 * Turns the teacher form's text fields into teacher records in SchoolData. WriteFields sets the
 * fields shared by adding and editing; SaveNewTeacher also sets the email and SaveTeacherEdit the
 * Id. Both check uniqueness before anything is stored, and TeacherSaveMessage turns their result
 * into the text to show. FindClassTeachers sets each teacher's class from the guidance lessons,
 * and ClearClassTeachers clears it.
 */
#include "definitions/teacher_entry.h"

#include "data/list_operations.h"
#include "engine/class_lesson_members.h"
#include "pay/pay_codes.h"

namespace orvanta {
namespace {

constexpr size_t kGeneratedShortNameLength = 5;

// The fields both the add and the edit write. The short name is counted in Windows-1254
// characters, the way it is stored.
void WriteFields(const SchoolData& data, const TeacherFields& fields, TeacherType& teacher) {
  teacher.Name.SetText(fields.name);
  teacher.SName.SetText(TeacherShortName(fields.name, fields.short_name));
  teacher.Branch.SetText(fields.branch);
  // An empty or unknown class name gives 0.
  teacher.Clss = ClassByName(data, fields.class_name);
  teacher.Edu.SetText(fields.club);
}

}  // namespace

// Works on the stored byte form, so lengths count stored characters.
std::string TeacherShortName(std::string_view name, std::string_view typed_short_name) {
  std::string raw;
  if (!typed_short_name.empty()) {
    raw = ShortStringRaw(typed_short_name);
  } else {
    const std::string name_raw = ShortStringRaw(name);
    const size_t space = name_raw.rfind(' ');
    // Without a typed short name, the result is the first letter, a dot and the last word, cut to
    // five: "Ali Veli" gives "A.Veli" and then "A.Vel". A name without a space is simply cut to
    // five.
    raw = space == std::string::npos || name_raw.empty()
              ? name_raw
              : name_raw.substr(0, 1) + "." + name_raw.substr(space + 1);
    raw = raw.substr(0, kGeneratedShortNameLength);
  }
  // Both paths are finally cut to the stored field's capacity; a typed short name is not cut to
  // five.
  return ShortStringText(raw.substr(0, decltype(TeacherType::SName)::kCapacity));
}

int ClassByName(const SchoolData& data, std::string_view class_name) {
  if (class_name.empty()) return 0;
  // Compared in stored form, so a match must be byte-exact, case included.
  const std::string raw = ShortStringRaw(class_name);
  for (const ClssType& clss : data.classes) {
    if (clss.Clss.Raw() == raw) return clss.No;
  }
  return 0;
}

std::string ClassNameOf(const SchoolData& data, int class_no) {
  const ClssType* clss = data.classes.Find(class_no);
  return clss == nullptr ? std::string() : clss->Clss.Text();
}

TeacherSaveResult SaveNewTeacher(SchoolData& data, const TeacherFields& fields, int* new_no) {
  // A full list is reported before any record is built.
  if (data.teachers.Count() >= kMaxRecords) return TeacherSaveResult::kListFull;
  TeacherType teacher = SetDefaults(data.teachers);
  WriteFields(data, fields, teacher);
  teacher.email.SetText(fields.email);
  if (!IsUnique(data.teachers, teacher)) return TeacherSaveResult::kDuplicate;
  Insert(data, teacher);
  // new_no may be null when the caller does not need the new number.
  if (new_no != nullptr) *new_no = teacher.No;
  return TeacherSaveResult::kSaved;
}

TeacherSaveResult SaveTeacherEdit(SchoolData& data, int teacher_no, const TeacherFields& fields) {
  const TeacherType* stored = data.teachers.Find(teacher_no);
  if (stored == nullptr) return TeacherSaveResult::kNotFound;
  // The edit is checked on a copy, so a duplicate leaves the stored teacher unchanged.
  TeacherType copy = *stored;
  WriteFields(data, fields, copy);
  copy.Id.SetText(fields.id);
  if (!IsUnique(data.teachers, copy)) return TeacherSaveResult::kDuplicate;
  *data.teachers.Find(teacher_no) = copy;
  return TeacherSaveResult::kSaved;
}

std::string TeacherSaveMessage(TeacherSaveResult result) {
  switch (result) {
    case TeacherSaveResult::kSaved:
      return {};
    case TeacherSaveResult::kDuplicate:
      return kDuplicateTeacherMessage;
    case TeacherSaveResult::kListFull:
      return kTeacherListFullMessage;
    case TeacherSaveResult::kNotFound:
      break;
  }
  // Reached for kNotFound, which breaks out of the switch.
  return "Öğretmen kaydı bulunamadı.";
}

void FindClassTeachers(SchoolData& data) {
  for (TeacherType& teacher : data.teachers) {
    for (const CommonType& common : data.commons) {
      const LessonType* lesson = data.lessons.Find(common.Le);
      // Only commons whose lesson exists, is in the guidance category and has at least one member
      // in CX count.
      if (lesson == nullptr || lesson->Pl != kGuidanceCategory || MemberCount(common.CX) < 1) {
        continue;
      }
      // A later matching common overwrites an earlier one. Teachers with no match keep their Clss,
      // so ClearClassTeachers must run first to drop old values.
      if (IsMember(common.TN, common.TX, teacher.No)) teacher.Clss = common.CN(1);
    }
  }
}

void ClearClassTeachers(SchoolData& data) {
  for (TeacherType& teacher : data.teachers) teacher.Clss = 0;
}

}  // namespace orvanta
