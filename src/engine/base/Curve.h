#pragma once

#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// A value that runs in straight lines through keys in ascending time, and is level outside them.
template <class T>
struct Keyframes {
  struct Key {
    float time;
    T value;
  };
  std::vector<Key> keys;  ///< Never empty.

  explicit Keyframes(T constant = T{1}) : keys{{0, constant}} {}

  T operator()(float time) const {
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
      const Key &from = keys[i - 1], &to = keys[i];
      if (time < to.time)
        return blend(from.value, to.value, (time - from.time) / (to.time - from.time));
    }
    return keys.back().value;
  }
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace engine
