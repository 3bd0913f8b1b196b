#include "engine/core/Guard.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace vantor {

void ReportCurrentException(std::string_view place) {
    try {
        throw;
    } catch (const AssetError& error) {
        // The first fault ends the game; whatever follows from it in the same frame would only bury it.
        if (!Engine::Current().HasFailed()) Log::Error("{}", error.what());
        Engine::Current().Fail();
    } catch (const std::exception& error) {
        Log::Error("[Engine] Exception in {}: {}", place, error.what());
    } catch (...) {
        Log::Error("[Engine] Exception in {}", place);
    }
}

}  // namespace vantor
