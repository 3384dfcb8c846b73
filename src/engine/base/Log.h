#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <vector>

#include "engine/base/Service.h"

namespace engine {

/// The errors of this run. They go to standard error as well, with or without an engine.
class ErrorLog : public Service<ErrorLog> {
 public:
  ErrorLog();
  ~ErrorLog();

  int count() const { return count_; }
  /// The first hundred.
  const std::vector<std::string>& lines() const { return lines_; }
  void add(const std::string& line);

 private:
  std::vector<std::string> lines_;
  int count_ = 0;
};

inline ErrorLog& errorLog() { return ErrorLog::current(); }

namespace detail {
void writeError(std::string line);
void writeInfo(const std::string& line);
}  // namespace detail

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
  detail::writeError(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
  detail::writeInfo(fmt::format(format, std::forward<Args>(args)...));
}

/// Calls game code. A fault in it (a stale handle, a missing child) costs one line in the error
/// log and the rest of that call, never the game.
template <class Call>
void guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& fault) {
    detail::writeError(fault.what());
  }
}

}  // namespace engine
