/*
 * Constant tables of the demo school and accessors that index them by enum or return them as
 * spans. Lesson indexes kLessons by LessonId, whose 24 rows follow the enum order, and BranchName
 * indexes kBranchNames, whose 16 names follow Branch up to kNone. Each lesson's form lists block
 * lengths summing to its weekly hours: maths has 6 hours as {2, 2, 2} with split hour 4, English 5
 * as {3, 2}. The six electives have 0 hours and an empty form, as they are taught inside the
 * elective block.
 */
#include "demo/demo_school_catalogue.h"

namespace orvanta::demo {
namespace {

using enum LessonId;

// Lunch falls after the fourth hour: a mathematics block never runs across it.
constexpr int kLunchHour = 4;

// clang-format off
// Columns: name, short name, weekly hours, form, branch, room, split hour, not in the first hour,
// divisible, elective, group.
constexpr CatalogueLesson kLessons[kLessonCount] = {
  {"TÜRK DİLİ VE EDEBİYATI", "TDE", 5, {2, 2, 1}, Branch::kTurkish, RoomKind::kNone, 0, false, false, false, ""},
  {"MATEMATİK", "MAT", 6, {2, 2, 2}, Branch::kMaths, RoomKind::kNone, kLunchHour, false, false, false, ""},
  {"FİZİK", "FİZ", 3, {2, 1}, Branch::kPhysics, RoomKind::kPhysicsLab, 0, false, false, false, "FEN BİLİMLERİ"},
  {"KİMYA", "KİM", 3, {2, 1}, Branch::kChemistry, RoomKind::kChemistryLab, 0, false, false, false, "FEN BİLİMLERİ"},
  {"BİYOLOJİ", "BİY", 3, {2, 1}, Branch::kBiology, RoomKind::kBiologyLab, 0, false, false, false, "FEN BİLİMLERİ"},
  {"TARİH", "TAR", 2, {2}, Branch::kHistory, RoomKind::kNone, 0, false, false, false, ""},
  {"İNKILAP TARİHİ VE ATATÜRKÇÜLÜK", "İNK", 2, {2}, Branch::kHistory, RoomKind::kNone, 0, false, false, false, ""},
  {"COĞRAFYA", "COĞ", 2, {2}, Branch::kGeography, RoomKind::kNone, 0, false, false, false, ""},
  {"FELSEFE", "FEL", 2, {2}, Branch::kPhilosophy, RoomKind::kNone, 0, false, false, false, ""},
  {"DİN KÜLTÜRÜ VE AHLAK BİLGİSİ", "DİN", 2, {2}, Branch::kReligion, RoomKind::kNone, 0, false, false, false, ""},
  {"İNGİLİZCE", "İNG", 5, {3, 2}, Branch::kEnglish, RoomKind::kNone, 0, false, true, false, "YABANCI DİL"},
  {"ALMANCA", "ALM", 2, {2}, Branch::kGerman, RoomKind::kNone, 0, false, false, false, "YABANCI DİL"},
  {"BEDEN EĞİTİMİ", "BED", 2, {2}, Branch::kPhysicalEducation, RoomKind::kGym, 0, true, false, false, ""},
  {"GÖRSEL SANATLAR", "GÖR", 2, {2}, Branch::kVisualArts, RoomKind::kArtRoom, 0, false, false, false, ""},
  {"MÜZİK", "MÜZ", 2, {2}, Branch::kMusic, RoomKind::kMusicRoom, 0, false, false, false, ""},
  {"BİLGİSAYAR BİLİMİ", "BİL", 2, {2}, Branch::kInformatics, RoomKind::kComputerRoom, 0, false, false, false, ""},
  {"REHBERLİK", "REH", 1, {1}, Branch::kGuidance, RoomKind::kNone, 0, false, false, false, ""},
  {"SEÇMELİ DERSLER", "SEÇ", 4, {2, 2}, Branch::kNone, RoomKind::kNone, 0, false, false, false, ""},
  {"SEÇMELİ MATEMATİK", "S.MAT", 0, {}, Branch::kMaths, RoomKind::kNone, 0, false, false, true, ""},
  {"SEÇMELİ FİZİK", "S.FİZ", 0, {}, Branch::kPhysics, RoomKind::kNone, 0, false, false, true, ""},
  {"SEÇMELİ BİYOLOJİ", "S.BİY", 0, {}, Branch::kBiology, RoomKind::kNone, 0, false, false, true, ""},
  {"SEÇMELİ TÜRK DİLİ VE EDEBİYATI", "S.TDE", 0, {}, Branch::kTurkish, RoomKind::kNone, 0, false, false, true, ""},
  {"SEÇMELİ KİMYA", "S.KİM", 0, {}, Branch::kChemistry, RoomKind::kNone, 0, false, false, true, ""},
  {"SEÇMELİ İNGİLİZCE", "S.İNG", 0, {}, Branch::kEnglish, RoomKind::kNone, 0, false, false, true, ""},
};
// clang-format on

constexpr const char* kBranchNames[kBranchCount] = {
    "TÜRK DİLİ VE EDEBİYATI",
    "MATEMATİK",
    "FİZİK",
    "KİMYA",
    "BİYOLOJİ",
    "TARİH",
    "COĞRAFYA",
    "FELSEFE",
    "DİN KÜLTÜRÜ VE AHLAK BİLGİSİ",
    "İNGİLİZCE",
    "ALMANCA",
    "BEDEN EĞİTİMİ",
    "GÖRSEL SANATLAR",
    "MÜZİK",
    "BİLİŞİM TEKNOLOJİLERİ",
    "REHBERLİK VE PSİKOLOJİK DANIŞMA",
};

// Each grade's single-class lessons plus physical education (2 hours) and, in grades 11 and 12,
// the elective block (4 hours) make the 40 hours of the week.
constexpr LessonId kGrade9[] = {kTurkish,    kMaths,           kPhysics,  kChemistry, kBiology,
                                kHistory,    kGeography,       kReligion, kEnglish,   kGerman,
                                kVisualArts, kComputerScience, kGuidance};
// Grade 10 takes philosophy where grade 9 has computer science: 38 hours, plus 2 of physical
// education, make 40.
constexpr LessonId kGrade10[] = {kTurkish, kMaths,      kPhysics,  kChemistry,  kBiology,
                                 kHistory, kGeography,  kReligion, kPhilosophy, kEnglish,
                                 kGerman,  kVisualArts, kGuidance};
// Grade 11 has no arts lesson: 34 hours, plus 2 of physical education and the 4-hour elective
// block, make 40.
constexpr LessonId kGrade11[] = {kTurkish,  kMaths,      kPhysics, kChemistry, kBiology, kHistory,
                                 kReligion, kPhilosophy, kEnglish, kGerman,    kGuidance};
// Grade 12 has revolution history instead of history and geography instead of philosophy; again 34
// + 2 + 4 = 40.
constexpr LessonId kGrade12[] = {kTurkish,           kMaths,    kPhysics,   kChemistry, kBiology,
                                 kRevolutionHistory, kReligion, kGeography, kEnglish,   kGerman,
                                 kGuidance};

// The six electives, each with 0 hours and marked elective in kLessons.
constexpr LessonId kElectives[] = {kElectiveMaths,   kElectivePhysics,   kElectiveBiology,
                                   kElectiveTurkish, kElectiveChemistry, kElectiveEnglish};

// The laboratories come one per 12 classes and the other rooms one per 24. With the default 24
// classes, that reads as two of each laboratory and one of each other room.
constexpr CatalogueRoom kRooms[] = {
    {RoomKind::kPhysicsLab, "FİZİK LABORATUVARI", "FİZ.LAB", 12},
    {RoomKind::kChemistryLab, "KİMYA LABORATUVARI", "KİM.LAB", 12},
    {RoomKind::kBiologyLab, "BİYOLOJİ LABORATUVARI", "BİY.LAB", 12},
    {RoomKind::kComputerRoom, "BİLGİSAYAR SINIFI", "BİLG.SNF", 24},
    {RoomKind::kGym, "SPOR SALONU", "SPOR", 24},
    {RoomKind::kArtRoom, "RESİM ATÖLYESİ", "RESİM", 24},
    {RoomKind::kMusicRoom, "MÜZİK SINIFI", "MÜZ.SNF", 24},
};

// 48 first names and, below, 48 surnames, all upper-case UTF-8.
constexpr const char* kFirstNames[] = {
    "AHMET",  "MEHMET", "MUSTAFA", "ALİ",    "HÜSEYİN", "HASAN",  "İBRAHİM", "MURAT",
    "EMRE",   "BURAK",  "SERKAN",  "OĞUZ",   "KEMAL",   "ÖMER",   "YUSUF",   "HAKAN",
    "SELİM",  "CEM",    "TOLGA",   "UĞUR",   "VOLKAN",  "ERDEM",  "KADİR",   "ŞÜKRÜ",
    "AYŞE",   "FATMA",  "EMİNE",   "HATİCE", "ZEYNEP",  "ELİF",   "MERVE",   "ÖZLEM",
    "SEVGİ",  "GÜLŞEN", "DİLEK",   "ESRA",   "BÜŞRA",   "NESRİN", "HÜLYA",   "SİBEL",
    "ÇİĞDEM", "PINAR",  "AYLİN",   "SEDA",   "TÜLAY",   "NURAY",  "ŞEYMA",   "İLKNUR",
};

constexpr const char* kSurnames[] = {
    "YILMAZ",  "KAYA",    "DEMİR",  "ŞAHİN",    "ÇELİK",   "YILDIZ", "YILDIRIM", "ÖZTÜRK",
    "AYDIN",   "ÖZDEMİR", "ARSLAN", "DOĞAN",    "KILIÇ",   "ASLAN",  "ÇETİN",    "KARA",
    "KOÇ",     "KURT",    "ÖZKAN",  "ŞİMŞEK",   "POLAT",   "ÖZCAN",  "KORKMAZ",  "ÇAKIR",
    "ERDOĞAN", "YAVUZ",   "CAN",    "ACAR",     "ŞEN",     "AKTAŞ",  "GÜLER",    "BULUT",
    "KESKİN",  "ÜNAL",    "TURAN",  "GÜNEŞ",    "TEKİN",   "AKIN",   "UÇAR",     "ERDEM",
    "KARACA",  "SARI",    "ALTUN",  "GÜNDOĞDU", "BOZKURT", "TAŞ",    "OKTAY",    "UYSAL",
};

constexpr const char* kClubs[] = {
    "SATRANÇ KULÜBÜ", "KÜTÜPHANECİLİK KULÜBÜ", "BİLİM KULÜBÜ", "TİYATRO KULÜBÜ",
    "SPOR KULÜBÜ",    "ÇEVRE KULÜBÜ",          "MÜZİK KULÜBÜ", "GEZİ KULÜBÜ",
    "KIZILAY KULÜBÜ", "FOTOĞRAFÇILIK KULÜBÜ",
};

// Five places exist in every school. The dining hall is added from 24 classes, the two B-block
// floors from 48 and the sports hall from 72, so the default 24 classes give six places.
constexpr CatalogueDutyPlace kDutyPlaces[] = {
    {"BAHÇE", "BAH", "A BLOK", 1},
    {"KANTİN", "KAN", "A BLOK", 1},
    {"GİRİŞ KATI", "GİR", "A BLOK", 1},
    {"1. KAT", "1.KAT", "A BLOK", 1},
    {"2. KAT", "2.KAT", "A BLOK", 1},
    {"YEMEKHANE", "YEM", "B BLOK", 24},
    {"B BLOK 1. KAT", "B1.KAT", "B BLOK", 48},
    {"B BLOK 2. KAT", "B2.KAT", "B BLOK", 48},
    {"SPOR SALONU", "SPOR", "C BLOK", 72},
};

}  // namespace

// The cast relies on kLessons rows following the LessonId order exactly.
const CatalogueLesson& Lesson(LessonId id) { return kLessons[static_cast<int>(id)]; }

// Only the 16 branches before Branch::kNone have a row.
const char* BranchName(Branch branch) { return kBranchNames[static_cast<int>(branch)]; }

// Any grade other than 9, 10 or 11 receives grade 12's list.
std::span<const LessonId> GradeLessons(int grade) {
  switch (grade) {
    case 9:
      return kGrade9;
    case 10:
      return kGrade10;
    case 11:
      return kGrade11;
    default:
      return kGrade12;
  }
}

// Indexes 0, 2, 4 … take visual arts and 1, 3, 5 … music; for example, index 3 gives kMusic. Only
// grades 9 and 10 list the arts lesson.
LessonId ArtsLessonOf(int letter_index) { return letter_index % 2 == 0 ? kVisualArts : kMusic; }

// Grades 11 and upward carry the 4-hour elective block in their 40 hours.
bool HasElectiveBlock(int grade) { return grade >= 11; }

// The spans view constexpr arrays of static storage, so they stay valid for the whole run.
std::span<const LessonId> ElectiveRotation() { return kElectives; }
std::span<const CatalogueRoom> SpecialRooms() { return kRooms; }
std::span<const char* const> FirstNames() { return kFirstNames; }
std::span<const char* const> Surnames() { return kSurnames; }
std::span<const char* const> Clubs() { return kClubs; }
std::span<const CatalogueDutyPlace> DutyPlaces() { return kDutyPlaces; }

}  // namespace orvanta::demo
