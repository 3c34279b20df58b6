/*
 * Turns a program set into an nlohmann ordered_json tree and writes it out. Value overloads map
 * field types to JSON: short strings to their text, flags to booleans, numbers to numbers and
 * arrays to nested arrays. Each Mirror builds one record type's object on top of Object, and
 * ListObject puts a list's records, in No order, into a one-member object. JsonExport calls
 * ListObject once per list, and class lessons also pull in their lesson and their teacher, class
 * and room objects through Members. ordered_json keeps insertion order, so the output's member
 * order is the order written here.
 */
#include "cloud/json_export.h"

#include <algorithm>
#include <vector>

#include "base/file_access.h"
#include "base/io_error.h"

namespace orvanta {
namespace {

using Json = nlohmann::ordered_json;

template <size_t N>
Json Value(const ShortString<N>& text) {
  return text.Text();
}
Json Value(Boolean flag) { return static_cast<bool>(flag); }
Json Value(int32_t number) { return number; }
// uint8_t is written as a JSON number, not as a character.
Json Value(uint8_t number) { return number; }

template <typename T, int A>
Json Value(const Array1<T, A>& list) {
  Json array = Json::array();
  // Items are written in stored order, each through its own Value overload, so arrays of arrays
  // nest.
  for (const T& item : list.items) array.push_back(Value(item));
  return array;
}

template <typename T, int A, int B>
Json Value(const Array2<T, A, B>& grid) {
  Json rows = Json::array();
  // Array2 is indexed from 1, so output row a holds grid(a, 1..B). An A by B grid gives A arrays
  // of B values each.
  for (int a = 1; a <= A; ++a) {
    Json row = Json::array();
    for (int b = 1; b <= B; ++b) row.push_back(Value(grid(a, b)));
    rows.push_back(std::move(row));
  }
  return rows;
}

// The records of a list in ascending No order.
template <typename T>
std::vector<const T*> ByNo(const RecordList<T>& list) {
  std::vector<const T*> records;
  for (const T& record : list) records.push_back(&record);
  // Only pointers are sorted, so the list itself is untouched. With No values 5, 2 and 9, the
  // order is 2, 5, 9.
  std::sort(records.begin(), records.end(), [](const T* a, const T* b) { return a->No < b->No; });
  return records;
}

// The object of a record: index, no and recNo, then members in their order.
template <typename R>
Json Object(const R& r, int index, const Json& members) {
  // The three keys come first, and update then appends the members in their own order.
  Json object = {{"index", index}, {"no", r.No}, {"recNo", r.RecNo}};
  object.update(members);
  return object;
}

Json Mirror(const LessonType& r, int index) {
  return Object(r, index,
                {{"id", Value(r.Id)},
                 {"lesson", Value(r.Lesson)},
                 {"sLesson", Value(r.SLesson)},
                 {"wl_WeeklyLessonHours", r.Wl},
                 {"a1", r.a1},
                 {"a2", r.a2},
                 {"a3", r.a3},
                 {"dr", Value(r.Dr)},
                 {"dv", Value(r.Dv)},
                 {"gr", Value(r.Gr)},
                 {"nl", r.Nl},
                 {"pl", r.Pl},
                 {"sc", r.Sc},
                 {"spr", r.Spr},
                 {"lf_FormOfSettlement", Value(r.Lf)},
                 {"pb_PlaceActivePassive", Value(r.Pb)}});
}

// The week members a class and a room share, in the order both list them; only the name of
// the grid differs.
template <typename R>
Json WeekMembers(const R& r, const char* grid_name) {
  // The keys are written exactly as spelled here, so renaming one changes the output format.
  return {{"dAT_AvailableClassHoursPerWeek", r.DAT},
          {"lET_RequredLessonTime", r.LET},
          {"tLE_TotalLessonHours", r.TLE},
          {"pUT_PlacedLessonTime", r.PUT},
          {"lTP_LessonDailyPlacement", Value(r.LTP)},
          {"lC1_LessonStartTime", Value(r.LC1)},
          {"lC2_LessonEndTime", Value(r.LC2)},
          {"mv_IsMovable", Value(r.Mv)},
          {grid_name, Value(r.Cm)},
          {"dd", Value(r.Dd)},
          {"lm_IsClosedOnes", Value(r.Lm)}};
}

Json Mirror(const ClssType& r, int index) {
  // Object places index, no, recNo, id and clss first, and update appends the shared week members
  // after them.
  Json object = Object(r, index, {{"id", Value(r.Id)}, {"clss", Value(r.Clss)}});
  object.update(WeekMembers(r, "cm_ClassCurriculum"));
  return object;
}

Json Mirror(const RoomType& r, int index) {
  Json object =
      Object(r, index, {{"id", Value(r.Id)}, {"room", Value(r.Room)}, {"sRoom", Value(r.SRoom)}});
  object.update(WeekMembers(r, "cm_ClassroomCurriculum"));
  return object;
}

Json Mirror(const TeacherType& r, int index) {
  return Object(r, index,
                {{"id", Value(r.Id)},
                 {"name", Value(r.Name)},
                 {"sName", Value(r.SName)},
                 {"branch", Value(r.Branch)},
                 {"task", Value(r.Task)},
                 {"email", Value(r.email)},
                 {"clss", r.Clss},
                 {"edu", Value(r.Edu)},
                 {"dAT_AvailableClassHoursPerWeek", r.DAT},
                 {"lET_RequiredLessonTime", r.LET},
                 {"pUT_PlacedLessonTime", r.PUT},
                 {"lTP_LessonDailyPlacement", Value(r.LTP)},
                 {"lC1_LessonStartTime", Value(r.LC1)},
                 {"lC2_LessonEndTime", Value(r.LC2)},
                 {"pX1_TeacherOptions", Value(r.PX1)},
                 {"pX2_TeacherScore", Value(r.PX2)},
                 {"mv_IsMovable", Value(r.Mv)},
                 {"lm_IsClosedOnes", Value(r.Lm)},
                 {"cm_TeachersCurriculum", Value(r.Cm)},
                 {"dd_LessonHourPoints", Value(r.Dd)},
                 {"pl_ProgramHourPoints", Value(r.Pl)},
                 {"sg_cn_Config", Value(r.sg_cn)},
                 {"sp_cn_Config", Value(r.sp_cn)},
                 {"lNX", r.LNX},
                 {"oRX_OrderNo", r.ORX},
                 {"cd1", Value(r.cd1)},
                 {"cd2", Value(r.cd2)},
                 {"lx", Value(r.lx)},
                 {"dt", Value(r.dt)},
                 {"lk", Value(r.lk)}});
}

// The full objects of the members count..., numbered 1..n; members that no longer exist are
// left out.
template <typename T>
Json Members(const RecordList<T>& list, const ANType& numbers, int count) {
  Json members = Json::array();
  // count is clamped to 0..kMaxMembers. A negative count gives an empty array, and a count above
  // the limit stops at kMaxMembers.
  for (int i = 1; i <= std::clamp(count, 0, kMaxMembers); ++i) {
    // numbers(i) holds a record No, and a No that Find does not locate is skipped. index counts
    // only found records: with count 3 and the second member missing, the two objects get index 1
    // and 2.
    if (const T* record = list.Find(numbers(i))) {
      members.push_back(Mirror(*record, static_cast<int>(members.size()) + 1));
    }
  }
  return members;
}

Json Mirror(const CommonType& r, int index, const SchoolData& data) {
  // The lesson is looked up by r.Le. When no such lesson exists, "lesson" is JSON null, and a
  // found lesson always gets index 1 since it stands alone.
  const LessonType* lesson = data.lessons.Find(r.Le);
  return Object(r, index,
                {{"le_LessonNo", r.Le},
                 {"wl_WeeklyLessonHours", r.Wl},
                 {"dv_IsDivLesson", Value(r.Dv)},
                 {"pt_PlacedLessonTime", r.Pt},
                 {"lF_FormOfSettlement", Value(r.LF)},
                 {"cX_ClassCount", r.CX},
                 {"cN_ClassesNo", Value(r.CN)},
                 {"tX_TeacherCount", r.TX},
                 {"tN_TeachersNo", Value(r.TN)},
                 {"lN_LessonNo", Value(r.LN)},
                 {"rR", Value(r.RR)},
                 {"rX_RoomCount", r.RX},
                 {"rN_RoomsNo", Value(r.RN)},
                 {"fX", r.FX},
                 {"lC1_LessonStartTime", Value(r.LC1)},
                 {"lC2_LessonEndTime", Value(r.LC2)},
                 {"lD_DayOfTheWeek", Value(r.LD)},
                 {"lH_TimeOfTheDay", Value(r.LH)},
                 {"lT_LessonLength", Value(r.LT)},
                 {"lTP_LessonDailyPlacement", Value(r.LTP)},
                 {"mv_IsMovable", Value(r.Mv)},
                 {"lm_IsClosedOnes", Value(r.Lm)},
                 {"cn_name_CommonClassName", Value(r.cn_name)},
                 {"tn_name_CommonTeacherName", Value(r.tn_name)},
                 {"use_cn_ShowTogetherUnderClassName", Value(r.use_cn)},
                 {"use_tn_ShowTogetherUnderTeacherName", Value(r.use_tn)},
                 {"sc", r.Sc},
                 {"spr", r.spr},
                 {"spr_d", r.spr_d},
                 {"spr_h", r.spr_h},
                 {"lesson", lesson != nullptr ? Mirror(*lesson, 1) : Json()},
                 {"teachers", Members(data.teachers, r.TN, r.TX)},
                 {"clsses", Members(data.classes, r.CN, r.CX)},
                 {"rooms", Members(data.rooms, r.RN, r.RX)}});
}

template <typename T, typename MirrorOf>
Json ListObject(const char* member, const RecordList<T>& list, const MirrorOf& mirror) {
  Json array = Json::array();
  for (const T* record : ByNo(list)) {
    // index is the array size before the push plus one, so records get 1..n in No order,
    // independent of their No values. Nos 3, 7 and 8 become index 1, 2 and 3.
    array.push_back(mirror(*record, static_cast<int>(array.size()) + 1));
  }
  Json object = Json::object();
  // Each list is wrapped in an object with one member, so the root reads, for example,
  // lessonList.lessons.
  object[member] = std::move(array);
  return object;
}

}  // namespace

Json JsonExport(const SchoolData& data) {
  // The generic lambda picks the Mirror overload for each record type. The commons list needs data
  // as well, since its Mirror resolves the lesson and the members.
  const auto plain = [](const auto& record, int index) { return Mirror(record, index); };
  Json root = Json::object();
  // Root members are inserted in this order, and ordered_json writes them in it.
  root["commonList"] = ListObject(
      "commons", data.commons, [&data](const CommonType& r, int i) { return Mirror(r, i, data); });
  root["lessonList"] = ListObject("lessons", data.lessons, plain);
  root["teacherList"] = ListObject("teachers", data.teachers, plain);
  root["classList"] = ListObject("classes", data.classes, plain);
  root["roomsList"] = ListObject("rooms", data.rooms, plain);
  return root;
}

void WriteJsonExport(const SchoolData& data, const std::filesystem::path& file) {
  WriteFileAtomically(
      file, JsonExport(data).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace orvanta
