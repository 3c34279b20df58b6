/*
 * Runs the board command and the board web server on one demo school, which the suite builds and
 * places once and every test shares. BoardJson calls the command at a given moment and parses its
 * JSON. BoardServerTest binds a server to a free loopback port for each test and serves it from a
 * background thread. It checks that the server answers only the page and the JSON lists, accepts
 * no writes, and reads the set again after its files change.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "cli/board_server.h"
#include "cli/command_runner.h"
#include "data/program_set_io.h"
#include "data/record_file.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

// A placed demo school on a Wednesday at 10:15, the third lesson hour of the demo day.
constexpr const char* kWednesdayMorning = "09.12.2026 10:15";

class BoardCommandTest : public ::testing::Test {
 protected:
  // The demo school is created and placed once and shared by every test, BoardServerTest's
  // included; TearDownTestSuite deletes it.
  static void SetUpTestSuite() {
    school_ = new TempDir;
    ASSERT_EQ(RunCommand(school_->path(), {"demo", "--classes", "6"}).exit_code, 0);
    ASSERT_EQ(RunCommand(school_->path(), {"autoplace"}).exit_code, 0);
  }
  static void TearDownTestSuite() { delete school_; }

  static nlohmann::json BoardJson(const std::string& at) {
    // The JSON comes on standard output; a failing exit is reported with its error text before the
    // output is parsed.
    const CommandResult board = RunCommand(school_->path(), {"board", "--at", at, "--json"});
    EXPECT_EQ(board.exit_code, 0) << board.err;
    return nlohmann::json::parse(board.out);
  }

  static TempDir* school_;
};

TempDir* BoardCommandTest::school_ = nullptr;

TEST_F(BoardCommandTest, ListsWhoIsInALessonAtTheMomentGiven) {
  const nlohmann::json board = BoardJson(kWednesdayMorning);
  // At 10:15 on this date the third hour is current on weekday 3. Seven lists come back, and the
  // first has rows and three columns.
  EXPECT_EQ(board["saat"], 3);
  EXPECT_EQ(board["gun"], 3);
  ASSERT_EQ(board["listeler"].size(), 7u);
  EXPECT_EQ(board["listeler"][0]["baslik"], "DERSTEKİ ÖĞRETMENLER");
  EXPECT_FALSE(board["listeler"][0]["satirlar"].empty());
  EXPECT_EQ(board["listeler"][0]["sutunlar"].size(), 3u);
}

TEST_F(BoardCommandTest, BeforeTheFirstLessonEveryListIsEmpty) {
  const nlohmann::json board = BoardJson("09.12.2026 07:00");
  for (const auto& list : board["listeler"]) {
    EXPECT_TRUE(list["satirlar"].empty()) << list["baslik"];
  }
}

TEST_F(BoardCommandTest, RefusesAMomentThatIsNoDate) {
  // A 31 February, a date without a time, hour 24 and a plain word must all give a nonzero exit.
  for (const char* at : {"31.02.2026 10:00", "09.12.2026", "09.12.2026 24:00", "yarın"}) {
    EXPECT_NE(RunCommand(school_->path(), {"board", "--at", at}).exit_code, 0) << at;
  }
}

// The server on a free loopback port, serving on a thread of its own until the test ends.
class BoardServerTest : public BoardCommandTest {
 protected:
  void SetUp() override {
    LocalDateTime moment;
    ASSERT_TRUE(cli::ParseMomentText(kWednesdayMorning, moment));
    // The source gets the same fixed Wednesday moment as the command tests, together with the
    // shared school's root.
    source_ = std::make_unique<cli::BoardSource>(school_->path(), clock_, moment);
    server_ = std::make_unique<cli::BoardServer>(*source_);
    std::string error;
    // Port 0 lets the system pick a free port. Bind returns that port, or a non-positive value
    // with error filled in.
    port_ = server_->Bind({"127.0.0.1", 0}, error);
    ASSERT_GT(port_, 0) << error;
    thread_ = std::thread([this] { server_->Run(); });
  }
  void TearDown() override {
    // Stop comes before join, because the thread ends only when Run returns.
    server_->Stop();
    if (thread_.joinable()) thread_.join();
  }
  httplib::Client Client() const { return httplib::Client("127.0.0.1", port_); }
  static std::filesystem::path TeacherFile() {
    return school_->path() / "Quillen" / "Orvanta" / "01" / kTeacherFile;
  }
  nlohmann::json Lists() {
    const auto response = Client().Get("/board.json");
    EXPECT_TRUE(response && response->status == 200);
    // A missing response has already failed the EXPECT; returning a null JSON avoids dereferencing
    // it.
    return response ? nlohmann::json::parse(response->body) : nlohmann::json();
  }

  SystemClock clock_;
  std::unique_ptr<cli::BoardSource> source_;
  std::unique_ptr<cli::BoardServer> server_;
  int port_ = 0;
  std::thread thread_;
};

TEST_F(BoardServerTest, ServesThePageAndTheLists) {
  httplib::Client client = Client();
  const auto page = client.Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->body.find("BİLGİ PANOSU"), std::string::npos);
  const auto lists = client.Get("/board.json");
  ASSERT_TRUE(lists);
  EXPECT_EQ(lists->status, 200);
  EXPECT_EQ(nlohmann::json::parse(lists->body)["listeler"].size(), 7u);
}

TEST_F(BoardServerTest, AnswersNothingButTheBoardAndChangesNothing) {
  const std::string before = ReadBytes(TeacherFile());
  httplib::Client client = Client();
  // Every other path must get 404: the record file's name, parent-directory paths in plain and
  // percent-encoded form, a path under board.json, and index.html.
  for (const char* path : {"/teacher.prg", "/../Quillen/Orvanta/prog.prg", "/board.json/x",
                           "/%2e%2e/%2e%2e/etc/passwd", "/index.html"}) {
    const auto response = client.Get(path);
    ASSERT_TRUE(response) << path;
    EXPECT_EQ(response->status, 404) << path;
  }
  // Writing methods get an error status on both served paths, and the teacher file is then
  // compared byte for byte.
  for (const auto& response : {client.Post("/board.json", "{}", "application/json"),
                               client.Put("/", "x", "text/plain"), client.Delete("/board.json")}) {
    ASSERT_TRUE(response);
    EXPECT_GE(response->status, 400);
  }
  EXPECT_EQ(ReadBytes(TeacherFile()), before);
}

// Runs last in its suite: it changes the shared school.
TEST_F(BoardServerTest, ReadsTheSetAgainWhenItsFilesChange) {
  // List 4 is expected to grow by exactly one once this teacher has no Wednesday lessons.
  const size_t free_before = Lists()["listeler"][4]["satirlar"].size();
  SchoolData data(school_->path());
  // The set is opened apart from the server and changed in memory, and only the teacher file is
  // written back.
  OpenProgramSet(data, clock_);
  data.teachers.At(0).LTP(3) = 0;  // no lessons on Wednesday any more
  SaveList(data.teachers, TeacherFile());
  // The same server and source answer again without a restart, so the new count shows that the
  // file was read afresh.
  EXPECT_EQ(Lists()["listeler"][4]["satirlar"].size(), free_before + 1);
}

}  // namespace
}  // namespace orvanta::testing
