#pragma once

namespace vantor {

class TypeRegistry;

/// What a fight between two fighters is made of: the types of line/, fighter/ and enemy/.
void RegisterDuelTypes(TypeRegistry& types);

}  // namespace vantor
