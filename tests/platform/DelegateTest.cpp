// Delegates compare by identity; events raise over a snapshot of their handlers.
#include <gtest/gtest.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "support/World.h"

namespace delegate_test {

namespace {

using Handler = engine::Delegate<void(int)>;
using engine::Event;

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void FreeA(int v) { Calls().push_back("FreeA " + std::to_string(v)); }
void FreeB(int v) { Calls().push_back("FreeB " + std::to_string(v)); }

struct Listener {
    std::string name;
    void On(int v) { Calls().push_back(name + ".On " + std::to_string(v)); }
    void Other(int v) { Calls().push_back(name + ".Other " + std::to_string(v)); }
};

class Panel : public engine::Behaviour {
public:
    void On(int v) { Calls().push_back("Panel.On " + std::to_string(v)); }
};

TEST(Delegate, EqualityByObjectAndMethodByAddressAndByToken) {
    Listener a{"a"}, b{"b"};
    int token1 = 0, token2 = 0;
    EXPECT_TRUE(Handler(&a, &Listener::On) == Handler(&a, &Listener::On));
    EXPECT_FALSE(Handler(&a, &Listener::On) == Handler(&b, &Listener::On));
    EXPECT_FALSE(Handler(&a, &Listener::On) == Handler(&a, &Listener::Other));
    EXPECT_TRUE(Handler(&FreeA) == Handler(&FreeA));
    EXPECT_FALSE(Handler(&FreeA) == Handler(&FreeB));
    EXPECT_TRUE(Handler(&token1, [](int) {}) == Handler(&token1, [](int) { FreeA(1); }));
    EXPECT_FALSE(Handler(&token1, [](int) {}) == Handler(&token2, [](int) {}));
    EXPECT_FALSE(Handler(&a, [](int) {}) == Handler(&a, &Listener::On));  // a token is not a method
    EXPECT_TRUE(Handler() == nullptr);
    EXPECT_THROW(Handler()(1), engine::NullReference);
}

TEST(Event, MinusRemovesTheLastEqualEntryOnly) {
    Calls().clear();
    Listener a{"a"};
    Event<void(int)> e;
    EXPECT_TRUE(e.Empty());
    e += Handler(&a, &Listener::On);
    e += Handler(&FreeA);
    e += Handler(&a, &Listener::On);
    e -= Handler(&a, &Listener::Other);  // not in the list: nothing
    e -= Handler(&a, &Listener::On);
    EXPECT_EQ(e.Count(), 2u);
    e(7);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.On 7", "FreeA 7"}));
    e -= Handler(&FreeA);
    e -= Handler(&a, &Listener::On);
    EXPECT_TRUE(e.Empty());
}

TEST(Event, RaisingUsesASnapshotWhileHandlersAddAndRemove) {
    Calls().clear();
    Event<void(int)> e;
    int self = 0, adder = 0;
    Listener late{"late"};
    // Removes itself and FreeB, adds `late`: this raise still calls FreeB but not `late`.
    e += Handler(&self, [&](int v) {
        Calls().push_back("self " + std::to_string(v));
        e -= Handler(&self, [](int) {});
        e -= Handler(&FreeB);
        e += Handler(&late, &Listener::On);
    });
    e += Handler(&FreeB);
    e += Handler(&adder, [&](int) { e += Handler(&FreeA); });
    e(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"self 1", "FreeB 1"}));
    Calls().clear();
    e(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"late.On 2", "FreeA 2"}));
}

TEST(Event, HandlersOfDestroyedBehavioursAreSkipped) {
    engine::testing::World world;
    Calls().clear();
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<Panel>();
    Event<void(int)> e;
    Handler h(panel, &Panel::On);
    e += h;
    e += Handler(&FreeA);
    engine::DestroyImmediate(panel->gameObject());
    EXPECT_FALSE(h.IsAlive());
    EXPECT_THROW(h(3), engine::NullReference);
    e(3);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"FreeA 3"}));
}

}  // namespace

}  // namespace delegate_test
