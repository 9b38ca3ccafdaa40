#pragma once
// A tournament's result board: simulated rival rows, fastest first, with the player's row climbing past
// every slower rival when the run earned it.

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace drillmoor {

class UIManager;

class LeaderBoardTournament : public Behaviour {
  public:
    struct LeaderBoardInformation {
        int rankInLeaderBoard = 0;
        Ref<Text> rankText;
        std::string countrySprite;
        Ref<Image> countryImage;
        std::string name;
        Ref<Text> playerNameText;
        float time = 0;  // seconds
        Ref<Text> timeText;
        Ref<Transform> playerTransform;
        Ref<Image> cupImage;
    };

    std::vector<LeaderBoardInformation> leaderBoardList;  // times ascending
    int playerRankInLeaderBoard = 0;
    Ref<Text> playerRankText;
    Ref<Image> playerImage;
    Ref<Image> playerCupImage;
    Ref<Text> pointsText;  // the player's time
    Ref<Transform> playerTransform;
    float playertime = 0;
    bool movePlayerRank = false;
    bool successBool = false;  // show the player's time
    int currentMovedPosition = -1;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstFrame() override;

    void CupInformation();
    void SetRandomInfo();
    Routine MovePlayerRank();

    // Row i's time, or 0 for a board without that row.
    float RowTime(int i) const;

  private:
    // The cups of the top rows and the player's once the player has climbed to its current rank.
    void ShowCupsForRank(const UIManager& ui);
};

}  // namespace drillmoor
