#pragma once

#include "engine/core/Guard.h"
#include "toolkit/ECSGame/views/EntityView.h"
#include "toolkit/ECSGame/views/ItemsView.h"

#include <concepts>

namespace OrvantaTools::ECSGame {

/// An items view whose views are `EntityView`s.
template <class TFlag, std::derived_from<EntityView> TView, class TSelf>
class EntitiesView : public ItemsView<TFlag, TView, TSelf> {
public:
    /// Whether the whole frame step runs a second time, for the late parts, after every frame.
    bool hasLateFrame = false;

    static void Describe(TypeBuilder<EntitiesView>& type) {
        type.template Base<ItemsView<TFlag, TView, TSelf>>().Field("hasLateFrame",
                                                                   &EntitiesView::hasLateFrame);
    }

protected:
    void UpdateView(Entity e, Ref<TView> view) override {
        isLateFrame ? view->LateFrameView(e) : view->UpdateView(e);
    }

    void OnCreateView(Entity newEntity, Ref<TView> newView) override {
        newView->UpdateView(newEntity);
        newView->LateFrameView(newEntity);
    }

    void OnLateFrame() override {
        if (!hasLateFrame)
            return;
        isLateFrame = true;
        Guarded("OnLateFrame", this, [this] { this->OnFrame(); });
        isLateFrame = false;
    }

private:
    bool isLateFrame = false;
};

} // namespace OrvantaTools::ECSGame
