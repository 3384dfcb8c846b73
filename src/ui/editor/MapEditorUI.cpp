/*
 * Wires the editor's tool buttons to their handlers and fills the palette board with one card for
 * each block kind. A click on a card goes to SelectBlock, which keeps the choice in the
 * MapEditorSetBlock singleton rather than here and shows it by the card's mark. The choice and the
 * marks are separate state, so they must change together, as they do there.
 */
#include "ui/editor/MapEditorUI.h"

#include "core/NodeID.h"
#include "core/RubblexData.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Graphic.h"
#include "ui/editor/MapEditorSetBlock.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(MapEditorUI);

namespace {

constexpr std::string_view kBoard = "materialBoard", kMark = "blockActive";

}  // namespace

void MapEditorUI::InitOnAwakeFuction() {
  // Switches on the first child whatever its name, so the order of the children matters here.
  object().children().front()->setActive(true);
  InitMainButton();
  InitBlockButtons();
}

void MapEditorUI::InitMainButton() {
  struct Tool {
    std::string_view button;
    void (MapEditorUI::*handler)();
  };
  constexpr Tool kTools[] = {
      {"quit", &MapEditorUI::OnButtonQuit},
      {"select", &MapEditorUI::OnButtonSelect},
      {"move", &MapEditorUI::OnButtonMove},
      {"zoomIn", &MapEditorUI::OnButtonZoomIn},
      {"zoomOut", &MapEditorUI::OnButtonZoomOut},
      {"material", &MapEditorUI::OnButtonMaterial},
      {"land", &MapEditorUI::OnButtonLand},
      {"building", &MapEditorUI::OnButtonBuilding},
      {"erase", &MapEditorUI::OnButtonErase},
      {"newmap", &MapEditorUI::OnButtonNewMap},
      {"rotateright", &MapEditorUI::OnButtonRotateRight},
      {"loadmap", &MapEditorUI::OnButtonLoadMap},
      {"rotateleft", &MapEditorUI::OnButtonRotateLeft},
      {"save", &MapEditorUI::OnButtonSave},
      {"copy", &MapEditorUI::OnButtonCopy},
      {"play", &MapEditorUI::OnButtonPlay},
  };
  // Each handler is copied into its callback, because kTools is a local table and is gone by the
  // time a click arrives.
  for (const Tool& tool : kTools)
    object().child<Button>(tool.button).onClick.add(*this, [this, handler = tool.handler] {
      (this->*handler)();
    });
}

void MapEditorUI::InitBlockButtons() {
  using enum NodeID;
  constexpr NodeID kPalette[] = {BrickBlock, SteelBlock, WoodenBox,    BrickWall,
                                 StoneWall,  WoodenWall, EliteRedIron, TemperedGlass};
  Object& board = object().child(kBoard);
  const Template& look = resources().requireTemplate("UIResources/selectBlockButton");
  for (NodeID kind : kPalette) {
    Object& card = scene().instantiate(look, board);
    card.name = fmt::format("{}Button", nameOf(kind));
    card.child<Image>("avatar").sprite = RubblexData::blocksDataDict(kind)->icon;
    Handle<Button> button = card.require<Button>();
    button->onClick.add(*this, [this, button, kind] { SelectBlock(*button, kind); });
  }
  // Comes after the loop so that it covers the cards just made, whatever mark state the template
  // gave them.
  HideResetBlockButton();
}

void MapEditorUI::HideResetBlockButton() {
  for (Object* card : object().child(kBoard).children()) card->child(kMark).setActive(false);
}

void MapEditorUI::SelectBlock(Button& button, NodeID kind) {
  // Clearing first serves both branches: a second click on the chosen kind leaves no mark, and a
  // click on another kind moves it.
  HideResetBlockButton();
  MapEditorSetBlock& placer = *MapEditorSetBlock::instance;
  if (kind == placer.blockSelect()) {
    placer.setBlockSelect(NodeID::None);
  } else {
    placer.setBlockSelect(kind);
    button.object().child(kMark).setActive(true);
  }
  logInfo("{}", nameOf(kind));
}

}  // namespace Vornak::Quenlor
