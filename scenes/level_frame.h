#pragma once
// What every campaign level holds around its own props: the game state, the input hub, the level-start
// unlocks, the HUD with its tap-to-start overlay, the camera list and the sun, and the level-end confetti.
// The overlay hints the tap with the tutorial hand and puts the hand away when the level starts.

#include <string>
#include <vector>

#include "core/camera_manager.h"
#include "core/game_manager.h"
#include "core/input_manager.h"
#include "core/level_progression.h"
#include "core/starting_sequeance.h"
#include "core/ui_manager.h"

namespace drillmoor {

struct CameraPose {
    engine::Vector3 position;
    engine::Vector3 target;
};

struct LevelSetup {
    int progressSteps = 1;
    // The level's cameras in list order; the first is on when the level opens.
    std::vector<CameraPose> cameras;
};

struct LevelFrame {
    GameManager& game;
    UIManager& hud;
    StartingSequeance& start;
    CameraManager& cameras;
    InputManager& input;
    LevelProgression& progression;
};

LevelFrame BuildLevelFrame(const LevelSetup& setup);

// The prompt, and the DONE button sliding in from the screen's right edge.
void OfferConfirm(UIManager& hud, const std::string& prompt);
// DONE sliding back out of sight, where the HUD keeps it.
void WithdrawConfirm(UIManager& hud);

// Confirming fills the progress bar and ends the level through the end panel, confetti first; the level
// offers the confirm button when it is done.
void EndLevelWhenConfirmed(const LevelFrame& level);

// A level without stages of its own: once it has started, the HUD offers the confirm button with a prompt,
// and confirming ends the level as above.
void EndLevelOnConfirm(const LevelFrame& level, const std::string& prompt);

}  // namespace drillmoor
