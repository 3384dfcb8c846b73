/*
 * Appends records to a file and moves it aside before it would outgrow its limit.
 */
#include "ads/local/JsonLinesLog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace TorvFramework {

namespace fs = std::filesystem;

JsonLinesLog::JsonLinesLog(fs::path path, std::uintmax_t limit)
    : file(std::move(path)), olderFile(file.string() + ".old"), maxBytes(limit) {}

bool JsonLinesLog::Append(const nlohmann::ordered_json& record) const {
  // An indent of -1 keeps the record on one line, and invalid UTF-8 is replaced where the default
  // handler would throw.
  const std::string line =
      record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
  if (line.size() > maxBytes) return false;

  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  const std::uintmax_t size = fs::file_size(file, error);
  // A missing file sets `error` and needs no move. With a limit of 131072, a file of 131000 bytes
  // and a line of 100 are too much together, so the file is moved first.
  if (!error && size + line.size() > maxBytes) {
    fs::rename(file, olderFile, error);
    if (error) return false;
  }

  std::ofstream stream(file, std::ios::app | std::ios::binary);
  return static_cast<bool>(stream << line << std::flush);
}

void JsonLinesLog::Erase() const {
  std::error_code ignored;
  fs::remove(file, ignored);
  fs::remove(olderFile, ignored);
}

}  // namespace TorvFramework
