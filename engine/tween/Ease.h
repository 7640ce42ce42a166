#pragma once

namespace Engine {

template <class T>
class TypeBuilder;

/// How a tween's progress follows its time. `Unset` is the default ease, out-quad.
enum class Ease { Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InCubic, OutCubic, OutBack };
void Describe(TypeBuilder<Ease>& type);

/// The progress at `time` from 0 to 1; exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float time);

} // namespace Engine
