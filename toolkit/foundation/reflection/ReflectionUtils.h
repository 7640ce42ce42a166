#pragma once

// All of `ReflectionUtils`, the toolkit's operations over the engine's type records.
#include "toolkit/foundation/reflection/Descriptions.h"
#include "toolkit/foundation/reflection/MemberAccess.h"
#include "toolkit/foundation/reflection/MemberScope.h"
#include "toolkit/foundation/reflection/TypeQueries.h"
