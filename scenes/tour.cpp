#include "scenes/tour.h"

namespace drillmoor {

std::string TourScript() {
    return R"(# The tour: run one drill on the drill board.
wait 0.5
expect scene "Drill Yard"
expect text statusText "Tap start"
click startButton
expect text statusText "3"
wait 3.6
expect text statusText "Go!"
wait 1
)";
}

}  // namespace drillmoor
