#pragma once

#include "engine/core/Handle.h"

namespace vantor {

/// What becomes of a second instance of a singleton.
enum class Duplicate { DestroyObject, DestroyComponent, TakeOver };

/// Gives the component `T` a static `Instance()`, which reads as empty once that instance has been destroyed.
template <class T>
class Singleton {
public:
    static Handle<T> Instance() { return _instance; }

protected:
    /// To be called first in `OnCreate`. False for a duplicate, which is then on its way out and should do no more.
    bool BecomeInstance(Duplicate duplicate = Duplicate::DestroyObject) {
        T* self = static_cast<T*>(this);
        if (!_instance || _instance == self || duplicate == Duplicate::TakeOver) {
            _instance = self;
            return true;
        }
        if (duplicate == Duplicate::DestroyObject) {
            self->Object().Destroy();
        } else {
            self->Destroy();
        }
        return false;
    }

private:
    static inline Handle<T> _instance;
};

}  // namespace vantor
