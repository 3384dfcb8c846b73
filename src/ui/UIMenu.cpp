/*
 * Runs the main menu, from waking until a map starts. Waking wires the character cards and waits
 * for the menu event, which then builds the map cards, the rate panel and, while the tutorial is
 * incomplete, its overlay. A click on a map leads to PlayMap, directly or through a rewarded
 * advert, and PlayMap loads the map inside the screen transition. Card states are worked out from
 * the shared lock data at each refresh, so a change there shows only once a refresh method runs.
 */
#include "ui/UIMenu.h"

#include "ads/AdServices.h"
#include "ads/GDPR.h"
#include "core/Audio.h"
#include "core/GameConfig2.h"
#include "core/MainGame.h"
#include "core/MainMap.h"
#include "engine/Application.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Preferences.h"
#include "skills/LockSkillData.h"
#include "skills/TagsSkill.h"
#include "ui/Adverts.h"
#include "ui/TransferSceneMain.h"
#include "ui/Tutorial.h"
#include "ui/UIMain.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(CharacterUnlockButton);
REGISTER_COMPONENT(UIMenu);

namespace {

constexpr std::string_view kGbuTutorialKey = "GBU57Tutorial";
constexpr std::string_view kTutorialPanel = "UIResources/StartTutorialPanel";

/// The design size of the character board, in reference pixels.
constexpr vec2 kBoard{499.7f, 424.1f};

void PlayButton() { Audio::instance->PlayButtonAudio(); }

// Finds a card's advert counter through the id on the card itself. An id without a row is a
// content error and throws, so callers use the reference untested.
ButtonSkill& RowOf(Button& button) {
  SkillID id = button.object().require<CharacterUnlockButton>().skillID;
  ButtonSkill* row = LockSkillData::Shared().Find(id);
  if (!row) throw ContentError("{}: {} has no advert lock", button.object().describe(), nameOf(id));
  return *row;
}

}  // namespace

void UIMenu::Wire(std::string_view button, std::function<void()> action) {
  object().child<Button>(button).onClick.add(*this, std::move(action));
}

void UIMenu::InitOnAwakeFuction() {
  MainGame::onInitMenu.add(*this, [this] { InitMenu(); });
  int index = 0;
  // The index follows the holder's child order and doubles as the position in
  // characterUnlockButtons, so the two must advance together.
  for (Object* child : object().child("characterUnlockHolder").children()) {
    Button& button = child->require<Button>();
    button.onClick.add(*this, [this, card = Handle<Object>(child), index] {
      card->child("adsIcon").setActive(true);
      OnButtonWatchAdsCharacter(index);
    });
    characterUnlockButtons.emplace_back(button);
    ++index;
  }
  // The height before any scaling. Each layout divides this value, not the current height, so
  // repeated resizes do not compound.
  mapLengthHeight = object().child<Frame>("mapLength").size().y;
}

void UIMenu::onFrame() {
  // laidOutFor starts at zero, so the first frame lays out too. Stopping the routines drops a
  // layout still waiting for an earlier size, so a window being dragged is laid out once its size
  // has held for 0.2 seconds.
  if (screenSize() == laidOutFor) return;
  laidOutFor = screenSize();
  stopAllRoutines();
  start(ScaleCharacterBoardFollowScreen());
  start(ScaleMapListFollowScreen());
}

void UIMenu::onEnable() {
  if (!characterUnlockButtons.empty()) ShowCharacterUnlockCounts();
}

Routine UIMenu::ScaleCharacterBoardFollowScreen() {
  co_await seconds(0.2f);
  vec2 room = object().child<Frame>("characterUnlockBoard").rect().size();
  // The smaller ratio keeps the whole board inside the room: a room of 999.4 by 424.1 gives 2 and
  // 1, so the scale is 1.
  float s = std::min(room.x / kBoard.x, room.y / kBoard.y);
  object().child("characterUnlockHolder").setLocalScale(vec3(s, s, 0));
}

