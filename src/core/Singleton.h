#pragma once
// A process-wide single instance of a plain class: `class DataCollectionManager : public
// Singleton<DataCollectionManager>`. The instance is made with T's default constructor on first
// use of Instance() and lives for the whole run; it is never replaced or released.
namespace game {

template <class T>
class Singleton {
public:
    // The one instance of T, created on the first call.
    static T& Instance() {
        static T instance;
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace game
