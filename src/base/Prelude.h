/// The vocabulary of the whole program: the base types and the parts of the standard library used everywhere.
#pragma once

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/LiveList.h"
#include "base/Log.h"
#include "base/Object.h"
#include "base/Ranges.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "base/Value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
