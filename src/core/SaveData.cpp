#include "core/SaveData.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "core/Ground.h"
#include "core/RubblexData.h"
#include "engine/physics/Joint.h"

namespace Vornak::Quenlor {

namespace {

constexpr float kFarthest = 10000;
constexpr Range kScales{0.01f, 100};

// An object with some of the keys x, y, z and w. What is missing is zero.
glm::vec4 ReadVector(Fields& record, std::string_view key) {
  glm::vec4 vector(0);
  if (const Json* json = record.take(key)) {
    within(key, [&] {
      Fields fields(*json);
      for (int axis = 0; axis < 4; ++axis) fields.read(std::string(1, "xyzw"[axis]), vector[axis]);
      if (glm::any(glm::greaterThan(glm::abs(vector), glm::vec4(kFarthest))))
        throw ContentError("beyond what physics can take");
    });
  }
  return vector;
}

JsonBlock ReadBlock(const Json& json) {
  Fields fields(json);
  JsonBlock block;
  fields.read("objName", block.objName);
  fields.read("iD", block.iD);
  fields.read("connectedRbName", block.connectedRbName);
  block.pos = ReadVector(fields, "pos");
  block.connectedAnchor = ReadVector(fields, "connectedAnchor");
  glm::vec4 rot = ReadVector(fields, "rot");
  block.rot = glm::normalize(quat(rot.w, rot.x, rot.y, rot.z));
  block.scale = ReadVector(fields, "scale");
  for (float factor : {block.scale.x, block.scale.y})
    if (std::abs(factor) < kScales.min || std::abs(factor) > kScales.max)
      throw ContentError("scale: physics cannot take {}", factor);
  return block;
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
  SaveData data;
  if (const Json* records = Fields(json).take("jsonBlocks")) {
    within("jsonBlocks", [&] {
      forEachElement(*records,
                     [&](const Json& record) { data.jsonBlocks.push_back(ReadBlock(record)); });
    });
  }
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
