#include "ads/CSVSerializer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool Take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

char TakeOne(std::string_view& text) {
  const char first = text.front();
  text.remove_prefix(1);
  return first;
}

// Takes what follows an opening quote. False when the text ends before the closing one.
bool TakeQuoted(std::string_view& text, std::string& cell) {
  while (!text.empty()) {
    if (Take(text, R"(\")") || Take(text, R"("")")) {
      cell += '"';
    } else if (Take(text, R"(\n)")) {
      cell += '\n';
    } else if (Take(text, "\"")) {
      return true;
    } else {
      cell += TakeOne(text);
    }
  }
  return false;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Normalised(std::string_view name) {
  std::string kept;
  for (char c : name) {
    c = Lower(c);
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) kept += c;
  }
  return kept;
}

std::string_view TrimEnd(std::string_view text) {
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

CSVSerializer::Rows CSVSerializer::ParseCSV(std::string_view text, char separator) {
  Rows rows;
  Row row;
  std::string cell;
  const auto endCell = [&] { row.push_back(std::exchange(cell, {})); };
  const auto endRow = [&] {
    if (!cell.empty()) endCell();
    if (!row.empty()) rows.push_back(std::exchange(row, {}));
  };

  Take(text, kByteOrderMark);
  std::size_t line = 1;
  while (!text.empty()) {
    const char c = TakeOne(text);
    if (c == '\r' || c == '\n') {
      // A CR-LF pair is one line end.
      line += c == '\n' || !text.starts_with('\n');
      endRow();
    } else if (c == separator) {
      endCell();
    } else if (c != '"') {
      cell += c;
    } else {
      const std::string_view quoted = text;
      // A table cut short must not pass for its first rows.
      if (!TakeQuoted(text, cell)) {
        throw Error(fmt::format("line {}: the quoted cell that begins here is never closed", line));
      }
      line += static_cast<std::size_t>(
          std::ranges::count(quoted.substr(0, quoted.size() - text.size()), '\n'));
      endCell();
      Take(text, {&separator, 1});
    }
  }
  endRow();
  return rows;
}

bool CSVSerializer::Convert(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool CSVSerializer::Convert(std::string_view text, bool& value) {
  const auto is = [word = Trim(text)](std::string_view wanted) {
    return std::ranges::equal(word, wanted, {}, Lower);
  };
  value = is("true");
  return value || is("false");
}

CSVSerializer::Columns CSVSerializer::IndexHeader(const Rows& rows) {
  if (rows.empty()) throw Error("there is no header row");
  Columns columns;
  for (std::size_t column = 0; const std::string& name : rows.front()) {
    if (!columns.emplace(name, column).second) {
      throw Error(fmt::format("the header repeats \"{}\"", name));
    }
    columns.emplace(Normalised(name), column++);
  }
  return columns;
}

CSVSerializer::Columns CSVSerializer::IndexKeys(const Rows& rows, std::size_t keyColumn) {
  Columns rowOfKey;
  for (std::size_t row = 1; row < rows.size(); ++row) {
    if (keyColumn >= rows[row].size() || rows[row][keyColumn].empty()) continue;
    rowOfKey.insert_or_assign(std::string(TrimEnd(rows[row][keyColumn])), row);
  }
  return rowOfKey;
}

std::vector<std::string_view> CSVSerializer::SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  for (auto comma = text.find(','); comma != text.npos; comma = text.find(',')) {
    parts.push_back(text.substr(0, comma));
    text.remove_prefix(comma + 1);
  }
  parts.push_back(text);
  return parts;
}

std::string_view CSVSerializer::Trim(std::string_view text) {
  text = TrimEnd(text);
  return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}
