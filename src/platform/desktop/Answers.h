#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace brisk {

/// Calls to a listener, kept back until it polls, so that a stand-in answers later as a real service does.
template <class Listener>
class Answers {
public:
    void Send(std::function<void(Listener&)> answer) { queue.push_back(std::move(answer)); }

    /// What the listener asks for meanwhile is answered at the next delivery.
    void DeliverTo(Listener& listener) {
        for (const auto& answer : std::exchange(queue, {})) answer(listener);
    }

    void Clear() { queue.clear(); }

private:
    std::vector<std::function<void(Listener&)>> queue;
};

}  // namespace brisk
