/*
 * Runs a level scene's start and its exit. On the first frame the saved day, reward day and
 * chapter are read back and the HUD is labelled from them; NextScene later reports the mission,
 * moves the counters on and loads what follows, with or without an advert between. Settings hold
 * what outlives the scene, and the fields here and on the HUD are working copies, so a change to a
 * counter is written to both.
 */
#include "core/game_manager.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/breadcrumbs_handler.h"
#include "core/level_info.h"
#include "core/stored_counts.h"
#include "core/time_manager.h"
#include "core/ui_manager.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/sdk.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/typed_settings.h"

namespace drillmoor {

namespace {

// Names under which the player's progress is saved: after a rename, the value already stored is no
// longer found.
constexpr std::string_view kLevelNo = "LevelNo";
constexpr std::string_view kCurrentDay = "CurrentDay";
constexpr std::string_view kCurrentDayForReward = "CurrentDayForReward";
constexpr std::string_view kCurrentChapter = "CurrentChapter";
constexpr std::string_view kChapterUnlockList = "ChapterUnlockList";
constexpr std::string_view kIsRepeating = "IsRepeating";
constexpr std::string_view kIsLevelAlreadyPlayed = "IsLevelAlreadyPlayed";
constexpr std::string_view kLastRvWatchTime = "Last Rv WatchTime";
constexpr std::string_view kPostLevelPlacement = "postLevel";

// Leaving this scene sets isRepeating, and from the next index on AdvanceCampaign stops moving
// LevelNo, so the two constants have to stay neighbours when levels are added.
constexpr int kLastCampaignScene = 155;
constexpr int kFirstSceneOutsideCampaign = 156;
constexpr int kFirstInterstitialDay = 4;
// Players who just sat through a rewarded video are spared the interstitial for this long.
constexpr uint32_t kRvIntervalSeconds = 14;
constexpr int kTargetFrameRate = 60;

void Breadcrumb(const std::string& text) {
    BreadcrumbsHandler::Leave(text);
}

UIManager* LevelHud() {
    if (!UIManager::instance) Log::Error("GameManager: the scene has no level HUD");
    return UIManager::instance.Get();
}

std::string ChapterLabel(int chapter) {
    return "CHAPTER " + Format::Int(chapter);
}

// Opens every chapter the reward day has reached and labels the current one; before the first chapter the
// campaign is in its prelims.
void ShowChapters(UIManager& hud, int rewardDay) {
    std::vector<UIManager::ChapterInformation>& rows = hud.chapterToUnlock;
    for (UIManager::ChapterInformation& row : rows) {
        if (rewardDay >= row.chapterUnlockLevel) {
            // Each chapter counts once: with unlock levels 5 and 12, reward day 5 takes
            // currentChapter from 0 to 1, and day 6 finds the row open and only writes the label.
            // Counter and list are saved in the same step so that they agree at the next level
            // start.
            if (!row.isUnlocked) {
                hud.currentChapter = SaturatingAdd(hud.currentChapter, 1);
                Settings::SetInt(kCurrentChapter, hud.currentChapter);
                row.isUnlocked = true;
                TypedSettings::SetList(kChapterUnlockList, rows);
            }
            hud.chapterTextAlwaysDisplay->text = ChapterLabel(hud.currentChapter);
        }
        // Equality, so the chapter's title shows only on its opening day, and again if that level
        // is reloaded.
        if (rewardDay == row.chapterUnlockLevel) {
            hud.chapterFade->SetActive(true);
            hud.chapterNumberText->text = ChapterLabel(hud.currentChapter);
        }
    }
    // Takes the first row for the earliest chapter, so the list has to start with the lowest
    // unlock level.
    if (!rows.empty() && rewardDay < rows.front().chapterUnlockLevel)
        hud.chapterTextAlwaysDisplay->text = "PRELIMS";
}

void CloseChapters(UIManager& hud) {
    // Count and flags go back together: ShowChapters adds one for each row it opens, so an old
    // count of 3 would label the first chapter 4.
    hud.currentChapter = 0;
    Settings::SetInt(kCurrentChapter, 0);
    for (UIManager::ChapterInformation& row : hud.chapterToUnlock) row.isUnlocked = false;
    TypedSettings::SetList(kChapterUnlockList, hud.chapterToUnlock);
}

void LoadSceneAt(int index) {
    Breadcrumb("QZ_DEBUG:: GameManager: LoadScene -> SceneIndex = " + Format::Int(index));
    Scenes::Load(index);
}

}  // namespace

int StoredMissionDay() {
    return ReadStoredInt(kCurrentDay, 1, 1);
}

int StoredLevelNo() {
    return ReadStoredCount(kLevelNo, 0);
}

int LevelNoToLoad(int forNewPlayer) {
    if (!Settings::HasKey(kLevelNo)) return forNewPlayer;
    const int stored = Settings::GetInt(kLevelNo, forNewPlayer);
    // Index 0 is refused too, and the count is one past the last scene: of 157 scenes, 1 to 156
    // can load.
    if (stored >= 1 && stored < Scenes::Count()) return stored;
    Log::Error("GameManager: \"LevelNo\" holds " + Format::Int(stored) +
               ", no level of the build list; read as a new player's");
    return forNewPlayer;
}

void GameManager::OnCreated() {
    if (instance)
        Destroy(this);
    else
        instance = this;
    Sdk::SetUp();
}

void GameManager::OnActivated() {
    isLevelAlreadyPlayed = TypedSettings::GetBool(kIsLevelAlreadyPlayed, isLevelAlreadyPlayed);
    isRepeating = TypedSettings::GetBool(kIsRepeating, isRepeating);
}

void GameManager::OnFirstFrame() {
    TimeManager::SetAppStartTimeAndNotification();
    currentDay = ReadStoredInt(kCurrentDay, currentDay, 1);
    if (dontLoadLevel) {
        Breadcrumb("QZ_DEBUG:: GameManager: LoadedTraingScene");
        Sdk::LogEvent("enterGunTraing",
                      {{"lastMissionId", Format::Int(static_cast<long long>(currentDay) - 1)}});
    } else {
        Breadcrumb("QZ_DEBUG:: GameManager: SceneLoaded -> SceneIndex = " + Format::Int(StoredLevelNo()));
    }
    awardDayCount = ReadStoredInt(kCurrentDayForReward, awardDayCount, 1);
    if (UIManager* hud = LevelHud()) {
        hud->dayText->text = LevelInfoOf(hud->levelPrefabScript, StoredLevelNo()).levelName;
        hud->currentChapter = ReadStoredCount(kCurrentChapter, hud->currentChapter);
        hud->chapterToUnlock = TypedSettings::GetList(kChapterUnlockList, hud->chapterToUnlock);
        if (!isTrainingLevel) ShowChapters(*hud, awardDayCount);
    }
    App::SetTargetFrameRate(kTargetFrameRate);
    if (showBanner)
        Sdk::ShowBanner();
    else
        Sdk::HideBanner();
}

void GameManager::OnAppQuit() {
    Settings::Save();
}

void GameManager::NextScene() {
    Breadcrumb("QZ_DEBUG:: GameManager: NextLevel -> missionID = " + Format::Int(currentDay));
    // Sent before the day moves on, so that the report carries the mission just played.
    Sdk::MissionComplete(currentDay, eventParameters);
    const int leaving = Scenes::Active().index;
    const int next = AdvanceCampaign(leaving);
    if (leaving == kLastCampaignScene) {
        isRepeating = true;
        TypedSettings::SetBool(kIsRepeating, true);
    }
    currentDay = SaturatingAdd(currentDay, 1);
    Settings::SetInt(kCurrentDay, currentDay);
    // Tests the raised day: finishing day 3 makes it 4, so an advert can already follow that
    // mission.
    if (currentDay >= kFirstInterstitialDay && PassedRvIntervalTime())
        ShowPostLevelInterstitial(next);
    else
        LoadSceneAt(next);
}

int GameManager::AdvanceCampaign(int leaving) {
    if (leaving >= kFirstSceneOutsideCampaign) {
        // Back from outside the campaign order: the reward days and chapters start over.
        awardDayCount = 1;
        Settings::SetInt(kCurrentDayForReward, awardDayCount);
        if (UIManager* hud = LevelHud()) CloseChapters(*hud);
        return LevelNoToLoad(0);
    }
    // A level outside the order leaves LevelNo and the reward day alone, though NextScene still
    // raises the mission day.
    if (dontCountInLevelOrder) return LevelNoToLoad(0);
    // LevelNo names the scene to play next, not the one finished: leaving 12 stores 13.
    Settings::SetInt(kLevelNo, leaving + 1);
    awardDayCount = SaturatingAdd(awardDayCount, 1);
    Settings::SetInt(kCurrentDayForReward, awardDayCount);
    return leaving + 1;
}

void GameManager::ShowPostLevelInterstitial(int next) {
    Breadcrumb("UICtr:: goNextLevel: Show Inter - location = postLevel");
    // The callback does the loading, so the level stays up until it runs; the counters have
    // already been moved on by then.
    const bool shown = Sdk::ShowInterstitial(kPostLevelPlacement, [self = Ref<GameManager>(this), next] {
        // A level left by another road while the advert was up is not left a second time.
        if (!self) return;
        Breadcrumb("UICtr:: goNextLevel: Inter Callback action - location = postLevel");
        LoadSceneAt(next);
    });
    Breadcrumb("QZ_DEBUG:: goNextLevel: isInterShown = " + Format::Bool(shown));
}

void GameManager::ReloadLevel() {
    // No counter is touched, so the new attempt belongs to the same mission day.
    Scenes::Load(Scenes::Active().index);
}

void GameManager::StartMissionEvent() {
    Sdk::MissionStarted(currentDay, eventParameters);
}

void GameManager::MissionEndEvent() {
    Sdk::MissionComplete(currentDay, eventParameters);
}

void GameManager::PlayAudio(AudioSource& source) {
    source.Play();
}

void GameManager::EndableObjectAccodingLevel(GameObject& obj) {
    const int childIndex = isLevelAlreadyPlayed ? 1 : 0;
    Transform* child = obj.GetTransform().Child(childIndex);
    if (!child) {
        Log::Error("GameManager: " + obj.name + " has no child " + Format::Int(childIndex));
        return;
    }
    child->Owner().SetActive(true);
}

void GameManager::TankHits(int value) {
    tankHits = value;
    // The value is the new total, not an addition, and a lower one written later does not stop the
    // smoke.
    if (tankHits > 1 && tankSmoke) tankSmoke->Play();
}

bool GameManager::PassedRvIntervalTime() {
    if (!Settings::HasKey(kLastRvWatchTime)) return true;
    const uint32_t since =
        TimeManager::GetTimeDifference(Settings::GetString(kLastRvWatchTime), TimeManager::GetDeviceTime());
    // Strict: 14 s still holds the advert back, 15 s lets it through.
    return since > kRvIntervalSeconds;
}

}  // namespace drillmoor
