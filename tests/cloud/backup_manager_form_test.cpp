/*
 * Tests the cloud backup screen TfrmBackupManager against a local s3rver, which runs on node; the
 * tests are skipped when node is not on the path. The fixture opens a program set, gives it one
 * lesson and institution code 758492, saves it, and points the store settings at the server, so
 * backups live as objects under that code. Form builds a fresh screen with its own ObjectStore,
 * and Names and Select read and click rows of the screen's list. PutObject uploads raw bytes
 * without the screen, so tests can plant objects the screen would never write. StoredObject
 * reaches the server's file for an object, so tests can read its bytes or change its time.
 */
#include "cloud/backup_manager_form.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/list_operations.h"
#include "data/program_set_io.h"
#include "local_servers.h"
#include "support/app_harness.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNetBucket = "okul-yedekleri";
constexpr const char* kCode = "758492";

std::string ZlibCompressed(const std::string& text) {
  // compressBound gives the worst-case size; compress2 at level 9 then writes the real size back
  // into size, and the string is cut to it.
  uLongf size = compressBound(text.size());
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size,
            reinterpret_cast<const Bytef*>(text.data()), text.size(), 9);
  out.resize(size);
  return out;
}

// A set with one lesson and the institution code, saved, and a store on s3rver.
class BackupManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramOnPath("node")) GTEST_SKIP() << "node yok: s3rver testleri atlandı";
    // The store folder sits under the harness drive root, so each test starts with an empty
    // bucket.
    server_ = StartS3rver(h_.drive_root / "store", kNetBucket);
    ASSERT_NE(server_->port(), 0) << "s3rver başlamadı (tools/install-deps kurar)";
    h_.OpenSet();
    h_.data.progs.Find(1)->Kurum_Kodu.SetText(kCode);
    AddLesson("MATEMATİK");
    h_.app.SaveAll();
    settings_.endpoint = server_->Endpoint();
    // The same fixed text serves as both keys, the credential s3rver accepts.
    settings_.access_key_id = settings_.secret_access_key = "S3RVER";
  }

  void AddLesson(const std::string& name) {
    LessonType lesson = SetDefaults(h_.data.lessons);
    lesson.Lesson.SetText(name);
    Insert(h_.data, lesson);
  }

  std::unique_ptr<TfrmBackupManager> Form(bool code_panel = false) {
    // Each screen gets a new ObjectStore built from settings_ as they are at that moment, so a
    // test may change settings_ before calling Form.
    return std::make_unique<TfrmBackupManager>(
        h_.app, std::make_unique<ObjectStore>(settings_, kNetBucket), "", code_panel);
  }

  std::vector<std::string> Names(const TfrmBackupManager& form) const {
    std::vector<std::string> names;
    // Rows are numbered from 1, and column 1 holds the backup name.
    for (int row = 1; row <= form.BackupCount(); ++row) names.push_back(form.Cell(1, row));
    return names;
  }

  void Select(TfrmBackupManager& form, const std::string& name) {
    for (int row = 1; row <= form.BackupCount(); ++row) {
      // Clicks every row whose name matches; the assertion then proves the click selected that
      // name.
      if (form.Cell(1, row) == name) form.lvFileClick(row);
    }
    ASSERT_EQ(form.selected_name(), name);
  }

  // Puts bytes as an object directly, as another program would.
  void PutObject(const std::string& name, const std::string& bytes) {
    // The bytes go to a scratch file "nesne" first because UploadFile takes a path; the key is the
    // institution code, a slash and the name.
    WriteBytes(h_.drive_root / "nesne", bytes);
    ObjectStore store(settings_, kNetBucket);
    ASSERT_TRUE(store.UploadFile(h_.drive_root / "nesne", std::string(kCode) + "/" + name));
  }

  fs::path StoredObject(const std::string& name) const {
    // s3rver keeps each object as a file named after its key with the "._S3rver_object" suffix.
    return h_.drive_root / "store" / kNetBucket / kCode / (name + "._S3rver_object");
  }

  std::string SetFile(const char* name) const { return ReadBytes(h_.data.set_folder / name); }

  AppHarness h_;
  std::unique_ptr<ChildServer> server_;
  StoreSettings settings_;
};

