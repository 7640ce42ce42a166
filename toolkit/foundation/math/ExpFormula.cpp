/*
 * Evaluates an exponential curve with an offset and registers its coefficients for serialization.
 */
#include "toolkit/foundation/math/ExpFormula.h"

#include <cmath>

namespace OrvantaTools {

double ExpFormula::Get(double Default, double Base, double Coef, double power) {
    return std::pow(Coef, power) * Base + Default;
}

double ExpFormula::Get(double startValue, double coef, int currLevel) {
    // Level 1 is power 0: a start of 10 and a factor of 2 give 10 * 2^2 = 40 at level 3.
    return Get(0, startValue, coef, currLevel - 1.0);
}

void ExpFormula::Describe(TypeBuilder<ExpFormula>& type) {
    type.Class()
        .Attribute(Serializable{})
        .Field("Default", &ExpFormula::Default)
        .Field("Base", &ExpFormula::Base)
        .Field("Coef", &ExpFormula::Coef);
}

} // namespace OrvantaTools
