#pragma once

namespace vantor {

class TypeRegistry;

void RegisterGraphicsTypes(TypeRegistry& types);

}  // namespace vantor
