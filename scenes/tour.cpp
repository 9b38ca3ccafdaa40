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
wait 7.5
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
wait 0.5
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
expect key "Coin Count" 650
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
expect key "Coin Count" 780
expect key SESSION_NUMBER 1
)";
}

}  // namespace drillmoor
