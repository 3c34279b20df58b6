// The print dialog, the preview and the range question over a small school on a temporary
// drive, with a back end that records what would have gone to paper or PDF.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "data/program_set_io.h"
#include "printing/preview_form.h"
#include "printing/prn_ch_form.h"
#include "printing/prog_prn_form.h"
#include "support/recording_event_log.h"
#include "support/school_builder.h"
#include "support/scripted_user_interface.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

// One recorded output: where it went, for which print type and with which entity numbers.
struct PrintedJob {
  std::string target;  // "printer" or the PDF path
  int print_type = 0;
  std::vector<int> entity_nos;
};

// Records print and PDF requests instead of producing output. Each returns failure, which a test
// sets to make a job fail; the preview then shows that text as a message.
class RecordingBackEnd : public PrintBackEnd {
 public:
  std::string Print(const PrintRequest& request, const std::vector<int>& nos) override {
    jobs.push_back({"printer", request.print_type, nos});
    return failure;
  }
  // Logs the suggested file name and answers with pdf_path. An empty path stands for a cancelled
  // dialog.
  std::string ChoosePdfFile(const std::string& suggested) override {
    offered.push_back(suggested);
    return pdf_path;
  }
  std::string WritePdf(const std::string& path, const PrintRequest& request,
                       const std::vector<int>& nos) override {
    jobs.push_back({path, request.print_type, nos});
    return failure;
  }

  std::vector<PrintedJob> jobs;
  std::vector<std::string> offered;
  std::string pdf_path = "/tmp/belge.pdf";
  std::string failure;
};

class PrintScreensTest : public ::testing::Test {
 protected:
  // Paths point at the temporary drive before the set is opened. Three teachers and one class are
  // added, linked by one common lesson of teachers[0]. The four screens are registered so the UI
  // can record their opening.
  PrintScreensTest() {
    school.data().paths = DataPaths(drive.path());
    OpenProgramSet(school.data(), clock);
    for (int i = 0; i < 3; ++i) teachers.push_back(school.AddTeacher());
    klass = school.AddClass();
    school.AddCommon(school.AddLesson(2), {klass}, {teachers[0]});
    for (ScreenId id : {ScreenId::kPrintDialog, ScreenId::kPrintPreview, ScreenId::kPrintRange,
                        ScreenId::kTimetableExport}) {
      screens.Register(id);
    }
  }

