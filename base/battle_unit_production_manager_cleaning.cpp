// The building's side of the dirty ground: dirtying after so many trained units, each spot's progress, and
// the completion that lets the building take crew again.

#include <algorithm>

#include "base/battle_unit_production_manager.h"
#include "base/meta_base_cleaner.h"
#include "core/scene_objects.h"
#include "platform/typed_settings.h"

namespace drillmoor {

namespace {
constexpr float kPanelSeconds = 0.25f;
constexpr float kColourSeconds = 0.5f;
}  // namespace

// The range test works on the signed number, so a negative n is refused before the cast could turn
// it into a huge index. The pointer leads into cleaningData and is good only until that vector is
// resized.
CleaningData* BattleUnitProductionManager::Spot(int n) {
    if (n < 0 || n >= static_cast<int>(cleaningData.size())) return nullptr;
    return &cleaningData[static_cast<size_t>(n)];
}

const CleaningData* BattleUnitProductionManager::Spot(int n) const {
    // The other overload changes nothing, so it may be borrowed for a const building; the result
    // becomes const again on return.
    return const_cast<BattleUnitProductionManager*>(this)->Spot(n);
}

// Without a janitor nothing is counted. The count goes up before the test: with
// cleanupRequiredAfter 5 and a count of 3, the second unit from now dirties the ground (4, then
// 5). The test for 0 stands first because the remainder would otherwise divide by zero.
void BattleUnitProductionManager::OnTroopGotTrained() {
    if (!metaBaseCleaner) return;
    ++noOfTroopsGotTrained;
    if (cleanupRequiredAfter == 0 || noOfTroopsGotTrained % cleanupRequiredAfter != 0) return;
    isCleaned = false;
    // RaiseCleaningRequest marks the spots and the queue but not the building itself, so the
    // building's state and the saved flag are set here.
    buildingState = BuildingState::uncleaned;
    TypedSettings::SetBool(Key("IsGroundCleaned"), false);
    RaiseCleaningRequest();
}

void BattleUnitProductionManager::ShowDirt(CleaningData& spot, bool dirty) {
    for (const CleaningObjects& look : spot.cleaningObjects) {
        if (look.cleaningType == cleaningType::ObjectSwaping) {
            if (look.cleanedObject) look.cleanedObject->Owner().SetActive(!dirty);
            if (look.uncleanedObject) look.uncleanedObject->Owner().SetActive(dirty);
            continue;
        }
        if (look.cleanedObject)
            Tween::MaterialColour(*look.cleanedObject, dirty ? spot.burnedColour : spot.CleanColour,
                                  kColourSeconds);
        if (!look.uncleanedParticle) continue;
        if (dirty)
            look.uncleanedParticle->Play();
        else
            look.uncleanedParticle->Stop();
    }
}

void BattleUnitProductionManager::RaiseCleaningRequest() {
    for (CleaningData& spot : cleaningData) {
        // A spot without an alert panel keeps its state, here and in CleaningComplete alike.
        if (!spot.cleaningAlertPanel) continue;
        spot.buildingState = BuildingState::uncleaned;
        spot.cleaningAlertPanel->SetActive(true);
        Tween::Scale(spot.cleaningAlertPanel->GetTransform(), 1, kPanelSeconds).SetEase(Ease::Linear);
    }
    Show(cleaningProp, true);
    if (MetaBaseCleaner* janitor = metaBaseCleaner.Get()) {
        std::vector<Ref<BattleUnitProductionManager>>& queue = janitor->listOfCleaningRequest;
        // A building already waiting in the queue is not added a second time.
        if (std::find(queue.begin(), queue.end(), Ref<BattleUnitProductionManager>(this)) == queue.end())
            queue.push_back(this);
        // The spots are marked and the building is queued before a free janitor is started.
        if (janitor->cleanerIsFree) janitor->StartCleaning();
    }
    for (CleaningData& spot : cleaningData) ShowDirt(spot, true);
}

void BattleUnitProductionManager::StartCleanTimerUI(float fillTimer, int cleanReq, bool increaseCount) {
    CleaningData* spot = Spot(cleanReq);
    if (!spot || !spot->cleanFillImage) return;
    if (!increaseCount) spot->buildingState = BuildingState::occupied;
    // The earlier tween, running or paused by StopCleaTime, has to go first, or two would drive
    // the same bar.
    spot->floatTween.Kill();
    // The callback can outlive the building, so it holds a Ref and the spot's number, and looks
    // the spot up again when it runs.
    const Ref<BattleUnitProductionManager> self(this);
    // From where the bar stands, over the whole time: progress left half-way is resumed, not restarted.
    spot->floatTween = Tween::Fill(*spot->cleanFillImage, 1, fillTimer)
                           .SetEase(Ease::Linear)
                           .OnComplete([self, cleanReq, increaseCount] {
                               if (!self) return;
                               // The bar is emptied, so the next cleaning of this spot starts from
                               // 0.
                               if (CleaningData* done = self->Spot(cleanReq); done && done->cleanFillImage)
                                   done->cleanFillImage->SetFillAmount(0);
                               self->CleaningComplete(cleanReq);
                               // Wraps round after the last spot: with three, 0, 1, 2, then 0
                               // again. The empty test keeps the remainder from dividing by zero.
                               if (increaseCount && !self->cleaningData.empty())
                                   self->cleanerPos =
                                       (self->cleanerPos + 1) % static_cast<int>(self->cleaningData.size());
                           });
}

void BattleUnitProductionManager::StopCleaTime(int cleanReq) {
    CleaningData* spot = Spot(cleanReq);
    // A spot that came clean stays clean, whoever leaves it afterwards.
    if (!spot || spot->buildingState == BuildingState::vacant) return;
    spot->buildingState = BuildingState::uncleaned;
    spot->floatTween.Pause();
}

// With no spots at all this is true, so such a building counts as clean.
bool BattleUnitProductionManager::CheckIfAllSpotsAreCleaned() const {
    return std::all_of(cleaningData.begin(), cleaningData.end(),
                       [](const CleaningData& spot) { return spot.buildingState == BuildingState::vacant; });
}

void BattleUnitProductionManager::CleaningComplete(int n) {
    CleaningData* spot = Spot(n);
    // With everything clean already, a further completion must not reset the count or send the
    // janitor off again.
    if (!spot || CheckIfAllSpotsAreCleaned()) return;
    if (spot->cleaningAlertPanel) {
        spot->buildingState = BuildingState::vacant;
        spot->cleaningAlertPanel->SetActive(false);
        Tween::Scale(spot->cleaningAlertPanel->GetTransform(), 0, kPanelSeconds).SetEase(Ease::Linear);
    }
    ShowDirt(*spot, false);
    // The rest waits for the last spot; until then the building stays uncleaned and in the queue.
    if (!CheckIfAllSpotsAreCleaned()) return;
    buildingState = BuildingState::vacant;
    // From 0 the next dirtying takes the full cleanupRequiredAfter units.
    noOfTroopsGotTrained = 0;
    if (MetaBaseCleaner* janitor = metaBaseCleaner.Get()) {
        // The building leaves the queue before the empty test, so the janitor is sent to startPos
        // when no other building waits.
        std::erase(janitor->listOfCleaningRequest, Ref<BattleUnitProductionManager>(this));
        if (janitor->listOfCleaningRequest.empty() && janitor->Owner().IsActive())
            janitor->SendTroopTo(janitor->startPos);
    }
    Show(cleaningProp, false);
    isCleaned = true;
    TypedSettings::SetBool(Key("IsGroundCleaned"), true);
    // This key is written without Key(), so it is one flag shared by the buildings.
    TypedSettings::SetBool("First Ground Cleaned", true);
}

Vector3 BattleUnitProductionManager::GetCleanerTargetPosition() const {
    const CleaningData* spot = Spot(cleanerPos);
    if (!spot || !spot->cleaningAlertPanel) return GetTransform().Position();
    return spot->cleaningAlertPanel->GetTransform().Position();
}

void BattleUnitProductionManager::ChangeTrainingGroundState(BuildingState state) {
    buildingState = state;
}

}  // namespace drillmoor
