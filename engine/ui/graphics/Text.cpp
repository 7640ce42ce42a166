/*
 * Lays out the text of a label and draws it as glyph quads: the shadow first, then the rim, then
 * the letters. The stages are kept in memos whose keys do not hold the text, so a change is passed
 * on by hand: setText clears the measurements and the layout, and layout() clears the glyphs when
 * it builds anew. That is why glyphs() asks for the layout before it checks its own key.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/ui/CanvasPainter.h"

namespace Engine {
namespace {

/// Lines may stand out of the box by this many ems, which are only the air above and below the letters.
constexpr float spareLineHeight = 0.25f;
constexpr float shrinkStep = 0.94f;
// Bounds the work when `minSize` is tiny: 40 steps of 0.94 end at about 8% of the first size.
constexpr int mostShrinkSteps = 40;

TextLayout Shrunk(std::string_view text, TextStyle style, Vector2 room, float minSize) {
    for (int step = 0;; ++step) {
        TextLayout layout(text, style);
        // The hundredth of a unit forgives rounding. At size 20 the height may exceed the room by
        // another 5.
        const Vector2 excess = layout.size() - room - Vector2(0.01f, spareLineHeight * style.size);
        if ((excess.x <= 0 && excess.y <= 0) || style.size <= minSize || step == mostShrinkSteps)
            return layout;
        style.size = std::max(style.size * shrinkStep, minSize);
    }
}

} // namespace

void Text::setText(std::string_view text) {
    if (text_ == text)
        return;
    text_ = text;
    measured_ = {};
    layout_.key.reset();
}

const TextLayout& Text::layout() {
    // Without shrinking the room stays zero, so a new box height alone does not cause a new
    // layout.
    const FitKey key{style(), shrinkToFit ? box().size() : Vector2(), minSize};
    if (layout_.NeedsUpdate(key)) {
        layout_.result =
            shrinkToFit ? Shrunk(text_, key.style, key.room, minSize) : TextLayout(text_, key.style);
        glyphs_.key.reset();
    }
    return layout_.result;
}

void Text::Measure(int axis, LayoutSize& wanted) {
    // The width is wanted without wrapping, or it would depend on the very width being decided.
    // The height uses the present box, so the width has to be set first. The two styles can
    // differ, hence one memo for each axis.
    const TextStyle unshrunk = axis == 0 ? TextStyle{font, size, alignment} : style();
    Memo<TextStyle, Vector2>& measured = measured_.at(axis);
    if (measured.NeedsUpdate(unshrunk))
        measured.result = TextLayout(text_, unshrunk).size();
    wanted.preferred = measured.result[axis] + margins.total()[axis];
}

void Text::Draw(CanvasPainter& painter, const Rect& rect, Color color) {
    // A text may run over its rectangle, but by no more than its own size.
    const Vector2 reach = layout().size() + size;
    if (text_.empty() || !painter.IsVisible(Rect::Between(rect.min() - reach, rect.max() + reach)))
        return;
    const Vector2 corner = painter.Snap(box().min());
    const auto draw = [&](const std::vector<AtlasQuad>& quads, Vector2 shift, Color tint) {
        for (const auto& [area, texels] : quads)
            painter.AddQuad({Rect::Between(area.min() + shift, area.max() + shift), texels}, tint);
    };
    // An outline of alpha 0.5 on a label of alpha 0.5 is drawn at 0.25, so that the layers fade
    // with the letters.
    const auto faded = [&](Color other) { return other.WithAlpha(other.a * color.a); };
    const auto& [letters, rims] = glyphs(painter.pixelsPerUnit());
    if (shadowColor.a > 0)
        draw(rims.empty() ? letters : rims, painter.Snap(corner + shadowOffset), faded(shadowColor));
    draw(rims, corner, faded(outlineColor));
    draw(letters, corner, color);
}

TextStyle Text::style() const {
    TextStyle style{font, size, alignment};
    if (wrap)
        style.wrapWidth = box().width;
    return style;
}

const Text::Glyphs& Text::glyphs(float pixelsPerUnit) {
    const TextLayout& current = layout();
    const Rect area = Rect::Between({}, box().size());
    Glyphs& made = glyphs_.result;
    if (glyphs_.NeedsUpdate({area.size(), pixelsPerUnit, thicken, outline, Atlas::current().generation()})) {
        made.letters.clear();
        made.rims.clear();
        // `thicken` counts in ems of the size after shrinking, so 0.05 at size 40 is 2 units,
        // whereas `outline` is added as it stands.
        const float growth = thicken * current.style().size;
        current.AppendQuads(area, pixelsPerUnit, growth, made.letters);
        if (outline > 0)
            current.AppendQuads(area, pixelsPerUnit, growth + outline, made.rims);
    }
    return made;
}

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text_)
        .Field("font", &Text::font)
        .Field("size", &Text::size)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("shrinkToFit", &Text::shrinkToFit)
        .Field("minSize", &Text::minSize)
        .Field("margins", &Text::margins)
        .Field("thicken", &Text::thicken)
        .Field("outline", &Text::outline)
        .Field("outlineColor", &Text::outlineColor)
        .Field("shadowColor", &Text::shadowColor)
        .Field("shadowOffset", &Text::shadowOffset);
}

} // namespace Engine
