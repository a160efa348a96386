// The remembered casts must give what dynamic_cast gives, for bases at any offset, for
// interfaces beside the component and for misses, on first and later asks alike.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/component_cast.h"

using namespace engine;

namespace {

struct IFirst {
    virtual ~IFirst() = default;
    int first = 1;
};
struct ISecond {
    virtual ~ISecond() = default;
    int second = 2;
};

// Interfaces before and after the component, so their subobjects sit at different offsets.
class Plain : public ComponentOf<Plain, Behaviour> {
public:
    ENGINE_COMPONENT(Plain)
};
class FirstBefore : public IFirst, public ComponentOf<FirstBefore, Behaviour> {
public:
    ENGINE_COMPONENT(FirstBefore)
};
class BothAfter : public ComponentOf<BothAfter, Behaviour>, public IFirst, public ISecond {
public:
    ENGINE_COMPONENT(BothAfter)
};
class Derived : public ComponentOf<Derived, BothAfter> {
public:
    ENGINE_COMPONENT(Derived)
};

template <class T>
void ExpectSameAsDynamicCast(const std::vector<std::unique_ptr<Component>>& all) {
    for (int round = 0; round < 2; ++round)
        for (const auto& c : all)
            EXPECT_EQ(ComponentCast<T>::From(c.get()), dynamic_cast<T*>(c.get())) << c->TypeName() << " round " << round;
}

}  // namespace

TEST(ComponentCastTest, AgreesWithDynamicCast) {
    std::vector<std::unique_ptr<Component>> all;
    all.push_back(std::make_unique<Plain>());
    all.push_back(std::make_unique<FirstBefore>());
    all.push_back(std::make_unique<BothAfter>());
    all.push_back(std::make_unique<Derived>());
    all.push_back(std::make_unique<Transform>());
    ExpectSameAsDynamicCast<IFirst>(all);
    ExpectSameAsDynamicCast<const ISecond>(all);
    ExpectSameAsDynamicCast<BothAfter>(all);
    ExpectSameAsDynamicCast<Behaviour>(all);
    ExpectSameAsDynamicCast<Transform>(all);
    EXPECT_EQ(ComponentCast<IFirst>::From(nullptr), nullptr);
    EXPECT_EQ(ComponentCast<ISecond>::From(all[3].get())->second, 2);
}