TEST_F(BackupManagerTest, SavedSetIsListedAndARestoreBringsBackWhatWasDeleted) {
  auto form = Form();
  form->FormShow();
  EXPECT_EQ(form->status(), kNothingListedMessage);
  form->edtYedekAdiChange("yıl sonu 2024");
  // The typed name is filtered as it changes: the dotless ı becomes i.
  EXPECT_EQ(form->edtYedekAdi(), "yil sonu 2024");
  form->SunucuyaKaydet1Click();
  EXPECT_EQ(Names(*form), std::vector<std::string>{"yil sonu 2024"});
  // The second column of the new row is exactly 19 characters long.
  EXPECT_EQ(form->Cell(2, 1).size(), 19u) << form->Cell(2, 1);

  // The user deletes the lesson and changes a day name; the restore brings the lesson back and
  // keeps the option values in use, with the backup's name as the last backup name.
  h_.data.lessons.Clear();
  h_.data.option.day_names(1).SetText("PZT");
  h_.app.SaveAll();
  Select(*form, "yil sonu 2024");
  form->btnGeriYukleClick();
  EXPECT_EQ(form->status(), kRestoreDoneStatus);
  EXPECT_EQ(h_.ui.Messages().back(), kRestoredMessage);
  EXPECT_EQ(form->result(), ScreenResult::kOk);
  h_.app.OpenProgramSet();
  ASSERT_EQ(h_.data.lessons.Count(), 1);
  EXPECT_EQ(h_.data.lessons.begin()->Lesson.Text(), "MATEMATİK");
  EXPECT_EQ(h_.data.option.day_names(1).Text(), "PZT");
  EXPECT_EQ(h_.data.option.last_backup_name().Text(), "yil sonu 2024");
  // The temporary payload file is gone after a successful restore.
  EXPECT_FALSE(fs::exists(h_.data.set_folder / kTmpPayload));
}

// "ABCDEF" begins the existing "ABCDEFG", so saving asks first; the queued answer declines, and
// the list still holds only the first backup.
TEST_F(BackupManagerTest, ANameThatBeginsAnExistingOneAsksBeforeSaving) {
  auto form = Form();
  form->FormShow();
  form->edtYedekAdiChange("ABCDEFG");
  form->SunucuyaKaydet1Click();
  form->edtYedekAdiChange("ABCDEF");
  h_.ui.QueueConfirmation(false);
  form->SunucuyaKaydet1Click();
  EXPECT_EQ(h_.ui.calls().back().text, kOverwriteQuestion);
  EXPECT_EQ(Names(*form), std::vector<std::string>{"ABCDEFG"});
}

TEST_F(BackupManagerTest, FiveCharacterNamesAreRefusedOnSaveRestoreAndDelete) {
  // Planted directly, since the screen will not save such a name; save, restore and delete each
  // show the same too-short message, three in all, and the object stays.
  PutObject("ABCDE", "x");
  auto form = Form();
  form->FormShow();
  form->edtYedekAdiChange("ABCDE");
  form->SunucuyaKaydet1Click();
  Select(*form, "ABCDE");
  form->btnGeriYukleClick();
  EXPECT_EQ(form->status(), kRestoreFailedStatus);
  form->btnSilClick();
  EXPECT_EQ(h_.ui.Messages(), std::vector<std::string>(3, kNameTooShortMessage));
  EXPECT_EQ(Names(*form), std::vector<std::string>{"ABCDE"});
}

TEST_F(BackupManagerTest, DeleteRemovesTheBackupAndListsAgain) {
  PutObject("birinci yedek", "x");
  PutObject("ikinci yedek", "y");
  auto form = Form();
  form->FormShow();
  Select(*form, "birinci yedek");
  form->btnSilClick();
  EXPECT_EQ(h_.ui.Messages().back(), kDeletedMessage);
  EXPECT_EQ(Names(*form), std::vector<std::string>{"ikinci yedek"});
  EXPECT_FALSE(form->btnSilEnabled());
}

