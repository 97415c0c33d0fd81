/*
 * Spawns copies on a timer: Start turns the total time and the count into an interval, and Update
 * adds up game time and makes at most one copy per frame. The entry, point and angles are drawn
 * into member fields just before each copy, except that shared angles are drawn once and kept. The
 * settings have to be in place before Start, because the interval is not computed again.
 */
#include "battle/render/PrefabGenerator.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PrefabGenerator);

// With the defaults, 1.0 s and 3, the interval is about 0.33 s. A count of 0 would divide by zero,
// so the whole time serves as the interval.
void PrefabGenerator::Start() { trigger = thisManyTimes != 0 ? overThisTime / static_cast<float>(thisManyTimes) : overThisTime; }

void PrefabGenerator::Update() {
    timeCounter += engine::Time::deltaTime();
    // The counter is tested before it is raised, so with a count of 3 the values 0, 1, 2 and 3
    // pass.
    if (!(timeCounter > trigger) || effectCounter > thisManyTimes) return;
    if (!createThis.empty()) {
        const int size = static_cast<int>(createThis.size());
        rndNr = static_cast<int>(engine::Random::value() * static_cast<float>(size));
        // A random value of exactly 1 would give the index size, one past the end.
        if (rndNr >= size) rndNr = size - 1;
        if (rndNr < 0) rndNr = 0;
        const engine::Vector3 own = transform()->position();
        x_cur = own.x + engine::Random::value() * xWidth - xWidth * 0.5f;
        y_cur = own.y + engine::Random::value() * yWidth - yWidth * 0.5f;
        z_cur = own.z + engine::Random::value() * zWidth - zWidth * 0.5f;
        // The copy starts from the generator's rotation, so the random turn needs no base.
        if (!allUseSameRotation || !allRotationDecided) {
            // Maps 0..1 to -max..+max: for a maximum of 180, a value of 0.25 gives 0.25 * 360 -
            // 180 = -90 degrees.
            xRotCur = engine::Random::value() * xRotMax * 2.0f - xRotMax;
            yRotCur = engine::Random::value() * yRotMax * 2.0f - yRotMax;
            zRotCur = engine::Random::value() * zRotMax * 2.0f - zRotMax;
            allRotationDecided = true;
        }
        if (engine::GameObject* entry = createThis[static_cast<size_t>(rndNr)].get()) {
            engine::GameObject* copy = engine::Instantiate(entry, {x_cur, y_cur, z_cur}, transform()->rotation());
            if (copy) {
                copy->transform()->Rotate(xRotCur, yRotCur, zRotCur);
                if (!detachToWorld) copy->transform()->SetParent(transform(), true);
            }
        }
    }
    // Subtracting instead of zeroing keeps the overshoot, so after a long frame the missed turns
    // are made up one per frame. An empty list or a null entry still uses up its turn.
    timeCounter -= trigger;
    ++effectCounter;
}

void PrefabGenerator::Deserialize(const engine::Properties& p) {
    createThis.clear();
    for (engine::GameObject* go : p.GetGameObjectArray("createThis")) createThis.emplace_back(go);
    thisManyTimes = p.GetInt("thisManyTimes", thisManyTimes);
    overThisTime = p.GetFloat("overThisTime", overThisTime);
    xWidth = p.GetFloat("xWidth", xWidth);
    yWidth = p.GetFloat("yWidth", yWidth);
    zWidth = p.GetFloat("zWidth", zWidth);
    xRotMax = p.GetFloat("xRotMax", xRotMax);
    yRotMax = p.GetFloat("yRotMax", yRotMax);
    zRotMax = p.GetFloat("zRotMax", zRotMax);
    allUseSameRotation = p.GetBool("allUseSameRotation", allUseSameRotation);
    detachToWorld = p.GetBool("detachToWorld", detachToWorld);
}

}  // namespace game
