#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vantor {

/// Why a call to an outside service failed, in the service's own words; empty when it succeeded.
using ServiceError = std::optional<std::string>;

/// Called once when a call to an outside service has ended, on a thread of that service.
using Completion = std::function<void(const ServiceError&)>;

}  // namespace vantor