TEST_F(BackupManagerTest, ATruncatedArchiveRestoresNothing) {
  auto form = Form();
  form->FormShow();
  form->edtYedekAdiChange("tam yedek");
  form->SunucuyaKaydet1Click();
  const std::string whole = ReadBytes(StoredObject("tam yedek"));
  // Half of a real backup's bytes, stored under a new name; btnListeleClick below lists again so
  // the screen sees the new object.
  PutObject("kesik yedek", whole.substr(0, whole.size() / 2));
  const std::string lessons_before = SetFile("lesson.prg");
  const std::string options_before = SetFile("option.prg");
  form->btnListeleClick();
  Select(*form, "kesik yedek");
  form->btnGeriYukleClick();
  EXPECT_EQ(form->status(), kRestoreFailedStatus);
  // The error message starts with "Hata:", and the lesson and option files stay byte for byte as
  // they were.
  EXPECT_EQ(h_.ui.Messages().back().rfind("Hata:", 0), 0u) << h_.ui.Messages().back();
  EXPECT_EQ(SetFile("lesson.prg"), lessons_before);
  EXPECT_EQ(SetFile("option.prg"), options_before);
  EXPECT_EQ(h_.data.lessons.Count(), 1);
}

// The object's date decides which format is tried first; the message is that of the last try.
TEST_F(BackupManagerTest, ObjectsBeforeTheFormatDateAreReadAsLegacyTextFirst) {
  struct Case {
    int day;
    const char* last_step;
  };
  for (const Case c : {Case{4, "Step:x0.1"}, Case{5, "Step:x1."}}) {
    PutObject("bozuk yedek", "hiçbir biçimde olmayan veri");
    // std::tm fields run seconds, minutes, hours, day, then month from 0 and years from 1900; only
    // the day differs between cases.
    const std::tm september{0, 0, 12, c.day, 8, 124};
    std::tm copy = september;
    // timegm may normalise its argument, so it gets a copy of the const value; it reads the fields
    // as UTC.
    const auto when = std::chrono::system_clock::from_time_t(timegm(&copy));
    // The object file's time is set so the listing reports this moment as the backup's date.
    fs::last_write_time(StoredObject("bozuk yedek"), fs::file_time_type::clock::from_sys(when));
    auto form = Form();
    form->FormShow();
    Select(*form, "bozuk yedek");
    form->btnGeriYukleClick();
    EXPECT_NE(h_.ui.Messages().back().find(c.last_step), std::string::npos)
        << "day " << c.day << ": " << h_.ui.Messages().back();
  }
}

TEST_F(BackupManagerTest, LegacyTextReplacesTheListsAndAnEmptyFirstLineChangesNothing) {
  // Both payloads are zlib-compressed text in the legacy format; the first starts with an empty
  // line and must fail without touching lesson.prg.
  PutObject("bos satir", ZlibCompressed("\r\n{[]5]{[]1]1]]MATEMAT?K]MAT]4{{{{{"));
  PutObject("eski yedek", ZlibCompressed("{[]5]7{[]3]1]]MATEMAT?K]MAT]4{[]1]1]]9-#{{{{\r\n"));
  auto form = Form();
  form->FormShow();
  const std::string lessons_before = SetFile("lesson.prg");
  Select(*form, "bos satir");
  form->btnGeriYukleClick();
  EXPECT_EQ(form->status(), kRestoreFailedStatus);
  EXPECT_EQ(SetFile("lesson.prg"), lessons_before);
  EXPECT_EQ(h_.data.lessons.Count(), 1);

  Select(*form, "eski yedek");
  form->btnGeriYukleClick();
  EXPECT_EQ(form->status(), kRestoreDoneStatus) << h_.ui.Messages().back();
  // Reopening loads what the restore wrote to disk; the lesson, class and option values checked
  // below come from the second payload.
  h_.app.OpenProgramSet();
  ASSERT_EQ(h_.data.lessons.Count(), 1);
  EXPECT_EQ(h_.data.lessons.Find(3)->Lesson.Text(), "MATEMATÖK");
  EXPECT_EQ(h_.data.lessons.Find(3)->Wl, 4);
  EXPECT_EQ(h_.data.classes.Find(1)->Clss.Text(), "9-Ç");
  EXPECT_EQ(h_.data.option.days_in_use, 5);
  EXPECT_EQ(h_.data.option.hours_in_use, 7);
}

