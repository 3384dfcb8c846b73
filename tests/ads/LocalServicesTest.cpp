/*
 * Tests the built-in advert services with real files and real HTTP servers on this machine. Most
 * tests write settings.json, restart the game so that it is read, and then run frames until the
 * country lookup or the remote configuration has an outcome. Game time is held during those waits,
 * so the delays before a retry can be measured apart from network time. The rest cover consent,
 * with the record files it governs, and the size limit of the log.
 */
#include <fstream>
#include <thread>

#include "ads/CheckIpLocation.h"
#include "ads/GDPR.h"
#include "ads/RemoteConfigMgr.h"
#include "ads/local/JsonLinesLog.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Graphic.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace TorvFramework {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using engine::Json;
namespace fs = std::filesystem;

// Parses each line by itself, so a record that was cut short or spread over two lines makes the
// calling test fail. A file that is not there gives an empty list.
std::vector<Json> ReadLines(const fs::path& file) {
  std::vector<Json> records;
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) records.push_back(Json::parse(line));
  return records;
}

/// The built-in services, without the rest of the game.
class LocalServices : public Vornak::Quenlor::GameTest {
 protected:
  LocalServices() { WriteAsset("Scene.json", R"({"extends": "Scene/AdServices"})"); }

  void StartWith(std::string_view settings) {
    // The write returns an error that is false on success. It has to come before the restart,
    // because the settings are read at start-up.
    ASSERT_FALSE(engine::writeFileAtomically(options.dataFolder / "settings.json", settings));
    Restart();
  }

  /// Runs frames, with game time held, while a real server answers.
  bool Await(const std::function<bool()>& holds) {
    // The server answers in real time. With game time stopped, the frames spent waiting do not use
    // up a retry delay or any other game timer.
    engine::gameClock().timeScale = 0;
    const bool held = player().waitUntil(
        [&] {
          // Gives the network thread a little real time between frames, which would otherwise race
          // past before an answer can arrive.
          std::this_thread::sleep_for(1ms);
          return holds();
        },
        300);
    // Sets the scale to 1 whatever it was before, so a test that slows or stops time has to do so
    // again after calling this.
    engine::gameClock().timeScale = 1;
    return held;
  }

  bool AwaitFetch() {
    return Await(
        [] { return AdServices::Get().remoteConfig->LastFetchStatus() != FetchStatus::Pending; });
  }
  // The delay before a retry runs as a tween on the lookup's object, so a running tween means that
  // the last try failed.
  static bool IsRetryWaiting() { return engine::isTweening(CheckIpLocation::instance->object()); }
  static double InterDelay() {
    return RemoteConfigMgr::GetValueRemoteConfig<double>(RemoteConfigKey::InterDelay);
  }
};

