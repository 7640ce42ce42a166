/*
 * Swaps the loaded scene and searches its objects. Load parks its flow in state->switching,
 * SwitchIfAsked resumes the parked flows, and each then runs LoadNow. Searches start from the
 * snapshot that roots() takes.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/ObjectReader.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"

#include <nlohmann/json.hpp>

namespace Engine::Scenes {
namespace {

struct State {
    std::string activeName;
    Event<const std::string&> loaded;
    std::vector<std::shared_ptr<Flow>> switching;
};
PerRun<State> state;

// Always suspends, and leaves the flow in the list that SwitchIfAsked empties.
struct SceneSwitch : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        state->switching.push_back(coroutine.promise().flow);
    }
};

} // namespace

Task<> Load(std::string name) {
    co_await SceneSwitch();
    LoadNow(name);
}

void LoadNow(const std::string& name) {
    const std::string file = "scenes/" + name + ".json";
    // Reading comes before the old scene is destroyed, because a faulty file throws here.
    const std::vector<GameObject*> objects = ObjectReader(file).ReadScene(Resources::ReadJson(file));

    Hierarchy::DestroyScene(false);
    state->activeName = name;
    for (GameObject* object : objects)
        Hierarchy::Move(*object, nullptr);
    // By now all new roots are in place and activeName is set, so whatever this triggers meets the
    // complete scene.
    Hierarchy::RefreshActivity(objects);
    state->loaded.Raise(name);
}

void SwitchIfAsked() {
    // The list is taken out first, so a flow that asks for another load while it runs waits for
    // the next call and does not disturb this loop.
    for (const std::shared_ptr<Flow>& flow : std::exchange(state->switching, {}))
        flow->Resume();
}

Event<const std::string&>& Loaded() {
    return state->loaded;
}

const std::string& activeName() {
    return state->activeName;
}

std::vector<Ref<GameObject>> roots() {
    std::vector<Ref<GameObject>> all;
    for (const auto& root : Hierarchy::sceneRoots())
        all.push_back(root.get());
    return all;
}

Ref<GameObject> FindObject(std::string_view name, bool includeInactive) {
    for (const Ref<Transform> transform : FindAll<Transform>(includeInactive))
        if (transform->name() == name)
            return transform->gameObject();
    return {};
}

} // namespace Engine::Scenes
