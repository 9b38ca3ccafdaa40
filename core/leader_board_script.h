#pragma once
// The training ground's points leaderboard: three fixed rows on top, simulated rivals below, and the player's
// row climbing past every rival with fewer points. While the player ranks 13th or worse the rivals above are
// made up anew around the player at each showing; once better, their points are frozen and stored.
//
// Each showing lays the board out at once around the stored rank and points, so that the ranks run in order
// down the board, every rival above the player has at least the player's points and every one below has
// fewer; only the points this showing's drill adds make the player climb, and no rival's points change while
// it does.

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
    int currentMovedPosition = -1;  // the player's place: the climb only passes rows above this index
    int lastMovePosition = 0;       // where this showing placed the player's row
    int saveInformationAfterRank = 13;

    void OnActivated() override;
    void OnFirstFrame() override;
    void OnDeactivated() override;

    void AddPointsFromShooting();
    // Names and pictures for the rivals, their points (frozen, or made up around the player's), and the
    // player's row at its stored rank among them.
    void SetRandomInfo();
    // The climb: past the row above for as long as it has fewer points, one row every 0.3 s; then the rank
    // and points are stored and, once the player ranks better than 13th, the rivals are frozen.
    Routine MovePlayerRank();
    // Puts the player's row, at once, below every row it has already passed and gives each row its rank.
    void MovePlayerRankUnder13();
    // Freezes the rivals' points as the rows show them, once, when a climb has ended better than 13th.
    void SaveInfo();
    void DisableCallItOnce();
    void ResetPlayerPosition();

  private:
    int Rows() const { return static_cast<int>(leaderBoardList.size()); }
    // The rows at the top that keep their own points and ranks (three, or fewer on a short board).
    int FixedRows() const { return static_cast<int>(sceneRanks_.size()); }
    // The rows' places and the fixed rows' ranks as the scene has them.
    void RememberLayout();
    bool Frozen() const { return callPointArrayOnce && playerRankInLeaderBoard < saveInformationAfterRank; }
    // The rivals around the player: as many above as there are ranks between the fixed rows and the player,
    // each 50 to 69 points ahead of the one below, the rest below, each as far behind.
    void MakeUpRivals();
    void ShowFrozenRivals();
    // How many rows are above the player: the fixed rows ranked ahead, then the rivals it has not passed.
    int PlayerPlace() const;
    void PutRowsBack();
    // The player's row takes row i's place and rank; the row moves one place and one rank down.
    void PassRow(int i);
    void ShowRow(const LeaderBoardInformation& row) const;
    // One entry per row before the frozen points are written by row index.
    void FitFrozenPoints();

    std::vector<int> sceneRanks_;  // the fixed rows' own ranks
};

}  // namespace drillmoor
