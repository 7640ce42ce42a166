#pragma once

#include "engine/core/Event.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Game.h"

#include <functional>

namespace Marlox {

/// Whether two cubes count as having one colour.
bool SameColor(Color a, Color b);

/// One cube of a picture. It draws and animates itself and passes its pointer events on; it decides nothing.
/// The layer changes its logical state, and no animation does. The object's origin is the cube's lower front
/// left corner, in the layer's space, where a cell is one unit. Animations follow scaled time, and a new one
/// of the same kind replaces the one that is running.
class Voxel : public Component {
public:
    // Local depths: at rest, pressed, and waiting on a drag path.
    static constexpr float restDepth = -0.5f;
    static constexpr float pressedDepth = -1;
    static constexpr float pathDepth = 0;

    Ref<GameObject> modelContainer;
    Ref<MeshRenderer> meshRenderer;
    Ref<TrailRenderer> trailRenderer;
    Ref<SpriteRenderer> selectFrame;
    Ref<BoxCollider> boxCollider; ///< Its object carries a `VoxelColliderEventProxy`.
    Color color;
    Vector3Int startPos;  ///< The home cell: where the cube belongs in the finished picture.
    Vector3Int position;  ///< The logical cell. It changes when a swap starts, before the move is seen.
    Vector3Int modelSize; ///< The picture's extent in cells.
    float moveDuration = 0.5f;
    float moveFromTopDuration = 0.5f;
    float liftUpDuration = 0.2f;
    float scaleDuration = 0.5f; ///< Of the appearance and of the parabolic move.
    float parabolaLength = 1;   ///< The height of the arced moves.
    Ease scaleEase = Ease::Unset;
    float trailMinDistance = 1;
    float highlightDuration = 1;
    Ease highlightInEase = Ease::InCubic;
    float blinkDuration = 1;
    Ref<Material> material;
    bool lockForRandomize = false; ///< A fixed cube: nothing moves it. In play, change it by `SetFixed`.
    Color colorUnderVoxel;         ///< The picture's colour at the logical cell; kept up in colour mode only.
    bool canBeUnselect = true;

    Event<Ref<Voxel>> onPressed;
    Event<Ref<Voxel>> onEntered;
    Event<Ref<Voxel>> onReleased;
    /// Called when a move ends.
    std::function<void(Ref<Voxel>)> OnSwitchCallback;

    /// Binds the collider and shows the colour and the material. The layer calls it once.
    void Init();

    bool IsVisible() const { return gameObject()->activeSelf(); }
    bool IsSelected() const { return selected_; }
    /// True during a swap move.
    bool SwapStarted() const { return swapStarted_; }
    /// Whether the cube is seen on its logical cell: neither moving there nor yet to be shuffled there.
    bool standsOnItsCell() const;
    /// In colour mode, whether it stands on a cell of its own colour; otherwise whether it stands at home.
    bool IsProperlyPosition() const;
    /// The local position of a cube that rests on `cell`.
    Vector3 PlaceOf(Vector3Int cell) const;
    Bounds GetBounds() const { return meshRenderer->bounds(); }

    void OnColliderPressed() { onPressed.Raise(this); }
    void OnColliderEntered() { onEntered.Raise(this); }
    void OnColliderReleased() { onReleased.Raise(this); }
    void MouseDown() { OnColliderPressed(); }
    void MouseUp() { OnColliderReleased(); }
    /// A collider that is disabled stays so, also when a move ends.
    void EnableCollider();
    void DisableCollider();

    void UpdateColor() { SetColor(color); }
    /// Shows a colour without changing `color`.
    void SetColor(Color shown);
    /// Sets and shows `color`, from channels of 0 to 255.
    void SetColor(int r, int g, int b);
    void SetMaterial(Ref<Material> shared);
    /// Makes `cell` both the home and the logical cell.
    void SetStartPosition(Vector3Int cell);
    void SetPosition(Vector3Int cell) { position = cell; }
    void SetModelSize(Vector3Int size) { modelSize = size; }
    /// Sets `lockForRandomize` and shows whether the cube is fixed.
    void SetFixed(bool fixed);
    /// For authoring: shows the colour and the material, or the model's default one.
    void Validate();

    void Hide() { gameObject()->SetActive(false); }
    /// Unless forced, the cube grows from nothing.
    void Show(bool forced);
    /// Places the cube at once on its home cell, or on its logical cell.
    void ResetToOriginPosition() { transform()->setLocalPosition(PlaceOf(startPos)); }
    void BackToDestinationPosition() { transform()->setLocalPosition(PlaceOf(position)); }

    /// Slides to where `other` is seen now, with the collider off meanwhile.
    Tween SwitchTo2(Ref<Voxel> other, bool fromTop, bool fastest, bool saveLiftUpPos,
                    bool liftDownWhenComplete);
    /// Swings to where `other` is seen now, in an arc to the side.
    void SwitchTo(Ref<Voxel> other);
    void Select();
    void Deselect();
    void LiftUp(float liftValue);
    /// A lowering that is replaced does not call back.
    void LiftDown(std::function<void()> callback = nullptr);
    /// The flash of a cube that was put in its place.
    void Blink();
    /// Goes to `tint` and back, to say that the cube is fixed.
    void Blink(Color tint);
    /// The sweep of a hint.
    void BeginHighlight();
    /// Shrinks, jumps to the logical cell and grows again. A fixed cube does nothing.
    void BeginShuffle();

    static void Describe(TypeBuilder<Voxel>& type);

protected:
    void OnCreated() override { canBeUnselect = true; }

private:
    void ShowProperty(std::string_view name, float value);
    void ShowTrail(bool shown) { trailRenderer->gameObject()->SetActive(shown); }
    void SetMoving(bool moving);
    void ReportSwitch();

    Ref<BoxCollider> collider;
    MaterialPropertyBlock propertyBlock;
    Tween hightlightTween;
    Tween moveTween;
    Tween liftTween;
    Tween fadeSelectTween;
    Tween blinkTween;
    bool isLiftedfUp = false;
    bool swapStarted_ = false;
    bool selected_ = false;
    bool touchable_ = true;
};

} // namespace Marlox
