#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <stop_token>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;
constexpr int kLongestWaitMs = 1000;

template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* resource) { release(resource); })>;

struct Download {
  std::string text;
  std::size_t limit = 0;
};

// Taking fewer bytes than were offered makes the transfer fail with CURLE_WRITE_ERROR.
std::size_t receive(char* data, std::size_t, std::size_t size, void* target) {
  auto& download = *static_cast<Download*>(target);
  if (size > download.limit - download.text.size()) return 0;
  download.text.append(data, size);
  return size;
}

curl_slist* makeHeaderList(const HttpHeaders& headers) {
  curl_slist* list = nullptr;
  for (const auto& [name, value] : headers) {
    std::string line = name;
    line.append(": ").append(value);
    if (curl_slist* longer = curl_slist_append(list, line.c_str())) list = longer;
  }
  return list;
}

void restrictTo(CURL* transfer, const std::string& url) {
  const bool secure = curl_strnequal(url.c_str(), "https:", 6) != 0;
  curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
}

// The multi interface is used because its wait, unlike curl_easy_perform, can be interrupted.
CURLcode runUntilDone(CURL* transfer, const std::stop_token& stop) {
  const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
  if (!multi || curl_multi_add_handle(multi.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
  const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });

  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK &&
         running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, kLongestWaitMs, nullptr);
  }

  int queued = 0;
  const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
  const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), transfer);
  return code;
}

HttpResponse describe(CURLcode code, long status, std::string body) {
  using enum HttpResult;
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
  static const CURLcode startUp = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (startUp != CURLE_OK) return describe(startUp, 0, {});

  Download download{.text = {}, .limit = options.maxBodyBytes};
  const Owned<curl_slist, curl_slist_free_all> headers(makeHeaderList(options.headers));
  const Owned<CURL, curl_easy_cleanup> owner(curl_easy_init());
  CURL* transfer = owner.get();
  if (!transfer) return describe(CURLE_FAILED_INIT, 0, {});

  restrictTo(transfer, url);
  curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, std::max<long>(options.timeout.count(), 0));
  curl_easy_setopt(transfer, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &download);
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  // Without this, abandoning the transfer waits for a name lookup that may be hanging.
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);

  const CURLcode code = runUntilDone(transfer, stop);
  long status = 0;
  curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
  return describe(code, status, std::move(download.text));
}

}  // namespace

HttpRequest::HttpRequest(std::string url, HttpOptions options) {
  std::packaged_task task(get);
  pending_ = task.get_future();
  worker_ = std::jthread(std::move(task), std::move(url), std::move(options));
}

const HttpResponse* HttpRequest::poll() {
  if (pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    response_ = pending_.get();
  }
  return response_ ? &*response_ : nullptr;
}

Routine HttpRequest::finished() {
  do {
    co_await nextFrame();
  } while (!poll());
}

}  // namespace engine
