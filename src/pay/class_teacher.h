#pragma once

// "SINIF ÖĞRETMENİ": a primary-school class teacher holds the class's lessons every weekday
// morning. The command gives the teacher the class teacher's pay settings and marks the morning
// hours of Monday to Friday that hold no class lesson as lesson hours.

#include "data/pay_settings.h"
#include "data/teacher_record.h"

namespace orvanta {

inline constexpr int kClassTeacherQuota = 18;
inline constexpr int kClassTeacherLastHour = 6;

// True while the teacher has no hours of category 30 ("Genel Toplam") or 1 (lessons), so the
// command cannot double the hours of a teacher whose lessons are already marked.
bool ClassTeacherEnabled(const PaySettings& settings, const TeacherType& teacher);

// PX1[1] := 18, PX1[2] := 10, PX1[3..5] := 0; every slot of days 1..5, hours 1..6 with Cm = 0
// becomes category 1 with count 1. The caller recounts the teacher's pay.
void MakeClassTeacher(TeacherType& teacher);

}  // namespace orvanta