  // The option record as the file on disk holds it.
  std::string OptionFileBytes() {
    // Rereads the file on every call, so tests see what was written to disk rather than the copy
    // in memory.
    std::ifstream in(SetFile(school.data(), kOptionFile), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static int32_t IntIn(const std::string& bytes, size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
  }

  // Answers "YAZDIR" with the choice, or cancels.
  void AnswerRange(std::optional<int> choice) {
    // Runs when the range screen opens. It builds a real TPrnChForm, then either presses cancel or
    // picks the radio item and presses OK. The form's result goes back to the caller.
    ui.OnScreen(ScreenId::kPrintRange, [this, choice] {
      TPrnChForm form(app);
      if (!choice) {
        form.CancelBtnClick();
      } else {
        form.RadioGroup1Click(*choice);
        form.OkBtnClick();
      }
      return form.result();
    });
  }

  // print_type and entity_kind must be set before the preview is built. Each call replaces the
  // previous preview, so a reference from an earlier call no longer refers to a live form.
  TPreviewForm& OpenPreview(int print_type, EntityKind kind = EntityKind::kTeacher) {
    app.print.print_type = print_type;
    app.print.entity_kind = kind;
    preview = std::make_unique<TPreviewForm>(app, back_end);
    preview->FormActivate();
    return *preview;
  }

  TempDir drive;
  SchoolBuilder school;
  FixedClock clock{LocalDateTime{2024, 10, 7, 9, 30, 0, 0}};
  ScriptedUserInterface ui;
  RecordingEventLog log;
  ScreenRegistry screens;
  // app is built from the members declared above it, so their order matters. preview is declared
  // after back_end and is therefore destroyed first.
  AppContext app{school.data(), clock, ui, log, screens, {}};
  RecordingBackEnd back_end;
  std::unique_ptr<TPreviewForm> preview;
  std::vector<int> teachers;
  int klass = 0;
};

// --- The print dialog ---------------------------------------------------------------------------

TEST_F(PrintScreensTest, TheDocumentAndTheEntityKindGiveThePrintType) {
  struct Case {
    EntityKind kind;
    int document;
    int print_type;
  };
  // The hand program, document 0, gives print type 2 * kind - 1, and document 1 gives one more.
  // For example, a room list sheet is 2 * 3 - 1 + 1 = 6. The days direction shows only for
  // document 0.
  const Case cases[] = {
      {EntityKind::kTeacher, 0, 1}, {EntityKind::kTeacher, 1, 2}, {EntityKind::kClass, 0, 3},
      {EntityKind::kClass, 1, 4},   {EntityKind::kRoom, 0, 5},    {EntityKind::kRoom, 1, 6},
  };
  for (const Case& c : cases) {
    app.print.entity_kind = c.kind;
    TProgPrnForm form(app);
    EXPECT_EQ(app.print.print_type, 2 * static_cast<int>(c.kind) - 1) << "opens on El Programı";
    form.RadioGroup1Click(c.document);
    EXPECT_EQ(app.print.print_type, c.print_type);
    EXPECT_EQ(form.DaysDirectionVisible(), c.document == 0);
  }
}

TEST_F(PrintScreensTest, TheDaysDirectionIsKeptPerPrintType) {
  app.print.entity_kind = EntityKind::kTeacher;
  TProgPrnForm form(app);
  // A hand program starts with days vertical (0).
  EXPECT_EQ(form.days_direction(), 0);  // hand programs default to days vertical
  form.RadioGroup2Click(1);
  // The choice is stored at once for type 1 in the option record.
  EXPECT_EQ(app.data.option.days_direction(1), 1);
  form.RadioGroup1Click(1);
  EXPECT_EQ(form.days_direction(), 1);  // the list sheet's own default
  form.RadioGroup1Click(0);
  // Returning to type 1 shows its stored choice, while type 3 keeps 0.
  EXPECT_EQ(form.days_direction(), 1);  // what was chosen for the hand program
  EXPECT_EQ(app.data.option.days_direction(3), 0);
  // The export screen receives the current days direction.
  form.SpeedButton1Click();
  EXPECT_EQ(app.print.days_direction, 1);
  EXPECT_EQ(ui.OpenedScreens(), (std::vector<ScreenId>{ScreenId::kTimetableExport}));
}

TEST_F(PrintScreensTest, BaskiOnIzlemeOpensThePreviewAndKapatCloses) {
  app.print.entity_kind = EntityKind::kRoom;
  TProgPrnForm form(app);
  form.RadioGroup1Click(1);
  form.PrintBtnClick();
  EXPECT_EQ(ui.OpenedScreens(), (std::vector<ScreenId>{ScreenId::kPrintPreview}));
  EXPECT_EQ(app.print.print_type, 6);
  form.CloseBtnClick();
  EXPECT_TRUE(form.closed());
}

// --- The preview ---------------------------------------------------------------------------------

TEST_F(PrintScreensTest, TheEntityListShowsForHandProgramsOnly) {
  // The preset teacher is preselected and appears in the request.
  app.print.teacher_no = teachers[1];
  TPreviewForm& form = OpenPreview(1);
  EXPECT_TRUE(form.EntityListVisible());
  EXPECT_EQ(form.entities().rows().size(), 3u);
  EXPECT_EQ(form.entities().SelectedNo(), teachers[1]);
  EXPECT_EQ(form.Request().entity_no, teachers[1]);
  // None of these types shows or fills an entity list. The loop checks preview rather than form,
  // because OpenPreview has replaced it.
  for (int type : {2, 4, 6, 8, 9, 10, 11}) {
    EXPECT_FALSE(OpenPreview(type).EntityListVisible()) << type;
    EXPECT_TRUE(preview->entities().rows().empty()) << type;
  }
}

TEST_F(PrintScreensTest, AClickInTheListShowsThatEntityAndHandsItBack) {
  TPreviewForm& form = OpenPreview(1);
  // Row 0 is the title, so row 2 is teachers[1]. The click also writes that teacher back into
  // app.print.
  form.entities().SelectCell({2, 1});  // the second teacher's row (row 0 is the title)
  EXPECT_EQ(form.Request().entity_no, teachers[1]);
  EXPECT_EQ(app.print.teacher_no, teachers[1]);
}

TEST_F(PrintScreensTest, AHandedOverListIsTheOneOffered) {
  // A handed-over list replaces the full teacher list and keeps its order.
  app.print.entity_nos = {teachers[2], teachers[0]};
  TPreviewForm& form = OpenPreview(1);
  ASSERT_EQ(form.entities().rows().size(), 2u);
  EXPECT_EQ(form.entities().rows()[0].no, teachers[2]);
  EXPECT_EQ(form.entities().SelectedNo(), teachers[2]);
}

TEST_F(PrintScreensTest, UygulaWritesTheOptionFileAndARefusedFieldWritesNothing) {
  TPreviewForm& form = OpenPreview(2);
  form.LeftMarginChange("5");
  form.FontSizeChange("7");
  form.OrientationClick(0);
  form.ApplyBtnClick();
  std::string bytes = OptionFileBytes();
  // Type 2's values sit at slot offset 4 in the written file.
  ASSERT_EQ(bytes.size(), 5976u);
  EXPECT_EQ(IntIn(bytes, 5652 + 4), 5);
  EXPECT_EQ(IntIn(bytes, 5572 + 4), 7);
  EXPECT_EQ(IntIn(bytes, 4112 + 4), 0);
  EXPECT_EQ(form.Request().settings.left_margin, 5);

  // 'x' is refused before anything is stored, so the valid 9 typed with it is not applied in
  // memory or on disk.
  form.TopMarginChange("x");
  form.LeftMarginChange("9");
  form.ApplyBtnClick();
  EXPECT_EQ(ui.Errors(), (std::vector<std::string>{"'x' geçerli bir tam sayı değil."}));
  EXPECT_EQ(OptionFileBytes(), bytes);
  EXPECT_EQ(app.data.option.left_margin(2), 5);
}

TEST_F(PrintScreensTest, TheDatesAreStoredOnEveryKeystrokeAndWrittenOnClosing) {
  TPreviewForm& form = OpenPreview(1);
  // Text is stored as typed, even when incomplete.
  form.DocumentDateChange("07.10.2");
  EXPECT_EQ(app.data.option.document_date.Text(), "07.10.2");
  form.ApplicationDateChange("14.10.2024");
  EXPECT_EQ(app.data.option.application_date.Text(), "14.10.2024");
  EXPECT_EQ(form.Request().texts.application_date, "14.10.2024");
  form.CloseBtnClick();
  form.FormClose();
  const std::string bytes = OptionFileBytes();
  // The application date is written at 5925 as a length byte of 10 followed by its ten characters.
  EXPECT_EQ(bytes.substr(5925, 11), std::string("\x0a") + "14.10.2024");
}

TEST_F(PrintScreensTest, DoubleClickOnYaziFontuRestoresTheDefaults) {
  TPreviewForm& form = OpenPreview(1);
  form.FontChosen("Courier New", 14);
  form.DocumentNumberChange("12");
  form.ApplyBtnClick();
  EXPECT_EQ(app.data.option.font_size(1), 14);
  // Restores type 1's defaults, clears the document number and writes the file; the font size at
  // 5572 then reads 8.
  form.StaticText3DblClick();
  EXPECT_EQ(form.controls().font_name, "Arial");
  EXPECT_EQ(form.controls().font_size, "8");
  EXPECT_EQ(form.controls().document_number, "");
  EXPECT_EQ(IntIn(OptionFileBytes(), 5572), 8);
}

TEST_F(PrintScreensTest, ARecordWithoutPrintSettingsGetsTheDefaults) {
  // A zero font size in every type gives type 4 its defaults: size 5 and orientation 1.
  for (int t = 1; t <= 11; ++t) app.data.option.font_size(t) = 0;
  TPreviewForm& form = OpenPreview(4, EntityKind::kClass);
  EXPECT_EQ(form.controls().font_size, "5");
  EXPECT_EQ(form.controls().orientation, 1);
}

TEST_F(PrintScreensTest, YazdirPrintsTheRangeChosenOneDocumentPerEntity) {
  struct Case {
    const char* name;
    int selected_row;
    std::optional<int> choice;
    std::vector<int> printed;  // indexes into teachers; empty = no job
  };
  // selected_row indexes teachers, and the grid row is one more because of the title row. Each
  // case opens a new preview, which the range answer queued just before applies to.
  const Case cases[] = {
      {"Seçim", 1, 0, {1}},
      {"Seçim'den itibaren", 1, 1, {1, 2}},
      {"Seçim'den itibaren on the last row", 2, 1, {2}},
      {"Tümü", 2, 2, {0, 1, 2}},
      {"İptal", 0, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    back_end.jobs.clear();
    AnswerRange(c.choice);
    TPreviewForm& form = OpenPreview(1);
    form.entities().SelectCell({c.selected_row + 1, 1});
    form.PrintBtnClick();
    std::vector<int> expected;
    for (int i : c.printed) expected.push_back(teachers[i]);
    if (expected.empty()) {
      EXPECT_TRUE(back_end.jobs.empty()) << c.name;
      continue;
    }
    // One job carries all the chosen entities.
    ASSERT_EQ(back_end.jobs.size(), 1u) << c.name;
    EXPECT_EQ(back_end.jobs[0].target, "printer");
    EXPECT_EQ(back_end.jobs[0].entity_nos, expected) << c.name;
  }
  EXPECT_FALSE(ui.busy());
}

TEST_F(PrintScreensTest, ListSheetsPrintWithoutAskingForARange) {
  TPreviewForm& form = OpenPreview(2);
  form.PrintBtnClick();
  ASSERT_EQ(back_end.jobs.size(), 1u);
  EXPECT_EQ(back_end.jobs[0].print_type, 2);
  EXPECT_TRUE(back_end.jobs[0].entity_nos.empty());
  EXPECT_TRUE(ui.OpenedScreens().empty());
}

TEST_F(PrintScreensTest, PdfAsksForTheFileAndReportsAFailure) {
  AnswerRange(2);
  TPreviewForm& form = OpenPreview(3, EntityKind::kClass);
  // The failure text comes back as the only message.
  back_end.failure = "PDF dosyası yazılamadı.";
  form.btnPDFClick();
  EXPECT_EQ(back_end.offered, (std::vector<std::string>{"Sınıf El Programı.pdf"}));
  ASSERT_EQ(back_end.jobs.size(), 1u);
  EXPECT_EQ(back_end.jobs[0].target, "/tmp/belge.pdf");
  EXPECT_EQ(back_end.jobs[0].entity_nos, (std::vector<int>{klass}));
  EXPECT_EQ(ui.Messages(), (std::vector<std::string>{"PDF dosyası yazılamadı."}));

  back_end.jobs.clear();
  // With no file chosen, no job is sent.
  back_end.pdf_path.clear();  // the file dialog cancelled
  form.btnPDFClick();
  EXPECT_TRUE(back_end.jobs.empty());
}

TEST_F(PrintScreensTest, APrintTypeWithoutLayoutSaysSoAndPrintsNothing) {
  // Type 7 has no layout, so both the print and the PDF buttons refuse, with one message each.
  TPreviewForm& form = OpenPreview(7);
  EXPECT_FALSE(form.MissingLayoutText().empty());
  form.PrintBtnClick();
  form.btnPDFClick();
  EXPECT_TRUE(back_end.jobs.empty());
  EXPECT_EQ(ui.Messages().size(), 2u);
}

}  // namespace
}  // namespace orvanta::testing
