#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/storage/Preferences.h"
#include "support/GameTest.h"

namespace Vornak::Quenlor {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  std::filesystem::path file = folder.path() / "preferences.json";
  ErrorLog errors;
};

TEST_F(PreferencesTest, ValuesOutlastTheRunAndWrongTypesReadAsTheFallback) {
  ASSERT_FALSE(writeFileAtomically(file, R"({"huge": 99999999999, "vast": 1e300, "list": [1]})"));
  {
    Preferences first(folder.path());
    first.setInt("count", -3);
    first.setFloat("volume", 12.5f);
    first.setString("when", "soon");
  }
  Preferences second(folder.path());
  EXPECT_EQ(second.getInt("count"), -3);
  EXPECT_EQ(second.getFloat("volume"), 12.5f);
  EXPECT_EQ(second.getString("when"), "soon");
  for (const char* key : {"huge", "vast", "list", "when", "absent"})
    EXPECT_EQ(second.getInt(key, 7), 7) << key;
  EXPECT_EQ(second.getFloat("vast", 7), 7);
  EXPECT_EQ(errors.count(), 0);
}

TEST_F(PreferencesTest, EachCorruptFileIsSetAsideAndKept) {
  for (const char* damaged : {R"({"count": 3)", "[1, 2]"}) {
    ASSERT_FALSE(writeFileAtomically(file, damaged));
    Preferences(folder.path()).setInt("count", 1);
  }
  EXPECT_THAT(errors.lines(), ElementsAre(HasSubstr(file.string()), HasSubstr(file.string())));
  EXPECT_EQ(readFile(file.string() + ".corrupt"), R"({"count": 3)");
  EXPECT_EQ(readFile(file.string() + ".corrupt2"), "[1, 2]");
  EXPECT_EQ(Preferences(folder.path()).getInt("count"), 1);
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenIsReportedOnce) {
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
  Preferences(folder.path()).setString("long", std::string(kLength, 'a'));
  for (int round = 0; round < 15; ++round) {
    pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      Preferences store(folder.path());
      for (int i = 0;; ++i) {
        store.setString("long", std::string(kLength, char('a' + i % 26)));
        store.save();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(8000 + 1300 * round));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    ASSERT_EQ(Preferences(folder.path()).getString("long").size(), kLength);
  }
}

}  // namespace

}  // namespace Vornak::Quenlor
