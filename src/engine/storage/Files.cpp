#include "engine/storage/Files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

std::string draftOf(const fs::path& file, pid_t writer) {
  return file.string() + "." + std::to_string(writer) + ".new";
}

// The copy of the game that wrote "NAME.PID.new", if the name is of that form.
std::optional<pid_t> writerOf(const fs::path& draft) {
  std::string name = draft.filename().string();
  if (!name.ends_with(".new")) return std::nullopt;
  name.resize(name.size() - 4);
  size_t dot = name.rfind('.');
  if (dot == name.npos || dot == 0) return std::nullopt;
  pid_t writer = 0;
  const char* end = name.data() + name.size();
  auto [stop, error] = std::from_chars(name.data() + dot + 1, end, writer);
  if (error != std::errc() || stop != end || writer <= 0) return std::nullopt;
  return writer;
}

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

void removeStaleDrafts(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    auto writer = writerOf(entry->path());
    if (!writer) continue;
    // A draft of a copy that still runs is being written; one of this copy is a leftover of an
    // earlier one that had its number.
    if (*writer != getpid() && (kill(*writer, 0) == 0 || errno != ESRCH)) continue;
    std::error_code kind;
    if (!entry->is_regular_file(kind)) continue;
    std::error_code failure;
    if (!fs::remove(entry->path(), failure) && failure)
      logError("{}: cannot be removed: {}", entry->path().string(), failure.message());
  }
  // A folder that cannot be read is reported by whoever then reads or writes in it.
}

std::error_code writeFileAtomically(const fs::path& file, std::string_view contents) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) return error;

  // Two copies of the game must not write into one draft.
  std::string draft = draftOf(file, getpid());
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
