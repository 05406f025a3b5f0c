/*
 * Runs the drive tool as a separate process on short scripts and judges it by exit code, standard
 * output and standard error. Each test has a scratch folder for the script and, where preferences
 * matter, the save folder. A script given as a file is checked whole before its first command,
 * while one on standard input runs line by line, so a bad line leaves different output in the two
 * modes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/DriveRun.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

using test::DriveRun;

class DriveScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch_ = test::makeScratch("quillmoor-drive-test");
        ASSERT_FALSE(scratch_.empty());
        ASSERT_TRUE(fs::exists(kDrive)) << kDrive << " is not built";
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // Runs the tool on `script`, as a file or on standard input, with `options` before it.
    DriveRun drive(const std::string& script, bool fromFile = true, const std::string& options = "") {
        fs::path file = scratch_ / "script.txt";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the tool or the shell opens the file.
        std::ofstream(file) << script;
        std::string command = std::string(kDrive) + " " + options;
        command += fromFile ? " '" + file.string() + "'" : " < '" + file.string() + "'";
        return test::runCaught(command, scratch_);
    }

    static constexpr const char* kDrive = test::kDriveTool;
    fs::path scratch_;
};

TEST_F(DriveScriptTest, AScriptThatCannotRunNamesItsLineAndRunsNothing) {
    struct Case {
        const char* script;
        const char* says;
    };
    const Case cases[] = {
        {"get a\n\n# a comment\nbogus 3\n", "line 4: unknown command \"bogus\""},
        {"set k text \"not closed\n", "line 1: a double quote is not closed"},
        {"get a\ntap 1 2 3\n", "line 2: tap takes"},
        {"wait -1\n", "line 1: the seconds must not be negative"},
        {"wait soon\n", "line 1: the seconds must be a number, not \"soon\""},
        {"set k int 1.5\n", "line 1: the value must be a whole number"},
        {"set k float 1\n", "line 1: set takes int or text"},
        {"key F1\n", "line 1: unknown key \"F1\""},
        {"shot screen.jpg\n", "line 1: a screenshot is a .png file"},
        {"dump now\n", "line 1: dump takes"},
    };
    for (const Case& c : cases) {
        DriveRun run = drive(c.script);
        EXPECT_EQ(run.exit, 1) << c.script;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.script << "\nstderr: " << run.err;
        // Checked before the game starts: not even the first line's answer is printed.
        EXPECT_EQ(run.out, "") << c.script;
    }
}

TEST_F(DriveScriptTest, StandardInputRunsLineByLineUpToTheFailingLine) {
    // A missing key answers with an empty line and the wait prints nothing, so the output is one
    // newline; a second would mean that the run went on past the bad line.
    DriveRun run = drive("get missing\nwait 0\nnope\nget missing\n", false);
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.out, "\n");
    EXPECT_NE(run.err.find("line 3: unknown command \"nope\""), std::string::npos) << run.err;
}

TEST_F(DriveScriptTest, QuotedWordsKeepTheirBlanksAndPreferencesComeBack) {
    // Both runs name the same save folder, so the second process can only know the values from
    // what the first one stored.
    const std::string save = "--save '" + (scratch_ / "save").string() + "'";
    DriveRun first = drive(
        "set \"my key\" text \"two  words \\\"quoted\\\" \\\\ end\"\n"
        "   set\tcoins int -7\n"
        "set empty text \"\"\n",
        true, save);
    EXPECT_EQ(first.exit, 0) << first.err;
    EXPECT_EQ(first.out, "");

    DriveRun second = drive("get \"my key\"\nget coins\nget empty\nget missing\n", true, save);
    EXPECT_EQ(second.exit, 0) << second.err;
    // The stored empty text and the key that was never set both answer with an empty line, hence
    // the two newlines after -7.
    EXPECT_EQ(second.out, "two  words \"quoted\" \\ end\n-7\n\n\n");
}

TEST_F(DriveScriptTest, BadOptionsAreRefusedWithTheUsage) {
    // The script itself is valid, so the failure can only come from the options.
    for (const char* options : {"--speed 2", "--seed x", "--seed -1", "--now tomorrow"}) {
        DriveRun run = drive("get a\n", true, options);
        EXPECT_EQ(run.exit, 1) << options;
        EXPECT_NE(run.err.find("usage: quillmoor-drive"), std::string::npos) << options << ": " << run.err;
    }
}

}  // namespace
}  // namespace qm
