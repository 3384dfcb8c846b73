#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/widgets/Controls.h"
#include "skills/SkillID.h"

namespace Vornak::Quenlor {

class Tutorial;

/// On a button of the character board: the titan that its adverts count toward.
class CharacterUnlockButton : public Component {
 public:
  SkillID skillID = SkillID::none;
  void read(Fields& fields) override { fields.require("skillID", skillID); }
};

/// The main menu: the eight maps, some behind a rewarded advert; the board on which titans are
/// opened by adverts; the rate panel. Starting a map covers the screen, loads it and hides the
/// menu.
class UIMenu : public Singleton<UIMenu> {
 public:
  /// The bunker buster has been taught or picked in this run.
  static inline PerRun<bool> selectGbuBombInFirstTime{false};
  /// An advert has been counted on the board.
  static inline Event<> onUnlockCharacter;

  /// Once, on the first frame.
  void InitMenu();
  void PlayMap(int index);
  void OnButtonWatchAdsCharacter(int index);
  void ShowCharacterUnlockCounts();
  void UpdateCharacterUnlockStates();
  void OnButtonRating();

  void onEnable() override;
  void onDisable() override { stopAllRoutines(); }
  /// Lays the map list and the board out again when the window changes its shape.
  void onFrame() override;

 private:
  void InitOnAwakeFuction() override;
  void InitMenuInterface();
  /// Puts the lessons' overlay over the in-game panel, under all that the screen draws after it.
  void CreateTutorial();
  void InitRatePanel();
  void InitListMapButton(int mapIndex);
  void OnClickMapButton(Button& playMapBt, int mapIndex);
  void PlayTutorial();
  Routine ScaleCharacterBoardFollowScreen();
  Routine ScaleMapListFollowScreen();
  void Wire(std::string_view button, std::function<void()> action);

  Handle<Object> RateUsPanel;
  /// None once every lesson has been started.
  Handle<Tutorial> startTutorial;
  vec2 laidOutFor{0};
  float mapLengthHeight = 0;
  std::vector<Handle<Button>> characterUnlockButtons;
};

}  // namespace Vornak::Quenlor
