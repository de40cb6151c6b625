#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace brisk {

/// Something that a `Ref` can point at: objects and components.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() {
        life->alive = false;
        Life::Release(life);
    }

    /// False from the moment of destruction; the memory stays until the frame's end.
    bool IsAlive() const { return life->alive; }

protected:
    void MarkDestroyed() { life->alive = false; }

private:
    template <class>
    friend class Ref;

    struct Life {
        int holders = 1;
        bool alive = true;
        static void Release(Life* life);
    };
    Life* life = new Life;
};

/// Ends the hook or routine that used an empty `Ref`; the engine logs it and the game goes on.
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A handle to an object, a component or an interface of one. It reads as empty once that is destroyed and never
/// comes to name another. Keep one of these, never a pointer, across frames. It converts to and from `T*`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* target) : pointer(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Referable, U>) {
            Hold(target->Referable::life);
        } else {
            Hold(dynamic_cast<const Referable&>(*target).life);
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : pointer(other.Get()) {
        Hold(other.life);
    }
    Ref(const Ref& other) : pointer(other.pointer) { Hold(other.life); }
    Ref(Ref&& other) noexcept : pointer(other.pointer), life(std::exchange(other.life, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(pointer, other.pointer);
        std::swap(life, other.life);
        return *this;
    }
    ~Ref() {
        if (life) Referable::Life::Release(life);
    }

    T* Get() const { return life && life->alive ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowEmptyRef(typeid(T*));
        return *pointer;
    }

private:
    template <class>
    friend class Ref;

    void Hold(Referable::Life* held) {
        life = held;
        if (life) ++life->holders;
    }

    T* pointer = nullptr;
    Referable::Life* life = nullptr;
};

}  // namespace brisk