TEST_F(BackupManagerTest, ConvertAndSaveUploadsTheJsonExport) {
  auto form = Form();
  form->FormShow();
  form->edtYedekAdiChange("json yedek");
  // Uploads the JSON export under jsons/<code>/<name>.json, outside the backup keys, so the backup
  // list stays empty.
  form->DntrveKaydet1Click();
  EXPECT_EQ(h_.ui.Messages().back(), kConvertedMessage);
  ObjectStore store(settings_, kNetBucket);
  ASSERT_TRUE(store.DownloadFile(std::string("jsons/") + kCode + "/json yedek.json",
                                 h_.drive_root / "indirilen.json"));
  const auto json = nlohmann::json::parse(ReadBytes(h_.drive_root / "indirilen.json"));
  EXPECT_EQ(json["lessonList"]["lessons"][0]["lesson"], "MATEMATİK");
  EXPECT_EQ(Names(*form), std::vector<std::string>{}) << "the export is not a backup";
}

TEST_F(BackupManagerTest, AServerThatIsDownSaysSoAndChangesNothing) {
  // Port 9 on the local host is expected to refuse, so listing already fails in FormShow and the
  // status starts with "Hata:".
  settings_.endpoint = "http://127.0.0.1:9";
  auto form = Form();
  form->FormShow();
  EXPECT_EQ(form->status().rfind("Hata:", 0), 0u) << form->status();
  const std::string lessons_before = SetFile("lesson.prg");
  form->edtYedekAdiChange("deneme yedegi");
  form->SunucuyaKaydet1Click();
  // The failed upload leaves the set files unchanged.
  EXPECT_EQ(h_.ui.Messages().back(), kUploadFailedMessage);
  EXPECT_EQ(SetFile("lesson.prg"), lessons_before);
}

TEST_F(BackupManagerTest, WithoutAnInstitutionCodeTheScreenSaysWhereToEnterIt) {
  // With the code empty, the status points to where it is entered, and a save shows only that one
  // message.
  h_.data.progs.Find(1)->Kurum_Kodu.SetText("");
  auto form = Form();
  form->FormShow();
  EXPECT_EQ(form->status(), kNoInstitutionCodeStatus);
  form->edtYedekAdiChange("yil sonu 2024");
  form->SunucuyaKaydet1Click();
  EXPECT_EQ(h_.ui.Messages(), std::vector<std::string>{kEnterCodeMessage});
}

TEST(BackupManagerSetupTest, WithoutKeysTheScreenSaysHowToSetItUpAndCloses) {
  AppHarness h;
  h.OpenSet();
  // Empty settings: the screen shows one message naming the store settings file and then closes
  // itself.
  auto form = MakeBackupManager(h.app, h.drive_root / "orvanta", {});
  form->FormShow();
  ASSERT_EQ(h.ui.Messages().size(), 1u);
  EXPECT_NE(h.ui.Messages()[0].find(kStoreSettingsFile), std::string::npos);
  EXPECT_TRUE(form->closed());
}

TEST(BackupNameTest, KeysAreFilteredToPlainLetters) {
  EXPECT_EQ(FilteredName("yıl sonu 2024"), "yil sonu 2024");
  // Turkish letters map to plain ones except Ğ and ğ, which stay; underscore, slash, dot, é and !
  // are dropped.
  EXPECT_EQ(FilteredName("ÇÖÜçöüİıŞş"), "COUcouIiSs");
  EXPECT_EQ(FilteredName("Ğğ_/.é!"), "Ğğ");
  // StoredBackupName trims both ends and turns underscores into spaces, keeping ı as it is.
  EXPECT_EQ(StoredBackupName("  yıl_sonu "), "yıl sonu");
}

}  // namespace
}  // namespace orvanta::testing
