/*
 * Sends errors to standard error and also to the running `ErrorLog`, if there is one.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>

namespace engine {
namespace {

constexpr size_t kKeptLines = 100;
constexpr size_t kLongestLine = 600;
ErrorLog* runningLog = nullptr;

spdlog::logger& console() {
  static spdlog::logger logger = [] {
    spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("%l: %v");
    return made;
  }();
  return logger;
}

}  // namespace

ErrorLog::ErrorLog() { runningLog = this; }
ErrorLog::~ErrorLog() { runningLog = nullptr; }

void ErrorLog::add(const std::string& line) {
  ++count_;
  // The count goes on when the list is full: 150 errors give a count of 150 and 100 lines.
  if (lines_.size() < kKeptLines) lines_.push_back(line);
}

void detail::writeError(std::string line) {
  // Messages quote damaged files, which may hold anything.
  if (line.size() > kLongestLine) line = line.substr(0, kLongestLine) + "...";
  // Line breaks become spaces, so an error stays on one line. Taking the bytes as unsigned spares
  // those of UTF-8 letters, which could otherwise compare as negative.
  std::ranges::replace_if(
      line, [](unsigned char c) { return c < ' '; }, ' ');
  console().error("{}", line);
  if (runningLog) runningLog->add(line);
}

void detail::writeInfo(const std::string& line) { console().info("{}", line); }

}  // namespace engine
