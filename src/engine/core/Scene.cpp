/*
 * Defines the destructor where Object is complete, as destroying the unique_ptr roots requires.
 */
#include "engine/core/Scene.h"

#include "engine/core/Object.h"

namespace engine {
Scene::~Scene() = default;
}  // namespace engine
