#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

/// An authored exponential curve, such as a price that rises with each level.
struct ExpFormula {
    double Default = 0;
    double Base = 0;
    double Coef = 0;

    double GetValue(double power) const { return Get(Default, Base, Coef, power); }

    /// `Default` + `Base` * `Coef` ^ `power`.
    static double Get(double Default, double Base, double Coef, double power);
    /// `startValue` at level 1, and `coef` times as much at each further level.
    static double Get(double startValue, double coef, int currLevel);

    static void Describe(TypeBuilder<ExpFormula>& type);
};

} // namespace OrvantaTools
