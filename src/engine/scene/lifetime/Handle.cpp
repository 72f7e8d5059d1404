/*
 * Throws the error for using an empty or dead Handle, naming its pointer type.
 */
#include "engine/scene/lifetime/Handle.h"

#include "engine/scene/lifetime/TypeName.h"

namespace Engine {

void ThrowDeadHandle(const std::type_info& pointerType) {
    throw DeadHandleError("used an empty or destroyed " + TypeName(pointerType));
}

}  // namespace Engine
