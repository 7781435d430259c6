/*
 * Gives objects the lifelines through which references see them: `Line` makes one on first demand,
 * `Expire` empties and releases it.
 */
#include "platform/core/Ref.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

#include "platform/core/Failure.h"

std::string detail::NameOfType(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void detail::ThrowEmptyRef(const std::type_info& type) {
    throw NullReference("the " + NameOfType(type) + " was never set or has been destroyed");
}

detail::Lifeline* Object::Line() const {
    // The first holder is the object itself.
    if (!line_ && isAlive_) line_ = new detail::Lifeline{const_cast<Object*>(this)};
    return line_;
}

void Object::Expire() {
    isAlive_ = false;
    if (!line_) return;
    // References that still hold the line read as empty from here on.
    line_->object = nullptr;
    detail::Release(std::exchange(line_, nullptr));
}
