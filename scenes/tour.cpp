#include "scenes/tour.h"

namespace drillmoor {

std::string TourScript() {
    return R"(# The tour: a new recruit boots the game and plays the first levels of the campaign.
clock 2026-03-02 09:15:00
wait 1
expect scene Boot
wait 2.5

# Level 1, a roll call. Before the first chapter the campaign is in its prelims; a new player has 200 coins.
expect scene 1
expect text dayText "Roll Call 1"
expect text chapterTextAlwaysDisplay "PRELIMS"
expect text coinCount "200"
click tapToStartUi
wait 1
expect text tutorialText "Tap DONE when the squad stands in line"
click confirmButton
wait 1.5
# The first two levels pay their reward plainly.
expect text levelNextReward "100"
click claimNextButton
wait 2

# Level 2, a rifle drill in three stages. At the firing line it offers the rifle for a video: declined.
expect scene 2
expect key LevelNo 2
expect key "Coin Count" 300
wait 0.5
click tapToStartUi
wait 2.5
expect text tutorialText "Watch the instructor strip the rifle"
# The settings pause the drill: five seconds in the panel and the instructor is still at the first stage.
click settingButton
expect text settingsTitle "SETTINGS"
expect text soundImageCaption "SOUND"
click soundImage
expect key IsSoundOn 0
click soundImage
expect key IsSoundOn 1
click advanceButton
expect text rifleSliderText "2.00"
expect text bazookaSliderText "10.00"
click advanceCloseButton
expect key BazookaSensitivity 10
wait 5
expect text tutorialText "Watch the instructor strip the rifle"
click settingsCloseButton
# Closed, the drill goes on where it stood.
wait 3
expect text tutorialText "Hold your aim on the targets"
wait 2
click rewardCloseButton
# The closing shot: the recruit salutes with the rifle on show, confetti, then the end panel.
wait 6
expect text levelNextReward "110"
click claimNextButton
wait 2

# Level 3, a boot shine. From now on the claim is offered twice over for a video; the first press in a
# player's life only explains the offer, and accepting it plays the video.
expect scene 3
expect key "Coin Count" 410
# From level 3 on a daily reward is due each calendar day; the first is 2000 coins.
wait 0.5
expect text dayIndicator "DAY 1"
click dailyRewardClaimBtn
wait 0.6
expect text dailyRewardShowText "2000"
expect key "Daily Reward Progress" 1
expect key Last_Daily_Reward_Date "02-03-2026"
wait 2.5
expect text coinCount "2410"
expect key "Coin Count" 2410
# The panel fades out and the start screen is back.
wait 0.5
expect text tapToStartText "TAP TO START"
click tapToStartUi
wait 1
click confirmButton
wait 1.5
expect text levelReward "120"
expect text level2xRewardText "240"
click claim2xButton
wait 0.5
click watchAdAcceptButton
wait 2

# Mission day 4 brings the post-level advert, but a video ended moments ago: level 4 opens at once.
expect scene 4
expect key CurrentDay 4
expect key "Coin Count" 2650
# The fourth reward day opens the first chapter.
expect text chapterNumberText "CHAPTER 1"
expect text chapterTextAlwaysDisplay "CHAPTER 1"
wait 0.5
click tapToStartUi
wait 10
click confirmButton
wait 1.5
# Claimed without a video, long after the last one: the advert shows before level 5.
click claimPlainButton
wait 2
expect scene 5
expect key LevelNo 5
expect key CurrentDay 5
expect key "Coin Count" 2780
expect key SESSION_NUMBER 1
# From level 5 the hub opens the gun store and the training ground; today's reward is already claimed.
expect text gunStoreButtonCaption "GUN STORE"
expect text trainingGroundButtonCaption "TRAINING"
expect text tapToStartText "TAP TO START"
click gunStoreButton
wait 0.1
expect scene "Gun Store"
click backButton
wait 0.1
expect scene 5
)";
}

}  // namespace drillmoor
