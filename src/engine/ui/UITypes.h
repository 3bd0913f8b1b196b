#pragma once

namespace vantor {

class TypeRegistry;

void RegisterUITypes(TypeRegistry& types);

}  // namespace vantor