Routine UIMenu::ScaleMapListFollowScreen() {
  co_await seconds(0.2f);
  vec2 screen = screenSize();
  // Compares a 4:3 screen with this one. At 1600 by 900 it is 0.75, so the list and its length
  // both grow by a third; at 4:3 nothing changes.
  float a = (4.f / 3) / (screen.x / screen.y);
  object().child("mapList").setLocalScale(1 / a);
  auto& length = object().child<Frame>("mapLength");
  length.setSize({length.size().x, mapLengthHeight / a});
}

void UIMenu::InitMenu() {
  InitMenuInterface();
  InitRatePanel();
}

void UIMenu::InitMenuInterface() {
  if (!Tutorial::IsCompleteAllTutorial()) CreateTutorial();
  TransferSceneMain::instance->TransferScene([] {});

  Object& createMap = object().child("CreateMapButton");
  createMap.require<Button>().onClick.add(*this, [] {
    Object& screen = UIMain::instance->object();
    screen.child("InGamePanel").setActive(false);
    screen.child("MenuPanel").setActive(false);
    screen.child("MapEditorUI").setActive(true);
  });
  createMap.setActive(false);

  UpdateCharacterUnlockStates();
  for (int i = 0; i < GameConfig2::kMapCount; ++i) InitListMapButton(i);
}

// All that the screen drew after the in-game panel is drawn after the overlay too: the menu and
// the transition cover it, and the settings stay over it.
void UIMenu::CreateTutorial() {
  Object& screen = UIMain::instance->object();
  Object& inGame = screen.child("InGamePanel");
  // Copied before the overlay is added, because the moves below reorder the live child list. With
  // children InGamePanel, A, B, moving A and then B to the end leaves InGamePanel, overlay, A, B,
  // so their own order survives.
  std::vector<Object*> over(screen.children().begin() + inGame.siblingIndex() + 1,
                            screen.children().end());
  Object& overlay = scene().instantiate(resources().requireTemplate(kTutorialPanel), screen);
  startTutorial = overlay.require<Tutorial>();
  startTutorial->start(startTutorial->InitStartTutorialAuto());
  for (Object* drawnOver : over) drawnOver->moveToLastSibling();
}

void UIMenu::InitListMapButton(int mapIndex) {
  // Cards are named from 1 while maps are indexed from 0: map 0 is StartMap1.
  Object& card = object().child(fmt::format("StartMap{}", mapIndex + 1));
  card.child("lock").setActive(MainMap::IsLockMap(mapIndex));
  Handle<Button> button = card.require<Button>();
  button->onClick.add(*this, [this, button, mapIndex] { OnClickMapButton(*button, mapIndex); });
}

void UIMenu::OnClickMapButton(Button& playMapBt, int mapIndex) {
  if (!MainMap::IsLockMap(mapIndex)) return PlayMap(mapIndex);
  // The callback may run after the button is gone, so it holds a handle and tests it before
  // touching the lock picture.
  Handle<Button> card = playMapBt;
  Adverts::ShowRewarded([this, card, mapIndex] {
    MainMap::UnlockMap(mapIndex);
    if (card) card->object().child("lock").setActive(false);
    PlayMap(mapIndex);
  });
}

void UIMenu::PlayMap(int index) {
  Adverts::ShowBanner();
  TransferSceneMain::instance->TransferScene([this, index] {
    MainGame::instance->LoadMap(index);
    object().setActive(false);
    PlayTutorial();
  });
  if (selectGbuBombInFirstTime) PlayButton();
  if (GDPR::instance) GDPR::instance->ShowConsendForm();
}

void UIMenu::PlayTutorial() {
  // With no key stored, the lesson is given and the key written. In a later run the key exists but
  // the flag is still false, so the first map selects the bomb instead. Further maps in the same
  // run do neither.
  if (preferences().has(kGbuTutorialKey)) {
    if (!selectGbuBombInFirstTime) {
      selectGbuBombInFirstTime = true;
      TagsSkill::instance->SelectGbuBomb();
    }
    return;
  }
  preferences().setInt(kGbuTutorialKey, 1);
  if (startTutorial) startTutorial->GBU57Tutorial();
  selectGbuBombInFirstTime = true;
}

