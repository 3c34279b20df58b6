/*
 * Checks the JSON that WriteJsonExport writes for a small SchoolBuilder school: two lessons, one
 * class, one teacher, one room and one class lesson using them all. The file is read back as raw
 * text, to check it is a single line, and as ordered_json, so member order can be compared with
 * the expected names. The tests cover the order of the top-level lists, record order with a
 * 1-based index, exact member names and counts, value types and array shapes, and the full objects
 * a class lesson embeds.
 */
#include "cloud/json_export.h"

#include <gtest/gtest.h>

#include "support/school_builder.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

using Json = nlohmann::ordered_json;

// Relies on ordered_json keeping the file's member order; plain nlohmann::json would sort the
// keys.
std::vector<std::string> MemberNames(const Json& object) {
  std::vector<std::string> names;
  for (const auto& item : object.items()) names.push_back(item.key());
  return names;
}

// Two lessons whose list order (by name) differs from their No order, one class, teacher and
// room, and a class lesson using them all; written and parsed back.
class JsonExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Added first, with 3 weekly hours and {2, 1}; the {2, 1} comes back as lf_FormOfSettlement
    // [2, 1, 0, 0, 0, 0, 0].
    lesson_z_ = school_.AddLesson(3, {2, 1});
    lesson_a_ = school_.AddLesson(2);
    school_.Lesson(lesson_z_).Lesson.SetText("ZEKA OYUNLARI");
    school_.Lesson(lesson_a_).Lesson.SetText("ÇİZİM");
    clss_ = school_.AddClass();
    teacher_ = school_.AddTeacher();
    room_ = school_.AddRoom();
    // Set at (2, 420) and read back at [1][419]: the accessor counts from 1, the JSON from 0, and
    // the export has 2 rows of 420.
    school_.Teacher(teacher_).dt(2, 420) = 7;
    common_ = school_.AddCommon(lesson_z_, {clss_}, {teacher_}, {room_});
    WriteJsonExport(school_.data(), dir_.path() / "export.json");
    text_ = ReadBytes(dir_.path() / "export.json");
    json_ = Json::parse(text_);
  }

  SchoolBuilder school_;
  TempDir dir_;
  int lesson_z_ = 0, lesson_a_ = 0, clss_ = 0, teacher_ = 0, room_ = 0, common_ = 0;
  std::string text_;
  Json json_;
};

TEST_F(JsonExportTest, IsOneLineWithTheListsInOrder) {
  // There is no newline anywhere in the file.
  EXPECT_EQ(text_.find('\n'), std::string::npos);
  EXPECT_EQ(MemberNames(json_), (std::vector<std::string>{"commonList", "lessonList", "teacherList",
                                                          "classList", "roomsList"}));
  EXPECT_EQ(MemberNames(json_["roomsList"]), std::vector<std::string>{"rooms"});
}

TEST_F(JsonExportTest, RecordsComeInNoOrderWithTheirPositionAsIndex) {
  const Json& lessons = json_["lessonList"]["lessons"];
  ASSERT_EQ(lessons.size(), 2u);
  // The lesson added first comes first whatever its name, and "index" is its position counted from
  // 1.
  EXPECT_EQ(lessons[0]["no"], lesson_z_);
  EXPECT_EQ(lessons[0]["index"], 1);
  EXPECT_EQ(lessons[0]["lesson"], "ZEKA OYUNLARI");
  EXPECT_EQ(lessons[1]["lesson"], "ÇİZİM");
  EXPECT_EQ(lessons[1]["index"], 2);
}

TEST_F(JsonExportTest, MemberNamesFollowTheMirrorObjects) {
  EXPECT_EQ(MemberNames(json_["lessonList"]["lessons"][0]),
            (std::vector<std::string>{"index", "no", "recNo", "id", "lesson", "sLesson",
                                      "wl_WeeklyLessonHours", "a1", "a2", "a3", "dr", "dv", "gr",
                                      "nl", "pl", "sc", "spr", "lf_FormOfSettlement",
                                      "pb_PlaceActivePassive"}));
  EXPECT_EQ(MemberNames(json_["classList"]["classes"][0]),
            (std::vector<std::string>{
                "index", "no", "recNo", "id", "clss", "dAT_AvailableClassHoursPerWeek",
                "lET_RequredLessonTime", "tLE_TotalLessonHours", "pUT_PlacedLessonTime",
                "lTP_LessonDailyPlacement", "lC1_LessonStartTime", "lC2_LessonEndTime",
                "mv_IsMovable", "cm_ClassCurriculum", "dd", "lm_IsClosedOnes"}));
  const auto room = MemberNames(json_["roomsList"]["rooms"][0]);
  EXPECT_EQ(room[5], "sRoom");
  EXPECT_EQ(room[14], "cm_ClassroomCurriculum");
  const auto teacher = MemberNames(json_["teacherList"]["teachers"][0]);
  // Teachers carry 33 members and class lessons 37, of which the last four embed the lesson and
  // the member lists.
  ASSERT_EQ(teacher.size(), 33u);
  EXPECT_EQ(teacher[12], "lET_RequiredLessonTime");
  EXPECT_EQ(teacher.back(), "lk");
  const auto common = MemberNames(json_["commonList"]["commons"][0]);
  ASSERT_EQ(common.size(), 37u);
  EXPECT_EQ(common[3], "le_LessonNo");
  EXPECT_EQ(common[32], "spr_h");
  EXPECT_EQ((std::vector<std::string>(common.end() - 4, common.end())),
            (std::vector<std::string>{"lesson", "teachers", "clsses", "rooms"}));
}

TEST_F(JsonExportTest, ValuesKeepTheirTypesAndGridShapes) {
  const Json& lesson = json_["lessonList"]["lessons"][0];
  EXPECT_EQ(lesson["wl_WeeklyLessonHours"], 3);
  EXPECT_TRUE(lesson["dr"].is_boolean());
  // Integers stay numbers and flags stay booleans, and pb_PlaceActivePassive is 7 rows with 18
  // entries in the last one.
  EXPECT_EQ(lesson["lf_FormOfSettlement"], Json({2, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(lesson["pb_PlaceActivePassive"].size(), 7u);
  EXPECT_EQ(lesson["pb_PlaceActivePassive"][6].size(), 18u);
  const Json& teacher = json_["teacherList"]["teachers"][0];
  ASSERT_EQ(teacher["dt"].size(), 2u);
  ASSERT_EQ(teacher["dt"][1].size(), 420u);
  EXPECT_EQ(teacher["dt"][1][419], 7);
  EXPECT_TRUE(teacher["lk"][0][0].is_boolean());
}

TEST_F(JsonExportTest, AClassLessonCarriesItsLessonAndMembersAsFullObjects) {
  const Json& common = json_["commonList"]["commons"][0];
  EXPECT_EQ(common["no"], common_);
  EXPECT_EQ(common["lesson"]["lesson"], "ZEKA OYUNLARI");
  // The embedded lesson carries its own list index, 1 here.
  EXPECT_EQ(common["lesson"]["index"], 1);
  ASSERT_EQ(common["teachers"].size(), 1u);
  EXPECT_EQ(common["teachers"][0]["no"], teacher_);
  EXPECT_EQ(common["teachers"][0]["index"], 1);
  EXPECT_EQ(common["clsses"][0]["no"], clss_);
  EXPECT_EQ(common["rooms"][0]["no"], room_);
  // cN_ClassesNo has 50 entries although the class lesson has only one class.
  EXPECT_EQ(common["cN_ClassesNo"].size(), 50u);
}

}  // namespace
}  // namespace orvanta::testing
