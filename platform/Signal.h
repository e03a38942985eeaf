#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Ends a subscription when it goes out of scope, so a listener that dies never hears another event.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    void disconnect() {
        if (auto d = std::exchange(disconnect_, {})) d();
    }
    bool connected() const { return static_cast<bool>(disconnect_); }

private:
    std::function<void()> disconnect_;
};

// A list of listeners called in the order they connected. A listener may connect or disconnect
// others (or itself) while an event is being raised; one disconnected mid-way is not called.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection connect(Handler handler) {
        auto slot = std::make_shared<Slot>(std::move(handler));
        slots_->push_back(slot);
        std::weak_ptr<Slots> list = slots_;
        std::weak_ptr<Slot> weak = slot;
        return Connection([list, weak] {
            auto s = weak.lock();
            if (!s) return;
            s->live = false;
            if (auto l = list.lock()) std::erase(*l, s);
        });
    }

    void emit(Args... args) const {
        const Slots snapshot = *slots_;
        for (const auto& slot : snapshot)
            if (slot->live) slot->handler(args...);
    }

    std::size_t listeners() const { return slots_->size(); }

private:
    struct Slot {
        explicit Slot(Handler h) : handler(std::move(h)) {}
        Handler handler;
        bool live = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace platform
