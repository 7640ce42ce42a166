#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Transform.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/foundation/math/Hash.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"
#include "toolkit/foundation/scene/InstanceLists.h"
#include "toolkit/foundation/sequences/Dictionaries.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory_resource>
#include <utility>
#include <vector>

namespace OrvantaTools::ECSGame {

/// Keeps one `TView` under its object for each entity that carries a `TFlag`. Views are made from `templates`
/// and, once their entity is gone, wait far away in a pool. `TSelf` is the subclass.
template <class TFlag, std::derived_from<Component> TView, class TSelf>
class ItemsView : public ComponentHasInstance<TSelf> {
public:
    std::vector<Ref<TView>> templates;

    /// Whether the views have been brought in line with the entities at least once.
    bool inited() const { return inited_; }
    /// Empty for an entity that is not shown.
    Ref<TView> GetView(Entity e) const { return Utils::GetValueWithDefault(itemViews, GetVisualKey(e)); }

    std::vector<Ref<TView>> views() const {
        std::vector<Ref<TView>> shown;
        ForEachView([&](Ref<TView> view) { shown.push_back(view); });
        return shown;
    }

    void ForEachView(std::invocable<Ref<TView>> auto action) const {
        for (const auto& [key, view] : itemViews)
            action(view);
    }

    static void Describe(TypeBuilder<ItemsView>& type) {
        type.template Base<ComponentHasInstance<TSelf>>().Field("templates", &ItemsView::templates);
    }

protected:
    virtual void UpdateView(Entity e, Ref<TView> view) = 0;
    virtual int GetTemplateInd(Entity) const { return 0; }
    /// What a view is kept by. Of entities that share a key, only the first is shown.
    virtual std::int64_t GetVisualKey(Entity e) const {
        return Utils::ToHash(Utils::ToHash(e.Index), e.Version);
    }
    virtual bool usePool() const { return true; }
    virtual Vector3 poolPosition() const { return Vector3(30000); }
    virtual bool Filter(Entity) const { return true; }
    /// Also called for a view that comes out of the pool.
    virtual void OnCreateView(Entity newEntity, Ref<TView> newView) { UpdateView(newEntity, newView); }
    virtual void OnDestroyView(Ref<TView> /*oldView*/) {}
    /// Seconds of scaled time for which a view stays after its entity is gone.
    virtual float GetDestroyingDuration(Ref<TView>) const { return -1; }

    void OnFrame() override {
        itemsData.clear();
        for (const Entity e : ECSUtils::GetAllEntitiesWith<TFlag>(dataList))
            if (ECSUtils::Exists(e) && Filter(e))
                itemsData.emplace(GetVisualKey(e), e);
        Utils::UpdateInstancesDictionary(
            itemViews, itemsData, [this](Entity e) { return CreateView(e); },
            [this](Ref<TView> view) { Retire(view); },
            [this](Entity e, Ref<TView> view) { UpdateView(e, view); });
        UpdateDestroyAfterTime();
        inited_ = true;
    }

    /// Does nothing to a view that was destroyed elsewhere.
    void DestroyView(Ref<TView> view) {
        if (!view)
            return;
        OnDestroyView(view);
        if (usePool()) {
            poolByTemplateInd[templateIndByView[view.get()]].push_back(view);
            view->transform()->setPosition(poolPosition());
        } else {
            templateIndByView.erase(view.get());
            Destroy(view->gameObject());
        }
    }

    void UpdateDestroyAfterTime() {
        for (int i = Utils::CountOf(destroyAfterTime) - 1; i >= 0; --i) {
            if ((destroyAfterTime[i].second -= Time::deltaTime()) > 0)
                continue;
            const Ref<TView> view = destroyAfterTime[i].first;
            destroyAfterTime.erase(destroyAfterTime.begin() + i);
            DestroyView(view);
        }
    }

private:
    Ref<TView> CreateView(Entity e) {
        const int templateInd = GetTemplateInd(e);
        Ref<TView> view;
        for (auto& pool = poolByTemplateInd[templateInd]; usePool() && !view && !pool.empty();
             pool.pop_front())
            view = pool.front();
        if (!view) {
            view = Instantiate(Utils::At(templates, templateInd), this->transform());
            templateIndByView[view.get()] = templateInd;
        }
        OnCreateView(e, view);
        return view;
    }

    void Retire(Ref<TView> view) {
        if (const float seconds = GetDestroyingDuration(view); seconds > 0)
            destroyAfterTime.emplace_back(view, seconds);
        else
            DestroyView(view);
    }

    std::map<std::int64_t, Ref<TView>> itemViews;
    /// Lets `itemsData` be rebuilt every frame without allocating.
    std::pmr::unsynchronized_pool_resource nodes_;
    std::pmr::map<std::int64_t, Entity> itemsData{&nodes_};
    std::map<int, std::deque<Ref<TView>>> poolByTemplateInd;
    std::map<const TView*, int> templateIndByView;
    std::vector<Entity> dataList;
    std::vector<std::pair<Ref<TView>, float>> destroyAfterTime; ///< With the seconds left.
    bool inited_ = false;
};

} // namespace OrvantaTools::ECSGame
