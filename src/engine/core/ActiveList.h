#pragma once

#include <algorithm>
#include <vector>

namespace vantor {

/// The members that a system serves, in the order they joined. Members add themselves when enabled and remove
/// themselves when disabled, and may do either in the middle of a `ForEach`.
template <class T>
class ActiveList {
public:
    void Add(T& member) {
        Compact();
        _members.push_back(&member);
    }

    void Remove(T& member) {
        const auto found = std::find(_members.rbegin(), _members.rend(), &member);
        if (found == _members.rend()) return;
        *found = nullptr;
        _hasGaps = true;
    }

    /// Visits each member, also those that join on the way.
    template <class Visitor>
    void ForEach(Visitor&& visit) {
        Compact();
        const Walk walk(_walks);
        for (std::size_t i = 0; i < _members.size(); ++i) {
            if (_members[i]) visit(*_members[i]);
        }
    }

private:
    struct Walk {
        explicit Walk(int& walks) : count(++walks) {}
        ~Walk() { --count; }

        int& count;
    };

    void Compact() {
        if (!_hasGaps || _walks > 0) return;
        std::erase(_members, nullptr);
        _hasGaps = false;
    }

    std::vector<T*> _members;
    int _walks = 0;
    bool _hasGaps = false;
};

}  // namespace vantor
