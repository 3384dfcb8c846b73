#include "core/SaveData.h"

#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "core/Ground.h"
#include "core/NodeID.h"
#include "core/RubblexData.h"
#include "engine/physics/Joint.h"

namespace Vornak::Quenlor {

namespace {

/// No number of a vector in a record may be larger than this, either sign: physics cannot take it.
constexpr float kFarthest = 10000;
/// Of the size of a block's scale factor, on either axis and of either sign.
constexpr Range kScales{0.01f, 100};

// An object with exactly the first `axes` of the keys x, y, z and w.
glm::vec4 ReadVector(Fields& record, std::string_view key, int axes) {
  const Json* json = record.take(key);
  if (!json) throw ContentError("missing key \"{}\"", key);
  glm::vec4 vector(0);
  within(key, [&] {
    Fields fields(*json);
    for (int axis = 0; axis < axes; ++axis)
      fields.require(std::string_view(&"xyzw"[axis], 1), vector[axis]);
    fields.rejectUnread();
    if (glm::any(glm::greaterThan(glm::abs(vector), glm::vec4(kFarthest))))
      throw ContentError("beyond what physics can take");
  });
  return vector;
}

// Every key of the format, in its order, and no other.
JsonBlock ReadBlock(const Json& json) {
  Fields fields(json);
  JsonBlock block;
  fields.require("objName", block.objName);
  fields.require("iD", block.iD);
  block.pos = ReadVector(fields, "pos", 2);
  glm::vec4 rot = ReadVector(fields, "rot", 4);
  if (glm::length(rot) < 1e-6f) throw ContentError("rot: not a rotation");
  block.rot = glm::normalize(quat(rot.w, rot.x, rot.y, rot.z));
  block.scale = ReadVector(fields, "scale", 3);
  for (float factor : {block.scale.x, block.scale.y})
    if (std::abs(factor) < kScales.min || std::abs(factor) > kScales.max)
      throw ContentError("scale: physics cannot take {}", factor);
  fields.require("connectedRbName", block.connectedRbName);
  block.connectedAnchor = ReadVector(fields, "connectedAnchor", 2);
  fields.rejectUnread();
  return block;
}

// Physics slows to a crawl under a heap of blocks that all overlap, and every block costs time to
// load, so a map may hold only so many, and only so many in any one square unit.
void RejectCrowds(const std::vector<JsonBlock>& blocks) {
  std::map<std::pair<int, int>, int> inSquare;
  for (size_t i = 0; i < blocks.size(); ++i) {
    vec2 corner = glm::floor(blocks[i].pos);
    if (++inSquare[{int(corner.x), int(corner.y)}] > SaveData::kMostInOneSquare)
      throw ContentError("[{}]: more blocks than {} stand in the square unit at ({}, {})", i,
                         SaveData::kMostInOneSquare, corner.x, corner.y);
  }
}

const Template& TemplateOf(const JsonBlock& record) {
  auto kind = memberNamed<NodeID>(record.iD);
  if (!kind) throw ContentError("unknown block kind \"{}\"", record.iD);
  const Template* prefab = RubblexData::blocksPrefabs(*kind);
  if (!prefab) throw ContentError("the block kind \"{}\" has no template", record.iD);
  return *prefab;
}

Object& CreateBlock(const JsonBlock& record, Object& holder, vec2 offset) {
  Object& block = scene().instantiate(TemplateOf(record), holder);
  block.name = record.objName;
  block.setPosition(vec3(record.pos + offset, 0));
  block.setRotation(record.rot);
  block.setLocalScale(record.scale);
  return block;
}

void CreateFixedJoints(const std::vector<JsonBlock>& records, const std::vector<Object*>& blocks,
                       bool toGround) {
  std::unordered_map<std::string_view, Object*> firstOfName;
  for (Object* block : blocks) firstOfName.try_emplace(block->name, block);
  // An empty name is a joint that holds on to no stored block, even where a block has no name.
  firstOfName.erase("");

  for (size_t i = 0; i < blocks.size(); ++i) {
    auto* joint = blocks[i]->get<FixedJoint>();
    if (!joint) continue;
    if (auto match = firstOfName.find(records[i].connectedRbName); match != firstOfName.end()) {
      joint->connect(match->second->get<Body>());
      joint->setAnchor(records[i].connectedAnchor);
    }
    if (toGround && !joint->connectedBody())
      joint->connect(GroundLayer::instance->object().require<Body>());
  }
}

}  // namespace

SaveData SaveData::Parse(std::string_view text) {
  Json json = parseJson(text);
  Fields fields(json);
  const Json* records = fields.take("jsonBlocks");
  if (!records) throw ContentError("missing key \"jsonBlocks\"");
  fields.rejectUnread();
  SaveData data;
  within("jsonBlocks", [&] {
    if (records->is_array() && records->size() > kMostBlocks)
      throw ContentError("{} blocks, but a map may hold at most {}", records->size(), kMostBlocks);
    forEachElement(*records,
                   [&](const Json& record) { data.jsonBlocks.push_back(ReadBlock(record)); });
    RejectCrowds(data.jsonBlocks);
  });
  return data;
}

std::string SaveData::Dump() const {
  auto point = [](auto vector) {
    Json json = Json::object();
    for (int axis = 0; axis < vector.length(); ++axis)
      json[std::string(1, "xyzw"[axis])] = vector[axis];
    return json;
  };
  Json records = Json::array();
  for (const JsonBlock& block : jsonBlocks) {
    records.push_back(
        {{"objName", block.objName},
         {"iD", block.iD},
         {"pos", point(block.pos)},
         {"rot", point(glm::vec4(block.rot.x, block.rot.y, block.rot.z, block.rot.w))},
         {"scale", point(block.scale)},
         {"connectedRbName", block.connectedRbName},
         {"connectedAnchor", point(block.connectedAnchor)}});
  }
  return Json{{"jsonBlocks", std::move(records)}}.dump(-1, ' ', false,
                                                       Json::error_handler_t::replace);
}

void SaveData::RequireTemplates() const {
  for (const JsonBlock& record : jsonBlocks) TemplateOf(record);
}

void SaveData::Build(Object& holder, vec2 offset) const { Build(holder, offset, false); }

void SaveData::BuildStill(Object& holder) const { Build(holder, vec2(0), true); }

void SaveData::Build(Object& holder, vec2 offset, bool still) const {
  std::vector<Object*> blocks;
  for (const JsonBlock& record : jsonBlocks) {
    Object& block = CreateBlock(record, holder, offset);
    if (still)
      if (auto* body = block.get<Body>()) body->setKind(BodyKind::Kinematic);
    blocks.push_back(&block);
  }
  CreateFixedJoints(jsonBlocks, blocks, !still);
}

}  // namespace Vornak::Quenlor
