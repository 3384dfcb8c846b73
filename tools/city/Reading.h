/*
 * Wraps the engine's Fields so that a value can be read inside an expression: a missing key is an
 * error for Required, Positive and Verbatim, and leaves Optional with the caller's fallback.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/resources/Fields.h"

namespace city {

using engine::ContentError;
using engine::Fields;
using engine::Json;
using engine::within;

template <class T>
T Required(Fields& fields, std::string_view key) {
  T value{};
  fields.require(key, value);
  return value;
}

template <class T>
T Optional(Fields& fields, std::string_view key, T value) {
  fields.read(key, value);
  return value;
}

/// A size or a count.
template <class T>
T Positive(Fields& fields, std::string_view key) {
  const T value = Required<T>(fields, key);
  // Zero is refused as well, which lets callers divide by a count.
  if (value <= 0) throw ContentError("{}: must be above 0", key);
  return value;
}

/// The value as it is written.
inline const Json& Verbatim(Fields& fields, std::string_view key) {
  const Json* value = fields.take(key);
  if (!value) throw ContentError("missing key \"{}\"", key);
  return *value;
}

}  // namespace city