TEST_F(LocalServices, SettingsGiveWholeAddressesAndReportWhatTheySkip) {
  player();
  // Reads the services afresh at each call, since StartWith restarts the game between the checks.
  const auto settings = [] { return AdServices::Get().settings; };
  EXPECT_EQ(settings().StorePage(), "");
  EXPECT_EQ(settings().CountryLookupUrl(), "");

  StartWith(
      R"({"storeAddress": "https://store.test/", "applicationId": "a.b", "remoteConfigUrl": "",
                "attributionToken": "token", "consentTestDeviceId": "0123456789abcdef"})");
  EXPECT_EQ(settings().StorePage(), "https://store.test/store/apps/details?id=a.b");
  EXPECT_EQ(settings().accounts.AttributionToken, "token");
  EXPECT_EQ(settings().consentTestDeviceId, "0123456789abcdef");

  const std::pair<std::string, std::string> faults[] = {
      {"{", "JSON object"},
      {"{\n  \"storeAddress\": https://store.test\n}",
       "not a JSON object: parse error at line 2, column"},
      {"[]", "not a JSON object: the whole file is one array"},
      {R"({"consentTestDeviceId": "device-7"})", "must be 16 hexadecimal digits"},
      {R"({"consentTestDeviceId": "0123456789ABCDEF"})", "in lower case"},
      {R"({"consentTestDeviceId": "0123456789abcdef0"})", "\"consentTestDeviceId\" must be"},
      {R"({"store": "https://store.test"})", "unknown key \"store\""},
      {R"({"storeAddress": "file:///etc"})", "\"storeAddress\" must be"},
      {R"({"storeAddress": 7})", "\"storeAddress\" must be"},
      {R"({"applicationId": "a&b"})", "\"applicationId\" must be"},
  };
  for (const auto& [text, complaint] : faults) {
    StartWith(text);
    // Exactly one error for each faulty file, naming both the file and the fault. The ten rows
    // cover broken syntax, a wrong top-level type, an unknown key, and values of the wrong type or
    // form, such as 17 digits where 16 are needed.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("settings.json"), HasSubstr(complaint))));
    EXPECT_EQ(settings().StorePage(), "");
  }
}

TEST_F(LocalServices, TheLookupStoresWhetherTheCountryIsChina) {
  LoopbackServer server;
  // The answers alternate because the stored flag outlives a restart: a value left by the row
  // before can't pass for the new one. The code must match "CN" exactly and under the right key,
  // so "cn" and a city called "CN" both store 0.
  const std::pair<std::string, bool> answers[] = {{R"({"country": "CN"})", true},
                                                  {R"({"country": "cn"})", false},
                                                  {R"({"country": "CN"})", true},
                                                  {R"({"city": "CN"})", false}};
  for (const auto& [body, isChina] : answers) {
    server.Answer(200, body);
    StartWith(Json{{"countryLookupAddress", server.Address()}}.dump());
    const int expected = isChina;
    // The fallback of -1 differs from both outcomes, so the wait can't end before something has
    // been stored.
    EXPECT_TRUE(Await([=] { return engine::preferences().getInt("ipcountrycn", -1) == expected; }));
    EXPECT_EQ(CheckIpLocation::IsChinaCountry(), isChina);
    EXPECT_FALSE(IsRetryWaiting()) << body;
  }
  EXPECT_EQ(server.LastPath(), "/api/client/info");
}

TEST_F(LocalServices, AFailedLookupKeepsTheFlagAndIsRetriedTwoMinutesLater) {
  player();
  // The flag starts as China and the failing servers mostly say Sweden, so a failure that was
  // wrongly believed would clear it.
  engine::preferences().setInt("ipcountrycn", 1);
  const std::string sweden = R"({"country": "SE"})";
  // Only status 200 counts, even 201 with a good body is a failure. The last body is valid JSON
  // followed by 70,000 spaces, so its size alone is what gets it refused.
  const std::pair<int, std::string> failures[] = {
      {404, sweden},   {500, sweden}, {201, sweden},
      {200, "<html>"}, {200, "[]"},   {200, sweden + std::string(70'000, ' ')}};
  LoopbackServer server;
  for (const auto& [status, body] : failures) {
    SCOPED_TRACE(fmt::format("{} {:.20}", status, body));
    server.Answer(status, body);
    StartWith(Json{{"countryLookupAddress", server.Address()}}.dump());
    ASSERT_TRUE(Await(IsRetryWaiting));
    EXPECT_TRUE(CheckIpLocation::IsChinaCountry());
  }

  server.Answer(200, sweden);
  // Await held game time, so the two minutes have hardly begun: at 119.5 s the retry is still
  // pending, and at 120.5 s it has gone out.
  player().wait(119.5);
  EXPECT_TRUE(IsRetryWaiting());
  player().wait(1);
  EXPECT_TRUE(Await([] { return !CheckIpLocation::IsChinaCountry(); }));
}

TEST_F(LocalServices, ALookupThatIsHeldOrSentToAnotherHostFailsAndIsRetried) {
  LoopbackServer elsewhere;
  elsewhere.Answer(200, R"({"country": "CN"})");
  LoopbackServer redirecting;
  // The same machine, spelt as a number: another host all the same.
  const std::string other = "http://0x7f000001" + elsewhere.Address().substr(16);
  redirecting.Handle([&](const auto&, httplib::Response& response) {
    response.set_redirect(other + "/api/client/info");
  });
  StartWith(
      Json{{"countryLookupAddress", "http://localhost" + redirecting.Address().substr(16)}}.dump());
  ASSERT_TRUE(Await(IsRetryWaiting));
  EXPECT_FALSE(CheckIpLocation::IsChinaCountry());
  // The redirect must not be followed at all; ignoring its answer would not be enough.
  EXPECT_EQ(elsewhere.RequestCount(), 0);

  // One that takes the request and never answers is given up after the remote configuration's
  // time-out, as a failure.
  LoopbackServer silent;
  silent.Hang();
  StartWith(Json{{"countryLookupAddress", silent.Address()}}.dump());
  const auto start = std::chrono::steady_clock::now();
  // Await's limit is not used here, because the outcome takes many real seconds. The loop has its
  // own limit of 40 s on the steady clock.
  engine::gameClock().timeScale = 0;
  while (!IsRetryWaiting() && std::chrono::steady_clock::now() - start < 40s) {
    std::this_thread::sleep_for(5ms);
    player().frame();
  }
  engine::gameClock().timeScale = 1;
  EXPECT_TRUE(IsRetryWaiting());
  // The clock was started after the request may have gone out, so 14 s leaves room for a time-out
  // of 15 s.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 14s) << "a server is given 15 s";
}

TEST_F(LocalServices, RemoteValuesReplaceTheDefaultsOnlyWhereTheyAreSound) {
  // The defaults are 20 and false, and each value is judged alone: "soon" falls back to 20 while
  // the flag beside it still becomes true. A body that doesn't parse or comes with a bad status
  // changes neither. The 30,000 nested brackets are well-formed, and must be turned down without
  // exhausting the stack.
  const struct {
    int status;
    std::string body;
    double interDelay;
    bool waterfall;
  } cases[] = {
      {200, R"({"inter_delay": 7.5, "UseWaterfallReward": true, "other": 1})", 7.5, true},
      {200, R"({"inter_delay": "soon", "UseWaterfallReward": true})", 20, true},
      {200, R"({"inter_delay": null, "UseWaterfallReward": [true]})", 20, false},
      {200, R"({"inter_delay": 1)", 20, false},
      {200, std::string(30'000, '[') + std::string(30'000, ']'), 20, false},
      {404, R"({"inter_delay": 1})", 20, false},
      {500, R"({"inter_delay": 1})", 20, false},
  };
  LoopbackServer server;
  for (const auto& [status, body, interDelay, waterfall] : cases) {
    SCOPED_TRACE(fmt::format("{} {:.60}", status, body));
    server.Answer(status, body);
    StartWith(Json{{"remoteConfigUrl", server.Address() + "/config"}}.dump());
    ASSERT_TRUE(AwaitFetch());
    EXPECT_EQ(InterDelay(), interDelay);
    EXPECT_EQ(RemoteConfigMgr::GetValueRemoteConfig<bool>(RemoteConfigKey::UseWaterfallReward),
              waterfall);
  }
}

TEST_F(LocalServices, ServersThatHangOrRefuseHoldUpNeitherFramesNorTheExit) {
  const auto both = [](const std::string& address) {
    return Json{{"remoteConfigUrl", address}, {"countryLookupAddress", address}}.dump();
  };
  LoopbackServer server;
  server.Hang();
  StartWith(both(server.Address()));
  // Both requests have arrived and will get no answer, so the frames below run while they hang,
  // and so does the restart in the next StartWith.
  ASSERT_TRUE(Await([&] { return server.RequestCount() == 2; }));
  player().wait(1);
  EXPECT_EQ(InterDelay(), 20);

  // The temporary server is gone at the end of this statement, which leaves an address where
  // nothing listens.
  const std::string refusing = LoopbackServer().Address();
  StartWith(both(refusing));
  EXPECT_TRUE(AwaitFetch());
  EXPECT_TRUE(Await(IsRetryWaiting));
  EXPECT_EQ(InterDelay(), 20);
}

TEST_F(LocalServices, ConsentIsAskedOnceAndDecliningErasesAndStopsTheRecords) {
  const fs::path events = options.dataFolder / "analytics.jsonl";
  const fs::path revenues = options.dataFolder / "attribution.jsonl";
  for (const bool accept : {false, true}) {
    // Forgets the answer of the round before, so that the second round is asked again.
    fs::remove(options.dataFolder / "preferences.json");
    Restart();
    GDPR::instance->ShowConsendForm();
    EXPECT_FALSE(player().findVisible("ConsentDialogue")) << "the form has not loaded yet";
    player().wait(0.5);
    EXPECT_EQ(ReadLines(events).at(0)["event"], "OpenGame");
    EXPECT_EQ(ReadLines(events).at(1)["parameters"]["ad_format"], "Banner");
    EXPECT_EQ(ReadLines(revenues).at(0)["unit"], "mediated-banner");

    GDPR::instance->ShowConsendForm();
    // The second call must not stack another dialogue, since a single click has to leave none
    // visible.
    GDPR::instance->ShowConsendForm();
    player().click(accept ? "AcceptConsentButton" : "DeclineConsentButton");
    EXPECT_FALSE(player().findVisible("ConsentDialogue"));

    Restart();
    // Gives the form the time it needed in the first run, so its absence means that the answer was
    // remembered.
    player().wait(0.5);
    GDPR::instance->ShowConsendForm();
    EXPECT_FALSE(player().findVisible("ConsentDialogue"));
    // Each run writes two events, the game's opening and the banner's revenue. Accepting keeps 2 +
    // 2 = 4; declining erases the first two and lets the second run add none.
    EXPECT_EQ(ReadLines(events).size(), accept ? 4 : 0);
    EXPECT_EQ(fs::exists(revenues), accept);
  }
}

TEST_F(LocalServices, TheConsentDialogueNamesOnlyTheRequestsThatAreMade) {
  const auto traffic = [this](std::string_view settings) {
    StartWith(settings);
    player().wait(0.1);
    GDPR::instance->ShowConsendForm();
    // The text is read from the open dialogue, so it reflects the settings of this very run.
    return engine::scene().find("traffic")->require<engine::Label>().text;
  };
  EXPECT_THAT(traffic("{}"), HasSubstr("sends nothing"));
  EXPECT_THAT(traffic(R"({"countryLookupAddress": "http://127.0.0.1:1"})"),
              AllOf(HasSubstr("country"), Not(HasSubstr("adverts"))));
}

TEST(JsonLinesLog, KeepsTheNewestRecordsWholeAndWithinItsBound) {
  const engine::TemporaryFolder folder;
  const fs::path file = folder.path() / "new" / "log.jsonl";
  const JsonLinesLog log(file, 100);
  // A record such as {"n":100} takes 9 bytes and a line end, so ten fill the 100 bytes. A full
  // file becomes the ".old" one and replaces its predecessor, which leaves 180 to 189 there and
  // 190 to 199 in the new file.
  for (int number = 100; number < 200; ++number) ASSERT_TRUE(log.Append({{"n", number}}));
  // One record larger than the whole bound is refused, and the counts below show that it pushed
  // nothing out.
  EXPECT_FALSE(log.Append({{"n", std::string(100, 'x')}}));

  const auto older = ReadLines(file.string() + ".old"), newer = ReadLines(file);
  ASSERT_EQ(older.size(), 10);
  ASSERT_EQ(newer.size(), 10);
  EXPECT_EQ(older.front()["n"], 180);
  EXPECT_EQ(newer.back()["n"], 199);

  // The newer file is full, so this record starts another. Reading it back as one line shows that
  // the bad byte and the line break were both made fit for JSON.
  EXPECT_TRUE(log.Append({{"n", "not UTF-8: \xff\n"}}));
  EXPECT_THAT(ReadLines(file), SizeIs(1));
  // The parent is a regular file, so no folder can be made there and Append reports failure.
  EXPECT_FALSE(JsonLinesLog(file / "under a file").Append({{"n", 1}}));
}

}  // namespace
}  // namespace TorvFramework
