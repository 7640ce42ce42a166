#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "toolkit/ui/tweens/TweenInTime.h"

namespace OrvantaTools::UI {

/// Swings a graphic between the colour that it had at the tween's creation and another.
class TweenColor : public TweenInTime {
public:
    Ref<Graphic> tgt;
    Color tgtColor;
    Color startCol;

    static void Describe(TypeBuilder<TweenColor>& type);

protected:
    void OnCreated() override;
    void OnEnabledChanged() override;
    void OnProgress(float progress) override { tgt->setColor(Lerp(startCol, tgtColor, progress)); }
};

} // namespace OrvantaTools::UI
