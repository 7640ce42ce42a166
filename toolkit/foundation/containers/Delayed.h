#pragma once

#include "engine/core/Time.h"
#include "toolkit/foundation/Toolkit.h"

#include <queue>

namespace OrvantaTools {

/// A value as it was `delay` seconds of scaled time ago. Only reading it discards old samples.
template <class T>
class Delayed {
public:
    explicit Delayed(float delay) : delay(delay) {}

    void SetCurrValue(T value) { values.push({Time::time(), std::move(value)}); }

    /// The earliest value set within the delay, or else the latest; a default one when none was ever set.
    T value() {
        const double threshold = Time::time() - delay;
        while (values.size() > 1 && values.front().time < threshold)
            values.pop();
        return values.empty() ? T{} : values.front().value;
    }

private:
    struct Sample {
        double time;
        T value;
    };

    float delay;
    std::queue<Sample> values;
};

} // namespace OrvantaTools
