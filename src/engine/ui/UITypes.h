#pragma once

namespace vantor {

class TypeRegistry;

/// Makes this folder's components known to data files.
void RegisterUITypes(TypeRegistry& types);

}  // namespace vantor
