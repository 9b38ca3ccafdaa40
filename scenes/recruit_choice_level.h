#pragma once
// The character choices of the campaign: "Recruit Choice", where the player picks a recruit of the line and
// dresses it stage by stage, and "Squad Pick", where the pick is confirmed as it stands.

namespace drillmoor {

void BuildRecruitChoiceLevel();
void BuildSquadPickLevel();

}  // namespace drillmoor
