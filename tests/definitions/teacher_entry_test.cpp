/*
 * Checks the teacher entry rules apart from any screen: the short name made from a name, adding
 * and editing with their refusals, class lookup by name, the two sorts and finding class teachers
 * from guidance lessons. The fixture builds a school with one class; SaveNewTeacher reports the
 * new teacher's No through a pointer, and Last() looks that No up.
 */
#include "definitions/teacher_entry.h"

#include <gtest/gtest.h>

#include "data/list_operations.h"
#include "support/school_builder.h"

namespace orvanta::testing {
namespace {

TEST(TeacherShortNameTest, MadeFromTheNameWhenNoneIsTyped) {
  struct Case {
    const char* name;
    const char* typed;
    const char* expected;
  };
  // With nothing typed, a name of several words gives its first character, a dot and up to three
  // characters of its last word, and a single word gives its first five characters; a typed short
  // name is kept, cut to 12 characters.
  const Case cases[] = {
      {"AHMET YILMAZ", "", "A.YIL"},
      {"AHMET", "", "AHMET"},
      {"MEHMET ÖZ", "", "M.ÖZ"},
      {"ŞÜKRÜ ÇAĞLAR", "", "Ş.ÇAĞ"},    // counted in characters, not UTF-8 bytes
      {"ALİ RIZA DEMİR", "", "A.DEM"},  // the text after the last space
      {"ABDURRAHMANOĞLU", "", "ABDUR"},
      {"", "", ""},
      {"AHMET YILMAZ", "AYIL", "AYIL"},
      {"AHMET YILMAZ", "ÇOK UZUN KISA AD", "ÇOK UZUN KIS"},  // stored up to 12
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TeacherShortName(c.name, c.typed), c.expected) << c.name << " / " << c.typed;
  }
}

class TeacherEntryTest : public ::testing::Test {
 protected:
  TeacherEntryTest() : class_(school_.AddClass()) {}

  SchoolData& data() { return school_.data(); }

  // An empty short name lets SaveNewTeacher make one from the name.
  TeacherSaveResult Add(const std::string& name, const std::string& short_name = "") {
    TeacherFields fields;
    fields.name = name;
    fields.short_name = short_name;
    return SaveNewTeacher(data(), fields, &last_no_);
  }

  const TeacherType& Last() { return school_.Teacher(last_no_); }

