/*
 * Remembers the graphic's own colour in startCol, blends from it while the tween runs and puts it
 * back on a stop.
 */
#include "toolkit/ui/tweens/TweenColor.h"

namespace OrvantaTools::UI {

void TweenColor::OnCreated() {
    TweenInTime::OnCreated();
    // A tween with startsEnabled set runs without any call to OnEnabledChanged, so the colour must
    // be read here.
    startCol = tgt->color();
}

// SetEnabled has already applied progress 0, which writes startCol, so a start reads that same
// colour back.
void TweenColor::OnEnabledChanged() {
    if (enabled)
        startCol = tgt->color();
    else
        tgt->setColor(startCol);
}

void TweenColor::Describe(TypeBuilder<TweenColor>& type) {
    type.Base<TweenInTime>().Field("tgt", &TweenColor::tgt).Field("tgtColor", &TweenColor::tgtColor);
}

} // namespace OrvantaTools::UI
