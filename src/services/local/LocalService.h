#pragma once

#include <functional>
#include <string_view>

#include "engine/assets/Json.h"
#include "services/ServiceError.h"
#include "services/local/LocalBackend.h"

namespace vantor {

/// The base of the local services. Its calls are safe on any thread.
class LocalService {
public:
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

protected:
    /// `name` is what the journal calls the service.
    LocalService(LocalBackend& backend, std::string_view name) : _backend(backend), _name(name) {}
    ~LocalService() = default;

    LocalBackend& Backend() const { return _backend; }

    void Record(std::string_view call) const;
    void Record(std::string_view call, const Json& arguments) const;

    /// A round trip to the service's server. `onReply` runs on the main thread, with an error if the device is offline.
    void AskServer(Completion onReply) const;

    /// As `AskServer`, but it keeps trying for as long as the device is offline.
    void AskServerUntilItReplies(std::function<void()> onReply) const;

private:
    LocalBackend& _backend;
    std::string_view _name;
};

/// A local service that calls back, and so has a thread.
class ThreadedLocalService : public LocalService {
protected:
    ThreadedLocalService(LocalBackend& backend, std::string_view name)
        : LocalService(backend, name), _thread(backend.NewThread()) {}

    /// Calls `callback`, unless it is empty, on the service's thread.
    template <class... Parameters, class... Args>
    void CallBack(std::function<void(Parameters...)> callback, Args... args) const {
        if (callback) Post([callback = std::move(callback), args...] { callback(args...); });
    }

    void Post(std::function<void()> task) const { _thread.Post(std::move(task)); }

private:
    ServiceThread& _thread;
};

}  // namespace vantor
