#pragma once

namespace vantor {

class TypeRegistry;

/// Makes this folder's components and assets known to data files.
void RegisterFrontendTypes(TypeRegistry& types);

}  // namespace vantor