  SchoolBuilder school_;
  int class_;
  int last_no_ = 0;
};

TEST_F(TeacherEntryTest, ASecondGeneratedShortNameIsRefusedUnlessOneIsTyped) {
  ASSERT_EQ(Add("MEHMET KAYA"), TeacherSaveResult::kSaved);
  EXPECT_EQ(Last().SName.Text(), "M.KAY");
  // "MURAT KAYA" also makes M.KAY, so it clashes with the first teacher's short name and nothing
  // is added.
  EXPECT_EQ(Add("MURAT KAYA"), TeacherSaveResult::kDuplicate);
  EXPECT_EQ(data().teachers.Count(), 1);
  EXPECT_EQ(Add("MURAT KAYA", "MU.KAYA"), TeacherSaveResult::kSaved);
  // Refused on the name, which matches the first teacher's once case is ignored, even though a
  // free short name is typed.
  EXPECT_EQ(Add("mehmet kaya", "X"), TeacherSaveResult::kDuplicate);  // A..Z case ignored
  EXPECT_EQ(TeacherSaveMessage(TeacherSaveResult::kDuplicate),
            "Aynı \"İsim\" veya \"Kısa İsim\"'e sahip bir başka Öğretmen olduğundan "
            "kaydedilemedi!");
}

TEST_F(TeacherEntryTest, AddAppendsWithTheDefaultsAndTheSmallestFreeNo) {
  ASSERT_EQ(Add("ZEKİ ÇAM"), TeacherSaveResult::kSaved);
  ASSERT_EQ(Add("BORA ER"), TeacherSaveResult::kSaved);
  ASSERT_EQ(Add("ALİ UZ"), TeacherSaveResult::kSaved);
  // Deleting No 2 leaves a gap that the next add fills, while its record goes after the other two.
  data().teachers.Delete(2);
  ASSERT_EQ(Add("CEM AK"), TeacherSaveResult::kSaved);
  EXPECT_EQ(last_no_, 2);
  EXPECT_EQ(Last().RecNo, 3);  // at the end, not in name order
  EXPECT_EQ(Last().PX1(1), 15);
  EXPECT_EQ(Last().sp_cn(4), 1);
  EXPECT_TRUE(Last().Mv(7, 18));
}

TEST_F(TeacherEntryTest, TheClassIsFoundByItsExactName) {
  TeacherFields fields;
  fields.name = "AYŞE GÜL";
  // Takes the builder's own class name, so the lookup on save finds an exact match.
  fields.class_name = school_.Class(class_).Clss.Text();
  fields.branch = "MATEMATİK";
  fields.club = "SATRANÇ";
  fields.email = "ayse@okul.k12.tr";
  ASSERT_EQ(SaveNewTeacher(data(), fields, &last_no_), TeacherSaveResult::kSaved);
  EXPECT_EQ(Last().Clss, class_);
  EXPECT_EQ(Last().Branch.Text(), "MATEMATİK");
  EXPECT_EQ(Last().Edu.Text(), "SATRANÇ");
  EXPECT_EQ(Last().email.Text(), "ayse@okul.k12.tr");
  EXPECT_EQ(ClassNameOf(data(), class_), fields.class_name);
  // The builder's names start with "C", so this lower-case form is not found; 0 means no class.
  EXPECT_EQ(ClassByName(data(), "c" + std::to_string(class_)), 0);  // exact, case too
  EXPECT_EQ(ClassByName(data(), ""), 0);
  EXPECT_EQ(ClassNameOf(data(), 0), "");
}

TEST_F(TeacherEntryTest, EditWritesTheFieldsAndKeepsTheRest) {
  TeacherFields fields;
  fields.name = "AYŞE GÜL";
  fields.email = "ayse@okul.k12.tr";
  ASSERT_EQ(SaveNewTeacher(data(), fields, &last_no_), TeacherSaveResult::kSaved);
  school_.Teacher(last_no_).sp_cn(6) = 7;
  ASSERT_EQ(Add("BORA ER"), TeacherSaveResult::kSaved);
  const int ayse = 1;

  fields.name = "AYŞE GÜLER";
  fields.id = "12345678901";
  fields.email = "ignored";
  ASSERT_EQ(SaveTeacherEdit(data(), ayse, fields), TeacherSaveResult::kSaved);
  const TeacherType& edited = school_.Teacher(ayse);
  EXPECT_EQ(edited.Name.Text(), "AYŞE GÜLER");
  // The fields' short name is still empty, so it is made again from the new name.
  EXPECT_EQ(edited.SName.Text(), "A.GÜL");
  EXPECT_EQ(edited.Id.Text(), "12345678901");
  EXPECT_EQ(edited.email.Text(), "ayse@okul.k12.tr");
  EXPECT_EQ(edited.sp_cn(6), 7);

  fields.name = "BORA ER";
  // Renaming to the other teacher's name is refused, and the record keeps its old name.
  EXPECT_EQ(SaveTeacherEdit(data(), ayse, fields), TeacherSaveResult::kDuplicate);
  EXPECT_EQ(school_.Teacher(ayse).Name.Text(), "AYŞE GÜLER");
  EXPECT_EQ(SaveTeacherEdit(data(), 4999, fields), TeacherSaveResult::kNotFound);
}

TEST_F(TeacherEntryTest, AFullListRefusesTheAdd) {
  // Fills the list straight to kMaxRecords with distinct names and short names, so only the count
  // can refuse the add.
  for (int i = 0; i < kMaxRecords; ++i) {
    TeacherType teacher = SetDefaults(data().teachers);
    teacher.Name.SetText("T" + std::to_string(i));
    teacher.SName.SetText("T" + std::to_string(i));
    data().teachers.Append(teacher);
  }
  EXPECT_EQ(Add("YENİ ÖĞRETMEN"), TeacherSaveResult::kListFull);
  EXPECT_EQ(data().teachers.Count(), kMaxRecords);
  EXPECT_FALSE(TeacherSaveMessage(TeacherSaveResult::kListFull).empty());
}

TEST_F(TeacherEntryTest, SortByEntryOrderRestoresTheOrderAfterTheNameSort) {
  for (const char* name : {"ZEKİ ÇAM", "ÇETİN AY", "CEM AK", "İLKER SU", "IŞIL ON"}) {
    ASSERT_EQ(Add(name), TeacherSaveResult::kSaved);
  }
  SortTeachersByName(data().teachers);
  std::vector<std::string> names;
  for (const TeacherType& t : data().teachers) names.push_back(t.Name.Text());
  EXPECT_EQ(names,
            (std::vector<std::string>{"CEM AK", "ÇETİN AY", "IŞIL ON", "İLKER SU", "ZEKİ ÇAM"}));
  SortTeachersByNo(data().teachers);
  std::vector<int> nos;
  for (const TeacherType& t : data().teachers) nos.push_back(t.No);
  EXPECT_EQ(nos, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(TeacherEntryTest, FindClassTeachersTakesTheLastGuidanceLessonsFirstClass) {
  // Here only this lesson has Pl set to 2, so the common on the second lesson does not count as
  // guidance.
  const int guidance = school_.AddLesson(1);
  school_.Lesson(guidance).Pl = 2;
  const int other_class = school_.AddClass();
  const int guide = school_.AddTeacher();
  const int unrelated = school_.AddTeacher();
  school_.Teacher(unrelated).Clss = other_class;
  school_.AddCommon(school_.AddLesson(2), {class_}, {guide});  // not guidance
  school_.AddCommon(guidance, {class_}, {guide});
  // This is the last guidance common and it lists other_class first, so guide's class becomes
  // other_class.
  school_.AddCommon(guidance, {other_class, class_}, {guide});
  FindClassTeachers(data());
  EXPECT_EQ(school_.Teacher(guide).Clss, other_class);
  // The unrelated teacher has no guidance lesson, so finding leaves its class as it was; only the
  // clear below resets it.
  EXPECT_EQ(school_.Teacher(unrelated).Clss, other_class);  // kept
  ClearClassTeachers(data());
  EXPECT_EQ(school_.Teacher(guide).Clss, 0);
  EXPECT_EQ(school_.Teacher(unrelated).Clss, 0);
}

}  // namespace
}  // namespace orvanta::testing
