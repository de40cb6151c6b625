/*
 * Holds what the reference handles need outside their templates: the counted release of the shared
 * life record and the exception for an empty handle.
 */
#include "platform/engine/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace brisk {

void Referable::Life::Release(Life* life) {
    // The object itself counts as one holder.
    if (--life->holders == 0) delete life;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
    throw std::logic_error(std::string("used an empty reference: ") + (name ? name.get() : pointerType.name()));
}

}  // namespace brisk
