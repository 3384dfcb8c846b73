/*
 * Runs one GET on a worker thread and hands the answer over through a future. `get` sets up a
 * single curl handle and sends it through each redirect in turn, while `runUntilDone` drives the
 * transfer and watches the stop token. `describe` turns the outcome into a response, which `poll`
 * moves into the request to stay. Destroying the request makes the `jthread` ask for a stop and
 * join.
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kFirstRedirectStatus = 300;
constexpr long kFirstErrorStatus = 400;
constexpr int kLongestWaitMs = 1000;

// Calls `release` when the owner goes out of scope, on early returns too, and not at all for null.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* resource) { release(resource); })>;

struct Download {
  std::string text;
  std::size_t limit = 0;
};

// Taking fewer bytes than were offered makes the transfer fail with CURLE_WRITE_ERROR.
std::size_t receive(char* data, std::size_t, std::size_t size, void* target) {
  auto& download = *static_cast<Download*>(target);
  // `text` never grows beyond `limit`, so the subtraction cannot wrap. With a limit of 10 and 8
  // bytes held, 2 more fit and 3 are refused.
  if (size > download.limit - download.text.size()) return 0;
  download.text.append(data, size);
  return size;
}

curl_slist* makeHeaderList(const HttpHeaders& headers) {
  curl_slist* list = nullptr;
  for (const auto& [name, value] : headers) {
    std::string line = name;
    line.append(": ").append(value);
    // Curl copies the line, so it may die with this round. A failed append returns null and leaves
    // the old list whole, so `list` must not be overwritten with it.
    if (curl_slist* longer = curl_slist_append(list, line.c_str())) list = longer;
  }
  return list;
}

// Redirects are followed here, not by curl, which would follow them to any host.
void restrictTo(CURL* transfer, const std::string& url) {
  const bool secure = curl_strnequal(url.c_str(), "https:", 6) != 0;
  // Set once from the first address and kept for every redirect, so an exchange begun on https
  // cannot drop to http.
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
}

// The host and port of an address as curl reads it, so that every spelling of one host, such as
// 0x7f000001 for 127.0.0.1, is the same, and a user name before an @ is not taken for a host.
std::optional<std::pair<std::string, std::string>> hostOf(const char* url) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  // Without flags curl does not guess a missing scheme: such an address gives no host, and `get`
  // then follows no redirect from it.
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url, 0) != CURLUE_OK) return {};
  char* host = nullptr;
  char* port = nullptr;
  std::optional<std::pair<std::string, std::string>> found;
  // The default port is filled in, so an https address without a port equals one that spells out
  // 443.
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK &&
      curl_url_get(parsed.get(), CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
    std::string lowered(host);
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
    found.emplace(std::move(lowered), port);
  }
  curl_free(host);
  curl_free(port);
  return found;
}

// The multi interface is used because its wait, unlike curl_easy_perform, can be interrupted.
CURLcode runUntilDone(CURL* transfer, const std::stop_token& stop) {
  const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
  if (!multi || curl_multi_add_handle(multi.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
  // Declared after `multi` so that it is destroyed first: its destructor waits for a callback
  // still running, which therefore never wakes a freed handle. If the stop has already been
  // requested, the callback runs right here.
  const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });

  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK &&
         running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, kLongestWaitMs, nullptr);
  }

  int queued = 0;
  // There is no message if the loop ended before the transfer did, as after a stop. The result is
  // copied out before the handle is removed, since the message does not outlive that.
  const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
  const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), transfer);
  return code;
}

HttpResponse describe(CURLcode code, long status, std::string body) {
  using enum HttpResult;
  // The status goes before curl's code, so a 404 whose body exceeds the limit is still a
  // `ProtocolError`.
  if (status >= kFirstErrorStatus) {
    return {ProtocolError, status, {}, "status " + std::to_string(status)};
  }
  switch (code) {
    case CURLE_OK:
      return {Success, status, std::move(body), {}};
    case CURLE_WRITE_ERROR:
      return {DataProcessingError, status, {}, "the answer is too large"};
    case CURLE_BAD_CONTENT_ENCODING:
      return {DataProcessingError, status, {}, curl_easy_strerror(code)};
    default:
      return {ConnectionError, status, {}, curl_easy_strerror(code)};
  }
}

HttpResponse get(const std::stop_token& stop, const std::string& url, const HttpOptions& options) {
  // Requests run on threads of their own; a local static is initialized once, and the others wait
  // for it.
  static const CURLcode startUp = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (startUp != CURLE_OK) return describe(startUp, 0, {});

  Download download{.text = {}, .limit = options.maxBodyBytes};
  const Owned<curl_slist, curl_slist_free_all> headers(makeHeaderList(options.headers));
  // Declared after `download` and `headers`, which curl uses by pointer, so the handle is gone
  // before they are.
  const Owned<CURL, curl_easy_cleanup> owner(curl_easy_init());
  CURL* transfer = owner.get();
  if (!transfer) return describe(CURLE_FAILED_INIT, 0, {});

  restrictTo(transfer, url);
  curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(transfer, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &download);
  // Keeps curl from using signals for its timeouts, which do not go with several threads.
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  // Without this, abandoning the transfer waits for a name lookup that may be hanging.
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);

  using Clock = std::chrono::steady_clock;
  // One deadline serves all redirects: of 3 seconds, a first answer that took 2 leaves 1 for the
  // next.
  const auto deadline = Clock::now() + options.timeout;
  const auto host = hostOf(url.c_str());
  std::string next = url;
  for (long redirects = 0;; ++redirects) {
    long left = 0;
    if (options.timeout.count() > 0) {
      using std::chrono::milliseconds;
      left = long(std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count());
      // Curl reads 0 as no limit, so time that has run out must end the exchange here.
      if (left <= 0) return describe(CURLE_OPERATION_TIMEDOUT, 0, {});
    }
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, left);
    curl_easy_setopt(transfer, CURLOPT_URL, next.c_str());
    // The body of a redirect neither precedes the final one nor counts towards its limit.
    download.text.clear();
    const CURLcode code = runUntilDone(transfer, stop);
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    char* target = nullptr;
    if (code != CURLE_OK || status < kFirstRedirectStatus || status >= kFirstErrorStatus ||
        curl_easy_getinfo(transfer, CURLINFO_REDIRECT_URL, &target) != CURLE_OK || !target)
      return describe(code, status, std::move(download.text));
    // The count starts at 0, so five redirects are followed and the sixth fails.
    if (redirects == kMaxRedirects) return describe(CURLE_TOO_MANY_REDIRECTS, status, {});
    // Each target is compared with the first address, port included. One that cannot be parsed
    // matches nothing.
    if (!host || hostOf(target) != host)
      return {HttpResult::ConnectionError, status, {}, "a redirect to another host"};
    // `target` belongs to the handle, so it is copied before the next transfer.
    next = target;
  }
}

}  // namespace

// `jthread` passes its own stop token as the first argument of `get`. The url and options move to
// the new thread, so nothing there refers to the caller's.
HttpRequest::HttpRequest(std::string url, HttpOptions options) {
  std::packaged_task task(get);
  pending_ = task.get_future();
  worker_ = std::jthread(std::move(task), std::move(url), std::move(options));
}

const HttpResponse* HttpRequest::poll() {
  // `get()` leaves the future invalid, so later calls skip it and return the stored answer. An
  // exception from the worker is rethrown here.
  if (pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    response_ = pending_.get();
  }
  return response_ ? &*response_ : nullptr;
}

// The coroutine uses `this`, so the request must outlive it.
Routine HttpRequest::finished() {
  do {
    co_await nextFrame();
  } while (!poll());
}

}  // namespace engine
