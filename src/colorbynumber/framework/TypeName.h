#pragma once
// Readable C++ type names for log lines ("Plumwick::SaveManager").
#include <string>
#include <typeindex>

namespace Plumwick {

std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() { return TypeName(std::type_index(typeid(T))); }

}  // namespace Plumwick
