#pragma once

#include <chrono>
#include <cstddef>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

inline constexpr long kHttpOk = 200;

enum class HttpResult {
  Success,
  ConnectionError,  ///< No whole answer: bad address, refused, timed out, untrusted certificate.
  ProtocolError,    ///< The server answered with a status of 400 or more.
  DataProcessingError,  ///< The body was too large or could not be decoded.
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
  HttpHeaders headers;
  std::chrono::milliseconds timeout{0};  ///< For the whole exchange; no limit unless above 0.
  std::size_t maxBodyBytes = 64 * 1024;  ///< Counted after decompression.
};

struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  long status = 0;    ///< 0 when no status line arrived.
  std::string body;   ///< Empty unless the result is Success.
  std::string error;  ///< For the log; empty on success.
};

/// One GET of an http or https address, with the certificate checked. It follows up to five
/// redirects, and only to the same host and port (https only to https); a redirect elsewhere is a
/// `ConnectionError`. It runs on a thread of its own from construction, and its owner polls for
/// the answer. Destroying it abandons the exchange at once, whatever the server does.
class HttpRequest {
 public:
  explicit HttpRequest(std::string url, HttpOptions options = {});

  /// Null while the exchange is under way. Never blocks. The answer lives as long as the request.
  const HttpResponse* poll();
  /// For a routine to await: polls once a frame, from the next one on, until there is an answer.
  Routine finished();

 private:
  std::future<HttpResponse> pending_;
  std::optional<HttpResponse> response_;
  std::jthread worker_;
};

}  // namespace engine
