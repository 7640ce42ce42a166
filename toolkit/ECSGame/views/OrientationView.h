#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::ECSGame::Iso {

/// Right or left, then top or bottom.
enum class Orientation { RT, LB, RB, LT };
void Describe(TypeBuilder<Orientation>& type);

/// Marks which way an object faces on an isometric map. It only holds what is authored.
class OrientationView : public Component {
public:
    Orientation orientation = Orientation::RT;
    float length = 1;
    float width = 10;
    Color color{1, 0, 1};

    static void Describe(TypeBuilder<OrientationView>& type);
};

} // namespace OrvantaTools::ECSGame::Iso