void UIMenu::OnButtonWatchAdsCharacter(int index) {
  Handle<Button> button = characterUnlockButtons.at(index);
  SkillID id = button->object().require<CharacterUnlockButton>().skillID;
  // A card whose adverts are all counted shows no further advert.
  if (RowOf(*button).IsHaveWatchedEnoughRequiredAds()) return;
  logInfo("try show ads {}", rng().unit());
  Adverts::ShowRewarded([this, id] {
    logInfo("show ads complete {}", rng().unit());
    ButtonSkill* row = LockSkillData::Shared().Find(id);
    row->CountAdvert();
    UpdateCharacterUnlockStates();
    onUnlockCharacter();
    if (row->IsHaveWatchedEnoughRequiredAds()) {
      logInfo("complete unlock {}", rng().unit());
      LockSkillData::StoreUnlockTime(id);
    }
  });
}

void UIMenu::ShowCharacterUnlockCounts() {
  for (Handle<Button>& button : characterUnlockButtons) {
    ButtonSkill& row = RowOf(*button);
    button->object().child<Label>("adsCount").text =
        fmt::format("{}/{}", row.adsWatchUnlockHasWatch, row.adsWatchUnlockMax);
  }
}

void UIMenu::UpdateCharacterUnlockStates() {
  using enum SkillID;
  constexpr SkillID kBoardTitans[] = {TitanTVMan,    ClockMan, TitanSonar,    TitanAlien,
                                      TitanDrillMan, TVWomen,  ToiletEmperor, AstroToilet,
                                      ErlangShen,    Wukong};
  for (Handle<Button>& button : characterUnlockButtons) {
    Object& card = button->object();
    SkillID id = card.require<CharacterUnlockButton>().skillID;
    ButtonSkill& row = RowOf(*button);
    int64_t remaining = LockSkillData::RemainTimeUnlock(id);
    // A listed titan is open while unlock time remains or once its adverts are all counted, and an
    // open card cannot be pressed. For other ids this block is skipped, and only the count and
    // icon below are updated.
    if (std::ranges::find(kBoardTitans, id) != std::end(kBoardTitans)) {
      bool unlocked = remaining > 0 || row.IsHaveWatchedEnoughRequiredAds();
      card.child("unlockComplete").setActive(unlocked);
      button->interactable = !unlocked;
    }
    auto& count = card.child<Label>("adsCount");
    if (remaining > 0) {
      count.object().setActive(false);
      card.child("adsIcon").setActive(false);
    }
    count.text = fmt::format("{}/{}", row.adsWatchUnlockHasWatch, row.adsWatchUnlockMax);
  }
}

void UIMenu::InitRatePanel() {
  RateUsPanel = object().child("RateUsPanel");
  Wire("RatePanelButton", [this] {
    RateUsPanel->setActive(true);
    PlayButton();
  });
  Wire("CloseRateUsButton", [this] {
    RateUsPanel->setActive(false);
    PlayButton();
  });
  RateUsPanel->child<Button>("RateButton").onClick.add(*this, [this] {
    RateUsPanel->setActive(false);
    OnButtonRating();
    PlayButton();
  });

  // The first child of each star is the part switched on and off. Each listener keeps its own copy
  // of the handles, since this vector ends with the method. Pressing the third star (i = 2) lights
  // 0 to 2 and darkens the rest.
  std::vector<Handle<Object>> stars;
  for (Object* star : object().child("StarGroup").children())
    stars.emplace_back(*star->children().front());
  Object& group = object().child("StarGroup");
  for (size_t i = 0; i < group.children().size(); ++i) {
    group.children()[i]->require<Button>().onClick.add(*this, [stars, i] {
      for (size_t j = 0; j < stars.size(); ++j) stars[j]->setActive(j <= i);
      PlayButton();
    });
  }
}

void UIMenu::OnButtonRating() {
  std::string page = TorvFramework::AdServices::Get().settings.StorePage();
  if (!page.empty()) application().openUrl(page);
}

}  // namespace Vornak::Quenlor
