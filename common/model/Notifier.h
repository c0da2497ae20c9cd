#pragma once
// Change notification for the plain models that two pages share: each page
// subscribes once and puts the model on its controls when told.

#include <functional>
#include <utility>
#include <vector>

namespace model {

template <class... Args>
class Notifier {
public:
    using Listener = std::function<void(Args...)>;

    void subscribe(Listener listener) { listeners_.push_back(std::move(listener)); }
    void notify(Args... args) const {
        // A listener may subscribe another; walk a copy.
        const auto listeners = listeners_;
        for (const auto& l : listeners) l(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace model
