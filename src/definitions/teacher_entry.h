#pragma once

// Entering and editing teachers: the short name made from the name, the class-teacher link by
// class name, the add and edit that refuse a duplicate name or short name, and the two commands
// that set or clear every teacher's class-teacher link.

#include <string>
#include <string_view>

#include "data/school_data.h"

namespace orvanta {

inline constexpr const char* kDuplicateTeacherMessage =
    "Aynı \"İsim\" veya \"Kısa İsim\"'e sahip bir başka Öğretmen olduğundan kaydedilemedi!";
inline constexpr const char* kTeacherListFullMessage =
    "Öğretmen listesi dolu (en çok 5000 kayıt); yeni öğretmen kaydedilemedi.";

// What the add screen or the edit dialog hands over, UTF-8 as typed. The class is named by its
// text; the add screen has no identity number and the edit dialog no e-mail address.
struct TeacherFields {
  std::string name;
  std::string short_name;  // empty = made from the name
  std::string branch;
  std::string class_name;  // "" or a text that is no class's name = no class
  std::string club;
  std::string email;  // add only
  std::string id;     // edit only
};

enum class TeacherSaveResult { kSaved, kDuplicate, kListFull, kNotFound };

// The typed short name when it is not empty. Otherwise from the name: with a space in it, the
// first character, "." and the text after the last space, the whole cut to 5 characters
// (AHMET YILMAZ → A.YIL); without one, the first 5 characters (AHMET). Cut to 12 characters.
std::string TeacherShortName(std::string_view name, std::string_view typed_short_name);

// The No of the first class whose name equals the text exactly; 0 when none.
int ClassByName(const SchoolData& data, std::string_view class_name);
// The class's name; empty for 0 or a class that does not exist.
std::string ClassNameOf(const SchoolData& data, int class_no);

// Appends a new teacher (defaults, then the fields) at the end of the list, without sorting.
// Nothing changes unless the result is kSaved. *new_no (when given) receives the new No.
TeacherSaveResult SaveNewTeacher(SchoolData& data, const TeacherFields& fields,
                                 int* new_no = nullptr);

// Writes name, short name, branch, class, club and identity number over the teacher, keeping
// every other field (the e-mail address too). Nothing changes unless the result is kSaved.
TeacherSaveResult SaveTeacherEdit(SchoolData& data, int teacher_no, const TeacherFields& fields);

// The message to show for a refused save; empty for kSaved.
std::string TeacherSaveMessage(TeacherSaveResult result);

// For every teacher, Clss := the first class of the last class lesson (in list order) whose lesson
// is in the guidance pay category (Pl = 2) and whose teachers include the teacher. Teachers with
// no such class lesson keep their Clss.
void FindClassTeachers(SchoolData& data);

// Clss := 0 for every teacher.
void ClearClassTeachers(SchoolData& data);

}  // namespace orvanta
