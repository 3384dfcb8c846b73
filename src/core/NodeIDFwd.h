#pragma once

namespace Vornak::Quenlor {

/// The kinds of block, declared without their members so that a new kind rebuilds only the files
/// that name one; the members are in core/NodeID.h. `NodeID{}` is `NodeID::None`.
enum class NodeID;

}  // namespace Vornak::Quenlor
