#pragma once

// A small school for layout tests: one class "9-A" with the lesson "MATEMATİK" ("MAT", 2 hours)
// taught by "AHMET YILMAZ" ("AYIL") in "LAB-1" ("LB1"), placed on Monday hours 1 and 2. Option
// defaults, today 13.12.2026; the fake canvas measures w = 8, h = 16 at font size 8.

#include <gtest/gtest.h>

#include "data/record_defaults.h"
#include "data/recount.h"
#include "engine/hour_operations.h"
#include "output/print_document.h"
#include "recording_canvas.h"
#include "support/school_builder.h"

namespace orvanta::testing {

class PrintFixture : public ::testing::Test {
 protected:
  PrintFixture() {
    FillDefaults(data().option);
    math_ = school_.AddLesson(2);
    Name(school_.Lesson(math_), "MATEMATİK", "MAT");
    class_ = school_.AddClass();
    school_.Class(class_).Clss.SetText("9-A");
    teacher_ = school_.AddTeacher();
    Name(school_.Teacher(teacher_), "AHMET YILMAZ", "AYIL");
    room_ = school_.AddRoom();
    school_.Room(room_).Room.SetText("LAB-1");
    school_.Room(room_).SRoom.SetText("LB1");
    common_ = school_.AddCommon(math_, {class_}, {teacher_}, {room_});
    Place(common_, 1, 1);
    Place(common_, 1, 2);
  }

  SchoolData& data() { return school_.data(); }

  static void Name(LessonType& lesson, const char* name, const char* short_name) {
    lesson.Lesson.SetText(name);
    lesson.SLesson.SetText(short_name);
  }
  static void Name(TeacherType& teacher, const char* name, const char* short_name) {
    teacher.Name.SetText(name);
    teacher.SName.SetText(short_name);
  }
  void Place(int common, int d, int h) {
    ASSERT_TRUE(PlaceHour(data(), common, d, h)) << "common " << common << " at " << d << "," << h;
  }
  void Recount() { RecountAll(data()); }

  PrintRequest Request(int print_type, int entity_no) {
    return MakePrintRequest(data(), print_type, entity_no, kToday);
  }
  // Lays the request out on a fresh canvas of the given size.
  RecordingCanvas& LayOut(const PrintRequest& request, bool printing = false, int width = 2000,
                          int height = 2800) {
    canvas_ = std::make_unique<RecordingCanvas>(width, height, printing);
    EXPECT_TRUE(LayOutDocument(*canvas_, request));
    return *canvas_;
  }

  static constexpr CalendarDate kToday{2026, 12, 13};

  SchoolBuilder school_;
  std::unique_ptr<RecordingCanvas> canvas_;
  int math_ = 0, class_ = 0, teacher_ = 0, room_ = 0, common_ = 0;
};

// Expects a text at exactly (x, y).
#define EXPECT_TEXT_AT(canvas, text, ex, ey)                  \
  do {                                                        \
    const auto* found_ = (canvas).Find(text);                 \
    ASSERT_NE(found_, nullptr) << "missing text: " << (text); \
    EXPECT_EQ(found_->x, (ex)) << (text);                     \
    EXPECT_EQ(found_->y, (ey)) << (text);                     \
  } while (0)

}  // namespace orvanta::testing
