#pragma once
// The level clock: a count-down for the training ground's weapon drills, a stopwatch after a count-in for
// tournament levels, and the tournament cups kept across runs ("TournamentData").

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "platform/event.h"

namespace drillmoor {

class LeaderBoardTournament;

class TrainingTime : public Behaviour {
  public:
    // Taken by the first clock of a scene; a later one leaves it alone and is not destroyed.
    static inline Ref<TrainingTime> trainingTime;

    int noOfGoldTrophies = 0;
    bool timeReverse = true;  // true: drill count-down, false: tournament stopwatch
    bool stopTime = false;
    float timeRef = 0;  // the clock's starting value, seconds
    float time = 0;
    bool callEndEventOnce = true;
    bool success = false;  // the player beat the board's third row
    bool hadACup = false;  // the stopped time beat the board's third row
    bool hascountDownTime = true;
    float countDownTime = 4;
    bool isTournamentLevel = false;
    EventList endEvent;
    int totalTargetShot = 0;
    std::vector<int> tournamentRankData;  // cup code per tournament: 0 gold, 1 silver, 2 bronze
    int tournamentIndex = 1;              // from 1
    int totalTournament = 4;

    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void StopTime();
    void TimePenalty(float seconds);
    void SaveTournamentRank(int code);
    int NoOfGoldTrophies();
    bool GotAllGoldInTournaments() const;
    void DisplayTime(float t);

    // "mm:ss:hh" of a time in seconds: minutes and seconds within the hour, hundredths cut.
    static std::string TimeText(float seconds);

  private:
    void RunDrill(float dt);
    void RunTournament(float dt);
    void EndDrill();
    void EndTournament();
    void ShowBestTimes();
    // The tournament's result board held by the HUD, or nullptr.
    static LeaderBoardTournament* Board();
};

// The analytics name of a drill weapon: "Rifle", "Pistol", "Sniper", "M16", "Shotgun", empty for others.
std::string TrainingWeaponName(int weapon);

}  // namespace drillmoor
