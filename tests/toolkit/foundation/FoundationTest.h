#pragma once

#include "tests/support/EngineTest.h"
#include "toolkit/foundation/FoundationTypes.h"

namespace OrvantaTools {

/// A running engine that knows the foundation's types.
class FoundationTest : public EngineTest {
protected:
    void AddTypes(CodeModule& module) override { AddFoundationTypes(module); }

    /// Authors the settings asset of that class, which must not have been used yet in this run.
    void WriteSettings(const std::string& className, std::string_view json) {
        WriteContent("settings/" + className + ".json", json);
    }
};

} // namespace OrvantaTools
