/*
 * Gives the line renderer one width and sets its first two points, or logs and changes nothing
 * when a reference is missing.
 */
#include "core/laser_script.h"

#include "platform/line_renderer.h"
#include "platform/log.h"

namespace drillmoor {

void laserScript::OnFirstFrame() {
    auto* line = Owner().GetInChildren<LineRenderer>();
    if (!line) {
        Log::Error("laserScript: no line renderer on " + Owner().name + " or its children");
        return;
    }
    if (!startPoint || !endPoint) {
        Log::Error("laserScript: " + Owner().name + " lacks a start or an end point");
        return;
    }
    line->startWidth = kWidth;
    line->endWidth = kWidth;
    // Only raises the count: a line with more points keeps those after the second.
    if (line->PointCount() < 2) line->SetPointCount(2);
    line->SetPoint(0, startPoint->Position());
    line->SetPoint(1, endPoint->Position());
}

}  // namespace drillmoor
