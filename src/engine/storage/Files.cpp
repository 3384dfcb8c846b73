#include "engine/storage/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::error_code lastError() { return {errno, std::generic_category()}; }
}  // namespace

std::optional<std::string> readFile(const fs::path& file) {
  std::error_code error;
  auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string contents(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(contents.data(), std::streamsize(size)))
    return std::nullopt;
  return contents;
}

std::error_code writeFileAtomically(const fs::path& file, std::string_view contents) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) return error;

  // Two copies of the game must not write into one draft.
  std::string draft = file.string() + "." + std::to_string(getpid()) + ".new";
  std::FILE* stream = std::fopen(draft.c_str(), "wb");
  if (!stream) return lastError();
  if (std::fwrite(contents.data(), 1, contents.size(), stream) != contents.size() ||
      std::fflush(stream) != 0 || fsync(fileno(stream)) != 0)
    error = lastError();
  if (std::fclose(stream) != 0 && !error) error = lastError();
  if (!error) fs::rename(draft, file, error);
  if (error) std::remove(draft.c_str());
  return error;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (fs::temp_directory_path() / "quenlor-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::system_error(lastError(), pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace engine
