/*
 * Opens preference stores on a temporary folder and checks what outlasts a store, a damaged file,
 * an unwritable folder or a killed process. The tests write "preferences.json" themselves or
 * through one store, then open another on the same folder, which sees nothing but the disk. Errors
 * are logged rather than thrown, so the log is part of what is checked.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/storage/Preferences.h"
#include "support/GameTest.h"

namespace Vornak::Quenlor {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
 protected:
  // Declared before `file`, whose path is built from it.
  TemporaryFolder folder;
  std::filesystem::path file = folder.path() / "preferences.json";
  ErrorLog errors;
};

TEST_F(PreferencesTest, ValuesOutlastTheRunAndWrongTypesReadAsTheFallback) {
  // The result is true on failure, so false means that the file was written.
  ASSERT_FALSE(writeFileAtomically(
      file, R"({"huge": 99999999999, "vast": 1e300, "list": [1], "toggle": 1.0, "half": 0.5})"));
  {
    // save() is not called: the values must be on disk once the store has gone at the end of this
    // block.
    Preferences first(folder.path());
    first.setInt("count", -3);
    first.setFloat("volume", 12.5f);
    first.setString("when", "soon");
  }
  Preferences second(folder.path());
  EXPECT_EQ(second.getInt("count"), -3);
  EXPECT_EQ(second.getFloat("volume"), 12.5f);
  EXPECT_EQ(second.getString("when"), "soon");
  // 99999999999 and 1e300 do not fit an int, 0.5 is not whole, and the others are a list, a text
  // or not there. All give the fallback, and none counts as an error.
  for (const char* key : {"huge", "vast", "list", "when", "absent", "half"})
    EXPECT_EQ(second.getInt(key, 7), 7) << key;
  // A whole number written with a point is still a whole number.
  EXPECT_EQ(second.getInt("toggle"), 1);
  EXPECT_EQ(second.getFloat("vast", 7), 7);
  EXPECT_EQ(errors.count(), 0);
}

TEST_F(PreferencesTest, EachCorruptFileIsSetAsideAndKept) {
  // One file breaks off, the other is valid JSON but not an object. The second copy gets a number,
  // so the first is not overwritten.
  for (const char* damaged : {R"({"count": 3)", "[1, 2]"}) {
    ASSERT_FALSE(writeFileAtomically(file, damaged));
    Preferences(folder.path()).setInt("count", 1);
  }
  EXPECT_THAT(errors.lines(), ElementsAre(HasSubstr(file.string()), HasSubstr(file.string())));
  EXPECT_EQ(readFile(file.string() + ".corrupt"), R"({"count": 3)");
  EXPECT_EQ(readFile(file.string() + ".corrupt2"), "[1, 2]");
  EXPECT_EQ(Preferences(folder.path()).getInt("count"), 1);
}

TEST_F(PreferencesTest, ADamagedFileCostsOnlyTheValuesThatCannotBeRead) {
  struct Case {
    std::string text;
    std::vector<std::string> kept, dropped;
    const char* said;
  };
  // The text literal is split after \xFF because the zeros that follow would be read as part of
  // the escape.
  const Case cases[] = {
      {"{\"a\": 1, \"Hydra_UnlockAtTotalSeconds\": \"17\xFF"
       "00\", \"b\": \"x\"}",
       {"a", "b"},
       {"Hydra_UnlockAtTotalSeconds"},
       R"(the value of "Hydra_UnlockAtTotalSeconds" cannot be read)"},
      // The last value may have been cut short too.
      {R"({"a": 1, "b": 12x, "c": 3, "d": 45)", {"a", "c"}, {"b", "d"}, "the file ends early"},
      {R"({"a": "\ud800", "b": 2, "c": [1, 2 "d": 5})",
       {"b"},
       {"a", "c"},
       R"(the values of "a", "c" cannot be read)"},
      {"{\"\xFF\": 1, \"b\": 2.5}", {"b"}, {}, "the entry at byte 1"},
      {R"({"a": 1, "b": "unfinished)", {"a"}, {"b"}, "ends early"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    ASSERT_FALSE(writeFileAtomically(file, test.text));
    auto expectKept = [&](const Preferences& store) {
      for (const std::string& key : test.kept) EXPECT_TRUE(store.has(key)) << key;
      for (const std::string& key : test.dropped) EXPECT_FALSE(store.has(key)) << key;
    };
    const int before = errors.count();
    expectKept(Preferences(folder.path()));
    // What was kept has been saved whole.
    expectKept(Preferences(folder.path()));
    // Both openings together may add a single line: the first repairs and saves, so the second
    // finds nothing to report.
    EXPECT_THAT(std::vector(errors.lines().begin() + before, errors.lines().end()),
                ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr(test.said),
                                  HasSubstr(fmt::format("; {} other", test.kept.size())),
                                  HasSubstr("set aside as preferences.json.corrupt"))));
    EXPECT_EQ(readFile(file.string() + ".corrupt"), test.text);
    // Otherwise the next case would be set aside as ".corrupt2" and miss the expected name.
    std::filesystem::remove(file.string() + ".corrupt");
  }
  ASSERT_FALSE(writeFileAtomically(file, "{\"count\": 3, \"x\": \"\xFF\"}"));
  EXPECT_EQ(Preferences(folder.path()).getInt("count"), 3);
}

// The number in a draft's name is that of the process that wrote it. 999999999 is beyond what
// Linux gives out, and process 1 is running; "notes.new" has no number and is left alone.
TEST_F(PreferencesTest, OpeningTheStoreRemovesTheDraftsOfCopiesThatHaveStopped) {
  const std::filesystem::path stopped = file.string() + ".999999999.new";
  const std::filesystem::path mine = folder.path() / fmt::format("map2.json.{}.new", getpid());
  const std::filesystem::path running = folder.path() / "map1.json.1.new";
  const std::filesystem::path other = folder.path() / "notes.new";
  for (const auto& draft : {stopped, mine, running, other})
    ASSERT_FALSE(writeFileAtomically(draft, "draft"));
  Preferences store(folder.path());
  EXPECT_FALSE(std::filesystem::exists(stopped));
  EXPECT_FALSE(std::filesystem::exists(mine));
  EXPECT_TRUE(std::filesystem::exists(running));
  EXPECT_TRUE(std::filesystem::exists(other));
  EXPECT_EQ(errors.count(), 0);
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenIsReportedOnce) {
  // A plain file stands where the folder's parent should be, so the folder cannot be created.
  // Values are still kept in memory, and the second save adds no second line.
  ASSERT_FALSE(writeFileAtomically(folder.path() / "plain", ""));
  Preferences store(folder.path() / "plain" / "data");
  for (int value : {1, 2}) {
    store.setInt("count", value);
    store.save();
  }
  EXPECT_EQ(store.getInt("count"), 2);
  EXPECT_THAT(errors.lines(), ElementsAre(HasSubstr("preferences.json")));
}

TEST_F(PreferencesTest, AKillWhileSavingLeavesAWholeFile) {
  constexpr size_t kLength = 300000;
  // A first whole file, so that a kill before the writer's first save finds one too.
  Preferences(folder.path()).setString("long", std::string(kLength, 'a'));
  for (int round = 0; round < 15; ++round) {
    pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      Preferences store(folder.path());
      // Never returns into the test framework; the child ends by being killed.
      for (int i = 0;; ++i) {
        store.setString("long", std::string(kLength, char('a' + i % 26)));
        store.save();
      }
    }
    // From 8 ms to 26.2 ms over the rounds, so that the kill falls at different points of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(8000 + 1300 * round));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    // All texts have the same length, so a full length shows a complete file, old or new. Had it
    // been damaged, the fallback or a shorter text would come back.
    ASSERT_EQ(Preferences(folder.path()).getString("long").size(), kLength);
  }
}

}  // namespace

}  // namespace Vornak::Quenlor
