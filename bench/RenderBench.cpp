/*
 * Times the drawing of a wall of 1024 cubes, through the engine and by plain GL calls for
 * comparison. CubeWall builds the scene and runs its first frames before a benchmark starts its
 * loop. BareCubes then draws the batch that the engine left in its draw list, over and over,
 * without running another frame. The other benchmarks go through MeasureFrames, which runs whole
 * frames and, if asked, moves the cubes before each.
 */
#include "bench/Bench.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Rendering.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTarget.h"
#include "engine/render/gl/GlVertices.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// 32 by 32 cubes that fill the screen's width, tilted as in the game, under a sky.
class CubeWall : public BenchRun {
public:
    explicit CubeWall(bool drawing) {
        platform.display().setDrawing(drawing);
        RenderSettings::current().skybox = Resources::Load<Material>("Sky");
        GameObject::Create("Camera")->AddComponent<Camera>()->transform()->setPosition({0, 0, -54});
        const Ref<Transform> wall = GameObject::Create("Wall")->transform();
        wall->setEulerAngles({14.5f, -16.4f, 0});
        for (int i = 0; i < side * side; ++i) {
            const Ref<GameObject> cube = GameObject::Create("Cube", wall);
            cube->AddComponent<BoxCollider>();
            const Ref<MeshRenderer> renderer = cube->AddComponent<MeshRenderer>();
            renderer->mesh = Resources::Load<Mesh>("Cube");
            renderer->sharedMaterial = Resources::Load<Material>("Voxel");
            MaterialPropertyBlock block;
            // Colours go into property blocks, so the cubes keep one shared material. Cubes 0, 3,
            // 6 and so on are yellow, the others red.
            block.SetColor("_Color", i % 3 ? Color::red : Color::yellow);
            renderer->SetPropertyBlock(block);
            cubes_.push_back(cube->transform());
        }
        MoveAll();
        // These frames fill the draw list that BareCubes reads, and keep the cost of the first
        // ones out of the timing.
        Frames(3);
    }

    void MoveAll() {
        // Centres the wall on its origin: without the sine, columns 0 to 31 stand at -15.5 to
        // 15.5. The sine shifts all cubes by up to half a unit, along x and y alike.
        const float drift = std::sin(static_cast<float>(Time::time())) * 0.5f - (side - 1) * 0.5f;
        for (int i = 0; i < side * side; ++i)
            cubes_[i]->setLocalPosition({Vector2(i % side, i / side) + drift, 0});
    }

private:
    static constexpr int side = 32;

    std::vector<Ref<Transform>> cubes_;
};

/// The yardstick: the same cubes in plain colours, as one instanced draw with 4x multisampling and no more.
void BareCubes(benchmark::State& state) {
    CubeWall wall(true);
    const DrawList& list = Rendering::drawList();
    // Taking the front needs at least one batch, which the frames run by the wall's constructor
    // have to supply.
    const MeshBatch& batch = list.world.meshes.front();
    const GlTarget samples(list.screen, GlTarget::Kind::MultisampledWithDepth), picture(list.screen);
    // The placement takes up locations 1 to 3. With the vector on the left, each of the three
    // columns gives one coordinate by a dot product, so a column holds a row of the transform,
    // with the offset as its fourth number.
    const GlProgram program(R"(
        uniform mat4 worldToClip;
        layout(location = 0) in vec4 position;
        layout(location = 1) in mat3x4 placement;
        layout(location = 4) in vec4 color;
        flat out vec4 tint;
        void main() { tint = color; gl_Position = worldToClip * vec4(position * placement, 1.0); })",
                            "flat in vec4 tint; out vec4 result; void main() { result = tint; }");
    // Positions have three numbers. GL fills in 1 as the fourth, without which the offset in the
    // placement would not count.
    const GlVertices vertices(sizeof(MeshVertex), {{3, offsetof(MeshVertex, position)}});
    const GlBuffer indices, instances;
    vertices.Upload(batch.mesh->vertices());
    GlUpload(GL_ELEMENT_ARRAY_BUFFER, indices, batch.mesh->indices());
    GlUpload(GL_ARRAY_BUFFER, instances, batch.instances);
    GlPointAttributes(1, sizeof(MeshInstance), {{4, 0}, {4, 16}, {4, 32}, {4, offsetof(MeshInstance, color)}},
                      1);
    program.Use();
    program.Set("worldToClip", list.world.view.worldToClip);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    for (auto _ : state) {
        samples.Bind();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->indices().size()),
                                GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(batch.instances.size()));
        samples.CopyTo(picture);
        // Waits until GL is done, so that the time covers the drawing and not just the handing
        // over of commands.
        glFinish();
    }
}
BENCHMARK(BareCubes)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);

void MeasureFrames(benchmark::State& state, CubeWall& wall, bool moving) {
    const AllocationMeter meter(state);
    for (auto _ : state) {
        if (moving)
            wall.MoveAll();
        wall.Frames();
    }
    // The count of the last frame, not a sum over the iterations.
    state.counters["drawCalls"] = Rendering::stats().drawCalls;
}

/// A whole frame with GL finished. It is to take at most 1.5 times `BareCubes`.
void MovingCubes(benchmark::State& state) {
    CubeWall wall(true);
    MeasureFrames(state, wall, true);
}
BENCHMARK(MovingCubes)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);

/// The same without GL, while a held finger has a ray cast in every frame.
void MovingCubesWithoutGL(benchmark::State& state) {
    CubeWall wall(false);
    wall.platform.input().FingerDown(0, {270, 480});
    MeasureFrames(state, wall, true);
}
BENCHMARK(MovingCubesWithoutGL)->Unit(benchmark::kMicrosecond);

/// A frame in which nothing moves. 5 % of a core is 833 microseconds of it.
void StillCubes(benchmark::State& state) {
    CubeWall wall(true);
    MeasureFrames(state, wall, false);
}
BENCHMARK(StillCubes)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
