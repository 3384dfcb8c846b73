#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/NamedEnum.h"

/// Reads CSV text into records. A record names its fields, in order, in a member template:
///
///   void VisitFields(auto visit) { visit("id", id); visit("price", price); }
///
/// A field is a text, a truth value, a number, a named enumeration or a vector of one of these.
class CSVSerializer {
 public:
  using Row = std::vector<std::string>;
  using Rows = std::vector<Row>;
  using Columns = std::map<std::string, std::size_t, std::less<>>;

  /// Thrown for a missing header, a repeated header cell, a cell that does not fit its field and a
  /// quoted cell that is never closed.
  struct Error : std::runtime_error {
    using runtime_error::runtime_error;
  };

  /// Blank lines and an empty last cell are dropped. Inside quotes, "" and \" are a quote and \n is
  /// a line feed. Throws an `Error` with the line where a quoted cell begins that is never closed.
  static Rows ParseCSV(std::string_view text, char separator = ',');

  /// One record for each row below the header, whose cells name the fields.
  template <class Record>
  static std::vector<Record> Deserialize(std::string_view text) {
    return CreateArray<Record>(ParseCSV(text));
  }
  template <class Record>
  static std::vector<Record> Deserialize(const Rows& rows) {
    return CreateArray<Record>(rows);
  }

  /// One record from a sheet that has a field's name and value in each row below the header.
  template <class Record>
  static Record DeserializeIdValue(std::string_view text, std::size_t keyColumn = 0,
                                   std::size_t valueColumn = 1) {
    return DeserializeIdValue<Record>(ParseCSV(text), keyColumn, valueColumn);
  }
  template <class Record>
  static Record DeserializeIdValue(const Rows& rows, std::size_t keyColumn = 0,
                                   std::size_t valueColumn = 1) {
    const auto rowOfKey = IndexKeys(rows, keyColumn);
    Record record{};
    record.VisitFields([&](std::string_view name, auto& field) {
      const auto found = rowOfKey.find(name);
      if (found == rowOfKey.end()) return engine::logInfo("Miss {}", name);
      const Row& cells = rows[found->second];
      if (valueColumn < cells.size()) SetValue(name, field, cells[valueColumn]);
    });
    return record;
  }

 private:
  template <class Record>
  static std::vector<Record> CreateArray(const Rows& rows) {
    const Columns columns = IndexHeader(rows);
    std::vector<Record> records;
    for (std::size_t row = 1; row < rows.size(); ++row) {
      try {
        records.push_back(Create<Record>(rows[row], columns));
      } catch (const Error& error) {
        throw Error(fmt::format("row {}: {}", row + 1, error.what()));
      }
    }
    return records;
  }

  template <class Record>
  static Record Create(const Row& cells, const Columns& columns) {
    Record record{};
    record.VisitFields([&](std::string_view name, auto& field) {
      const auto column = columns.find(name);
      if (column != columns.end() && column->second < cells.size()) {
        SetValue(name, field, cells[column->second]);
      }
    });
    return record;
  }

  template <class T>
  static void SetValue(std::string_view name, T& field, std::string_view text) {
    if (!text.empty() && !Convert(text, field)) {
      throw Error(fmt::format("\"{}\" is not a value for {}", text, name));
    }
  }

  static bool Convert(std::string_view text, std::string& value);
  static bool Convert(std::string_view text, bool& value);

  template <class T>
  static bool Convert(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view part : SplitAtCommas(text)) {
      T value{};
      if (!Convert(part, value)) return false;
      values.push_back(std::move(value));
    }
    return true;
  }

  template <engine::NamedEnum T>
  static bool Convert(std::string_view text, T& value) {
    if (const auto member = engine::memberNamed<T>(Trim(text))) {
      value = *member;
      return true;
    }
    int number = 0;
    if (!Convert(text, number)) return false;
    value = static_cast<T>(number);
    return !engine::nameOf(value).empty();
  }

  template <class T>
  requires std::is_arithmetic_v<T>
  static bool Convert(std::string_view text, T& value) {
    if constexpr (std::same_as<T, std::int16_t> || std::same_as<T, std::int64_t>) {
      if (text.find('.') != text.npos) return ConvertRounded(text, value);
    }
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
  }

  /// Through a 32-bit float to the nearest whole number, ties to even.
  template <std::signed_integral T>
  static bool ConvertRounded(std::string_view text, T& value) {
    constexpr auto kLimit = -static_cast<float>(std::numeric_limits<T>::min());
    float number = 0;
    if (!Convert(text, number)) return false;
    number = std::nearbyint(number);
    if (!(number >= -kLimit && number < kLimit)) return false;
    value = static_cast<T>(number);
    return true;
  }

  static Columns IndexHeader(const Rows& rows);
  static Columns IndexKeys(const Rows& rows, std::size_t keyColumn);
  static std::vector<std::string_view> SplitAtCommas(std::string_view text);
  static std::string_view Trim(std::string_view text);
};
