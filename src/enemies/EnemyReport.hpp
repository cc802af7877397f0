#pragma once
// Level data an enemy cannot work with, told to the designer as one error line at the enemy's
// start: "scenes/level_2.json: /Level/Walker:AIEnemyMoveLand.tfLimitLeft: message", the scene's
// file (or its name when it was built without one), the component and the field to set.

#include <string>

namespace engine {
class Component;
}

namespace silkline::enemies {

void ReportLevelData(const engine::Component& component, const std::string& field,
                     const std::string& message);

}  // namespace silkline::enemies
