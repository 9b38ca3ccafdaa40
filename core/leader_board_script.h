#pragma once
// The training ground's points leaderboard: three fixed rows on top, simulated rivals below, and the player's
// row climbing past every rival with fewer points. While the player ranks 13th or worse the rivals above are
// made up anew around the player at each showing; once better, their points are frozen and stored.

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace drillmoor {

class LeaderBoardScript : public Behaviour {
  public:
    struct LeaderBoardInformation {
        int rankInLeaderBoard = 0;
        Ref<Text> rankText;
        Ref<Image> playerImage;
        Ref<Text> playerNameText;
        int points = 0;
        Ref<Text> pointsText;
        Ref<Transform> playerTransform;
        Vector3 startPosition;
    };

    std::vector<LeaderBoardInformation> leaderBoardList;  // top first; the last row is not a rival
    std::vector<int> pointsUnder13;                       // frozen points, by row index
    bool callPointArrayOnce = false;
    int playerRankInLeaderBoard = 0;
    Ref<Text> playerRankText;
    Ref<Text> playerNameText;
    Ref<Text> pointsText;
    int playerpoints = 0;
    Ref<Transform> playerTransform;
    std::vector<std::string> playerInfo;        // rival pictures
    std::vector<std::string> playerRnadomName;  // rival names
    Vector3 playerUiStartPos;
    int currentMovedPosition = -1;  // the climb only passes rows above this index
    int lastMovePosition = 0;
    int saveInformationAfterRank = 13;

    void OnActivated() override;
    void OnFirstFrame() override;
    void OnDeactivated() override;

    void AddPointsFromShooting();
    void SetRandomInfo();
    Routine MovePlayerRank();
    Routine MovePlayerRankUnder13();
    void SaveInfo();
    void DisableCallItOnce();
    void ResetPlayerPosition();

  private:
    int Rows() const { return static_cast<int>(leaderBoardList.size()); }
    // Swaps row i's height with the player's and moves the rival one place down.
    void PassRow(int i);
    void ShowRow(const LeaderBoardInformation& row) const;
    // One entry per row before the frozen points are written by row index.
    void FitFrozenPoints();
};

}  // namespace drillmoor
