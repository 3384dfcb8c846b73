#pragma once

#include <httplib.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

// A real HTTP server on a free port of this machine. It gives every GET the same answer, which a
// test may change between requests.
class LoopbackServer {
 public:
  LoopbackServer() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      const auto handler = Note(request);
      handler(request, response);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~LoopbackServer() {
    closing_.set_value();
    server_.stop();
  }

  void Handle(httplib::Server::Handler handler) {
    const std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
  }

  void Answer(int status, const std::string& body) {
    Handle([status, body](const auto&, httplib::Response& response) {
      response.status = status;
      response.set_content(body, "application/json");
    });
  }

  // Takes requests and says nothing for as long as the server lives.
  void Hang() {
    Handle([this](const auto&, auto&) { closed_.wait(); });
  }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int RequestCount() const { return requestCount_; }

  std::string LastPath() const {
    const std::lock_guard lock(mutex_);
    return lastPath_;
  }

 private:
  httplib::Server::Handler Note(const httplib::Request& request) {
    const std::lock_guard lock(mutex_);
    lastPath_ = request.path;
    ++requestCount_;
    return handler_;
  }

  httplib::Server server_;
  int port_ = 0;
  mutable std::mutex mutex_;
  httplib::Server::Handler handler_ = [](const auto&, auto& response) { response.status = 404; };
  std::string lastPath_;
  std::atomic<int> requestCount_ = 0;
  std::promise<void> closing_;
  std::shared_future<void> closed_ = closing_.get_future();
  std::jthread thread_;
};
