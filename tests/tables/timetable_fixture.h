#pragma once

// An opened program set on a temporary drive root with a small school: two classes, two
// teachers, two rooms and three class lessons, and verbs that place, fix and close hours through
// the placement operations and save the set as the main screen does.

#include <gtest/gtest.h>

#include "data/program_set_io.h"
#include "data/recount.h"
#include "engine/hour_operations.h"
#include "engine/invariant_check.h"
#include "engine/manual_placement.h"
#include "support/app_harness.h"
#include "support/school_builder.h"

namespace orvanta::testing {

class TimetableTest : public ::testing::Test {
 protected:
  TimetableTest() {
    h_.OpenSet();
    SchoolBuilder school;
    const int math = school.AddLesson(4, {2, 2});
    const int art = school.AddLesson(2, {2});
    const int music = school.AddLesson(1, {1});
    class_a_ = school.AddClass();
    class_b_ = school.AddClass();
    teacher_1_ = school.AddTeacher();
    teacher_2_ = school.AddTeacher();
    room_1_ = school.AddRoom();
    room_2_ = school.AddRoom();
    math_a_ = school.AddCommon(math, {class_a_}, {teacher_1_}, {room_1_});
    art_b_ = school.AddCommon(art, {class_b_}, {teacher_2_}, {room_2_});
    music_ab_ = school.AddCommon(music, {class_a_, class_b_}, {teacher_1_, teacher_2_});
    SchoolData& from = school.data();
    data().lessons = from.lessons;
    data().classes = from.classes;
    data().teachers = from.teachers;
    data().rooms = from.rooms;
    data().commons = from.commons;
    RecountAll(data());
  }

  SchoolData& data() { return h_.data; }
  TeacherType& Teacher(int no) { return *data().teachers.Find(no); }
  ClssType& Class(int no) { return *data().classes.Find(no); }
  RoomType& Room(int no) { return *data().rooms.Find(no); }
  CommonType& Common(int no) { return *data().commons.Find(no); }

  void Place(int common_no, int d, int h) { ASSERT_TRUE(PlaceHour(data(), common_no, d, h)); }
  void Fix(int common_no, int d, int h) { SetBlockMovable(data(), common_no, d, h, false); }
  void CloseTeacherSlot(int teacher_no, int d, int h) {
    ToggleTeacherSlot(data(), teacher_no, d, h, false);
  }
  void Save() { h_.app.SaveAll(); }
  void ExpectSound() { EXPECT_EQ(CheckInvariants(data()), ""); }

  AppHarness h_;
  int class_a_, class_b_, teacher_1_, teacher_2_, room_1_, room_2_;
  int math_a_, art_b_, music_ab_;
};

}  // namespace orvanta::testing
