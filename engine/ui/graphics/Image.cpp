/*
 * Turns the rectangle of an image into textured quads and triangles for the painter. Draw picks
 * one of three ways: a white rectangle, a single stretched or fitted sprite, or nine slices. In
 * each case the pieces go through one Filler, which knows the whole rectangle and cuts them to the
 * fill amount. A sprite out of view or without texels adds nothing in that pass.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/ui/CanvasPainter.h"

#include <glm/gtc/constants.hpp>

#include <array>

namespace Engine {
namespace {

/// Draws the pieces of an image as far as its fill reaches.
struct Filler {
    CanvasPainter& painter;
    Rect whole;
    FillMethod method;
    float amount;
    Color color;

    void Add(const AtlasQuad& piece) const {
        // Dropping empty pieces also keeps AddCropped from dividing by a zero size.
        if (piece.area.width <= 0 || piece.area.height <= 0)
            return;
        if (amount >= 1)
            painter.AddQuad(piece, color);
        else if (method == FillMethod::Radial)
            AddSector(piece);
        else
            AddCropped(piece);
    }

    void AddCropped(const AtlasQuad& piece) const {
        const int axis = method == FillMethod::Horizontal ? 0 : 1;
        // The edge is measured on the whole rectangle and not on the piece, so that nine slices
        // fill as one. With a whole from 0 to 200 and an amount of 0.25 it lies at 50: a piece
        // from 40 to 160 keeps 10/120 of its width, and one from 160 on keeps nothing.
        const float edge = whole.min()[axis] + whole.size()[axis] * amount;
        Vector2 kept(1);
        kept[axis] = Clamp01((edge - piece.area.min()[axis]) / piece.area.size()[axis]);
        const auto crop = [&](const Rect& rect) {
            // Area and texels lose the same share, which crops the picture instead of squeezing
            // it.
            return Rect::Between(rect.min(), rect.min() + rect.size() * kept);
        };
        painter.AddQuad({crop(piece.area), crop(piece.texels)}, color);
    }

    /// One triangle for each eighth of the turn, from the middle to the rim.
    void AddSector(const AtlasQuad& piece) const {
        const auto corner = [&](Vector2 fromMiddle) {
            return CanvasPainter::Corner{piece.area.center() + piece.area.size() * fromMiddle,
                                         piece.texels.center() + piece.texels.size() * fromMiddle};
        };
        const auto rim = [&](float turn) {
            const Vector2 direction(std::sin(turn * glm::two_pi<float>()),
                                    std::cos(turn * glm::two_pi<float>()));
            // Dividing by the larger component moves the point from the circle out to the border
            // of the piece: an eighth of a turn, about (0.71, 0.71), becomes the corner (0.5,
            // 0.5). As the corners fall on multiples of an eighth, no triangle cuts one off.
            return corner(direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
        };
        constexpr float eighth = 0.125f;
        for (float turn = 0; turn < amount; turn += eighth)
            painter.AddShape(std::array{corner({}), rim(turn), rim(std::min(turn + eighth, amount))}, color);
    }
};

Rect Snapped(const CanvasPainter& painter, const Rect& rect) {
    // The far corner is measured from the snapped near one, so the rounded size follows from the
    // size and not from the position.
    const Vector2 min = painter.Snap(rect.min());
    return Rect::Between(min, painter.Snap(min + rect.size()));
}

void DrawPlain(const Filler& filler, Sprite& sprite, bool preserveAspect) {
    Vector2 scales = filler.whole.size() / sprite.size();
    if (preserveAspect)
        scales = Vector2(std::min(scales.x, scales.y));
    const Vector2 half = sprite.size() * scales * 0.5f;
    const Rect area = Rect::Between(filler.whole.center() - half, filler.whole.center() + half);
    if (!filler.painter.IsVisible(area))
        return;
    if (const auto texels = sprite.Texels(std::max(scales.x, scales.y) * filler.painter.pixelsPerUnit()))
        filler.Add({Snapped(filler.painter, area), *texels});
}

void DrawSliced(const Filler& filler, Sprite& sprite, float borderScale) {
    const Vector2 needed = glm::max(sprite.border().total() - sprite.overhang().total(), Vector2(1e-3f));
    const Vector2 room = filler.whole.size() / needed;
    // Opposite borders must not overlap: where they need 40 units and the rectangle has 20, the
    // scale is at most 0.5.
    const float scale = std::min({borderScale, room.x, room.y});
    const Rect outer = Snapped(filler.painter, (sprite.overhang() * -scale).Inset(filler.whole));
    if (!filler.painter.IsVisible(outer))
        return;
    const std::optional<Rect> texels = sprite.Texels(scale * filler.painter.pixelsPerUnit());
    if (!texels)
        return;

    const auto cuts = [&](const Rect& rect, float borderFactor) {
        const Rect inner = (sprite.border() * borderFactor).Inset(rect);
        // Keeps the four cuts in rising order even where the borders take up more than the
        // rectangle.
        const Vector2 low = glm::min(inner.min(), inner.center());
        return std::array{rect.min(), low, glm::max(inner.max(), low), rect.max()};
    };
    const auto areaCuts = cuts(outer, scale), texelCuts = cuts(*texels, texels->width / sprite.size().x);
    for (const int row : {0, 1, 2}) {
        for (const int column : {0, 1, 2}) {
            const auto slice = [&](const std::array<Vector2, 4>& at) {
                return Rect::Between({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            filler.Add({slice(areaCuts), slice(texelCuts)});
        }
    }
}

} // namespace

void Describe(TypeBuilder<FillMethod>& type) {
    using enum FillMethod;
    type.Value("Horizontal", Horizontal).Value("Vertical", Vertical).Value("Radial", Radial);
}

void Image::Draw(CanvasPainter& painter, const Rect& rect, Color color) {
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const Filler filler{painter, rect, fillMethod, fillAmount_, color};
    // A radial fill needs a single piece, since AddSector turns about the middle of the piece it
    // gets; nine slices would show nine small sweeps.
    if (!sprite_)
        filler.Add({rect, Atlas::white});
    else if (sprite_->border() == Margins() || fillMethod == FillMethod::Radial)
        DrawPlain(filler, *sprite_, preserveAspect);
    else
        DrawSliced(filler, *sprite_, borderScale);
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite_)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("borderScale", &Image::borderScale)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount_);
}

} // namespace Engine
