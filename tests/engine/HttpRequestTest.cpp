/*
 * Runs real requests against servers on the loopback interface and compares the result, status,
 * body or error with what each case allows. A test sets up how its server answers, fetches through
 * one blocking helper and checks the response; where a request must not reach a server, that
 * server's request count is checked too. Failures of connection, redirect and certificate share
 * one result, so the cases differ in what provokes them.
 */
#include <gtest/gtest.h>
#include <openssl/x509.h>

#include <map>
#include <memory>

#include "engine/net/HttpRequest.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// poll() gives null until the request is done, then points at the response, which is copied out
// before the request goes. The loop has no deadline of its own: it ends when the request succeeds,
// fails or times out.
HttpResponse fetch(const std::string& url, const HttpOptions& options = {}) {
  HttpRequest request(url, options);
  while (!request.poll()) std::this_thread::sleep_for(1ms);
  return *request.poll();
}

TEST(HttpRequest, SendsItsHeadersAndFollowsARedirect) {
  LoopbackServer server;
  server.Handle([](const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/old") return response.set_redirect("/new");
    response.set_content(request.path + " " + request.get_header_value("X-Game"), "text/plain");
  });

  // The body proves both halves: "/new" shows that the redirect was followed, and "Quenlor" that
  // the header went along with the second request.
  const auto response = fetch(server.Address() + "/old", {.headers = {{"X-Game", "Quenlor"}}});

  EXPECT_EQ(response.result, HttpResult::Success);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "/new Quenlor");
}

TEST(HttpRequest, FollowsARedirectOnlyWithinItsHostAndPort) {
  LoopbackServer elsewhere;
  elsewhere.Answer(200, "elsewhere");
  LoopbackServer server;
  const std::string port = server.Address().substr(16), otherPort = elsewhere.Address().substr(16);
  server.Handle([&](const httplib::Request& request, httplib::Response& response) {
    const std::map<std::string, std::string> targets = {
        {"/number", "http://0x7f000001" + port + "/new"},
        {"/name", "http://localhost" + port + "/new"},
        {"/port", "http://0x7f000001" + otherPort + "/"},
        {"/user", "http://127.0.0.1" + port + "@127.0.0.1" + otherPort + "/"},
        {"/secure", "https://127.0.0.1" + port + "/new"},
    };
    if (const auto target = targets.find(request.path); target != targets.end())
      return response.set_redirect(target->second);
    response.set_content(request.path, "text/plain");
  });
  const std::pair<std::string, HttpResult> cases[] = {
      {"/number", HttpResult::Success},         {"/name", HttpResult::ConnectionError},
      {"/port", HttpResult::ConnectionError},   {"/user", HttpResult::ConnectionError},
      {"/secure", HttpResult::ConnectionError},
  };
  for (const auto& [path, result] : cases) {
    const auto response = fetch(server.Address() + path, {.timeout = 5s});
    EXPECT_EQ(response.result, result) << path;
    EXPECT_EQ(response.body, result == HttpResult::Success ? "/new" : "") << path;
  }
  // Refusing after having connected would not be enough: the other server must not see a single
  // request.
  EXPECT_EQ(elsewhere.RequestCount(), 0);
}

TEST(HttpRequest, HandsOverOnlyABodyThatIsGoodAndWithinTheLimit) {
  // The limit itself is still allowed: 50,000 bytes pass and 50,001 do not. The status is reported
  // in either case.
  const struct {
    int status;
    std::size_t bytes;
    HttpResult result;
  } cases[] = {
      {200, 50'000, HttpResult::Success},
      {200, 50'001, HttpResult::DataProcessingError},
      {404, 10, HttpResult::ProtocolError},
      {500, 10, HttpResult::ProtocolError},
  };
  LoopbackServer server;
  for (const auto& [status, bytes, result] : cases) {
    SCOPED_TRACE(testing::Message() << status << " with " << bytes << " bytes");
    server.Answer(status, std::string(bytes, 'x'));

    const auto response = fetch(server.Address(), {.headers = {}, .maxBodyBytes = 50'000});

    EXPECT_EQ(response.result, result);
    EXPECT_EQ(response.status, status);
    EXPECT_EQ(response.body.size(), result == HttpResult::Success ? bytes : 0);
  }
}

TEST(HttpRequest, FailsOnAddressesThatItCannotOrMustNotRead) {
  // The temporary server is gone at the end of this statement, so its address is one that nothing
  // listens on.
  const std::string refusing = LoopbackServer().Address();
  LoopbackServer server;
  server.Handle([](const httplib::Request& request, httplib::Response& response) {
    response.set_redirect(request.path == "/loop" ? "/loop" : "file:///etc/hostname");
  });

  for (const std::string& url : {refusing, std::string(), std::string("file:///etc/hostname"),
                                 server.Address() + "/to-a-file", server.Address() + "/loop"}) {
    const auto response = fetch(url);
    EXPECT_EQ(response.result, HttpResult::ConnectionError) << url;
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST(HttpRequest, RefusesASelfSignedCertificate) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  // Valid from a minute ago until an hour from now, so the dates give no reason to refuse it.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer server(certificate.get(), key.get());
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  // The thread joins when the test ends, and listening returns once stop() is called below;
  // without that call the join would wait forever.
  const std::jthread thread([&server] { server.listen_after_bind(); });

  const auto response = fetch("https://127.0.0.1:" + std::to_string(port));
  server.stop();

  EXPECT_EQ(response.result, HttpResult::ConnectionError);
  EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
}

TEST(HttpRequest, ASilentServerTimesOutOrIsAbandoned) {
  LoopbackServer server;
  server.Hang();
  {
    // Waits until the server has the request, so that it is destroyed in the middle of an
    // exchange. Leaving the block must not wait for an answer that never comes.
    HttpRequest abandoned(server.Address());
    while (server.RequestCount() == 0) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(abandoned.poll(), nullptr);
  }
  EXPECT_EQ(fetch(server.Address(), {.headers = {}, .timeout = 50ms}).result,
            HttpResult::ConnectionError);
}

}  // namespace
}  // namespace engine
