/*
 * Logs the warning for a missing singleton under its readable type name, as in
 * "foundation.PlatformManager is NULL."
 */
#include "foundation/core/scene_singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

namespace foundation {

void detail::ReportMissingSingleton(const std::type_info& type) {
  // The demangled name is allocated with malloc, so it must be released with free. If demangling
  // fails the pointer is null, and the raw type name is logged instead.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  engine::log::Warning(QString(name ? name.get() : type.name()).replace("::", ".") + " is NULL.");
}

}  // namespace foundation
