#pragma once

#include "engine/core/Ref.h"

#include <exception>
#include <string_view>

namespace Engine {

/// Logs `error` as `LogType::Exception`, saying that it left `place`, which belongs to `owner`.
void LogException(std::exception_ptr error, std::string_view place, Owner owner = {});

/// Runs a hook, handler or callback. An exception that leaves it is logged and the caller goes on.
template <class F>
void Guarded(std::string_view place, Owner owner, F&& call) {
    try {
        call();
    } catch (...) {
        LogException(std::current_exception(), place, owner);
    }
}

} // namespace Engine
