#pragma once
// A choice between two options at each of several stages, most often two weapons for the next fight: the
// HUD's panel shows the pair (one may wait behind a rewarded video), the pick switches scene objects and
// fires its events, and next goes on to the following stage; after the last the level ends. Besides: two
// timed event lists, one per option, re-tagging and re-tuning targets, and a tournament's end.

#include <string>
#include <vector>

#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "core/weapon_choice_offer.h"
#include "platform/event.h"
#include "platform/ui/image.h"

namespace drillmoor {

class WeaponChange : public Behaviour, public WeaponChoiceOffer {
  public:
    // One option of one stage.
    struct ObjectEnableDisableList {
        std::string currentSprite;  // its picture on the panel
        Ref<Image> uiRef;
        std::vector<Ref<GameObject>> objectToEnable;
        std::vector<Ref<GameObject>> objectToDisable;
        EventList onselectionEvent;
        bool haveRvVideos = false;
    };

    std::vector<ObjectEnableDisableList> FirstListOfObjectsToEnable;
    std::vector<ObjectEnableDisableList> SecondListOfObjectsToEnable;
    int currentStage = 0;
    float delayInNextOption = 0.5f;
    std::vector<Ref<GameObject>> selectionButtons;  // option 1's, option 2's
    bool EndCinamatic = false;
    std::vector<DelayEvent> FirstWeapon;
    std::vector<DelayEvent> SecondWeapon;
    bool haveRvVideos = false;
    int chooseOption = 0;
    std::vector<Ref<GameObject>> listOfObjectsToChangeTag;

    void OnCreated() override;

    bool HaveRvVideos() const override { return haveRvVideos; }
    int ChooseOption() const override { return chooseOption; }

    void SetUiInfo();
    void ClickOnFirstButton() { Choose(1); }
    void ClickOnSecondButton() { Choose(2); }
    void ClickOnNextButton();
    void PopSelectedUI();
    void CallFirstWeaponEvents() { CallWeaponEvents(1); }
    void CallSecondWeaponEvents() { CallWeaponEvents(2); }
    void CallFirstWeaponEventsWithoutRv() { InvokeFirstWeaponEvents(); }
    void InvokeFirstWeaponEvents();
    void InvokeSecondWeaponEvents();
    void EnableAnimation(int stage);
    void AssignTag(const std::string& text);
    void AssignNoOfBulletToDestroy(int noOfBullet);
    void TurnamentSucces();

    // "ChoiceOption Claim" and the saved level number.
    static std::string Placement();

  private:
    // The option (1 or 2) of the current stage, or nullptr past either list (logged).
    ObjectEnableDisableList* OptionOfStage(int option);
    void Choose(int option);
    void Select(int option, ObjectEnableDisableList& chosen);
    void CallWeaponEvents(int option);
    void ScaleButtons(int popped);
};

}  // namespace drillmoor
