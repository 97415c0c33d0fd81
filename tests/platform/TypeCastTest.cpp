// FastCast against dynamic_cast: the cached answer is the same for every kind of cast the
// engine makes (to the object's own type, to a base, to a second base at an offset, to an
// unrelated type), for objects of many types, repeated, and from several threads at once.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeCast.h"

namespace type_cast_test {

namespace {

using engine::Behaviour;
using engine::Component;
using engine::FastCast;

// An interface beside the engine base, as the pre-render receivers are: its part of the object
// sits at an offset from the Component part.
struct Listener {
    virtual ~Listener() = default;
    int heard = 7;
};
struct Plain : Behaviour {};
struct Heard : Behaviour, Listener {};
struct HeardMore : Heard {
    double extra = 1.5;
};
template <int N>
struct Many : Behaviour {};  // a family of unrelated types, more than fit one cache line

template <class To>
void ExpectSameAsDynamicCast(Component* c) {
    EXPECT_EQ(FastCast<To>(c), dynamic_cast<To*>(c)) << typeid(*c).name() << " -> " << typeid(To).name();
    const Component* constant = c;
    EXPECT_EQ(FastCast<const To>(constant), dynamic_cast<const To*>(constant));
}

template <int... N>
std::vector<std::unique_ptr<Component>> ManyKinds(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Component>> out;
    (out.push_back(std::make_unique<Many<N>>()), ...);
    return out;
}

}  // namespace

TEST(FastCast, AgreesWithDynamicCastForEveryKindOfCast) {
    std::vector<std::unique_ptr<Component>> objects;
    objects.push_back(std::make_unique<Plain>());
    objects.push_back(std::make_unique<Heard>());
    objects.push_back(std::make_unique<HeardMore>());
    for (auto& m : ManyKinds(std::make_integer_sequence<int, 40>{})) objects.push_back(std::move(m));
    for (int round = 0; round < 3; ++round) {  // the first asks dynamic_cast, the others the cache
        for (auto& o : objects) {
            ExpectSameAsDynamicCast<Behaviour>(o.get());
            ExpectSameAsDynamicCast<Plain>(o.get());
            ExpectSameAsDynamicCast<Heard>(o.get());
            ExpectSameAsDynamicCast<HeardMore>(o.get());
            ExpectSameAsDynamicCast<Listener>(o.get());
            ExpectSameAsDynamicCast<Many<3>>(o.get());
        }
    }
    // The offset is applied: the interface part reads its own field.
    Listener* l = FastCast<Listener>(static_cast<Component*>(objects[2].get()));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->heard, 7);
    EXPECT_EQ(FastCast<Listener>(static_cast<Component*>(nullptr)), nullptr);
}

TEST(FastCast, ThreadsFillingTheCacheTogetherGetTheRightAnswers) {
    Heard heard;
    HeardMore more;
    Plain plain;
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                Component* c = i % 3 == 0 ? static_cast<Component*>(&heard)
                               : i % 3 == 1 ? static_cast<Component*>(&more)
                                            : static_cast<Component*>(&plain);
                if (FastCast<Listener>(c) != dynamic_cast<Listener*>(c)) ++wrong[static_cast<size_t>(t)];
                if (FastCast<HeardMore>(c) != dynamic_cast<HeardMore*>(c)) ++wrong[static_cast<size_t>(t)];
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

}  // namespace type_cast_test
