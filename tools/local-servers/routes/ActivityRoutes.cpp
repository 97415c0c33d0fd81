// The tasks, activities and gifts: the city start's queries and the claims and the hand-in,
// answered by the shared scripts (peers/ActivityScripts.h) from the world's state, kept for the
// run.
#include "RouteKit.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

void ActivityRoutes(std::vector<Route>& routes, const WorldState& s) {
    auto state = std::make_shared<peers::activity::State>(s->world.activity);
    s->activity = state;
    state->startedAt = std::chrono::steady_clock::now();
    for (peers::activity::Task& task : state->tasks) task.kept = s->tables.taskType && s->tables.taskType(task.no) == 7;
    // The investment plan's rows and the level they are measured against, from the tables and
    // the role's main hero as the run changes it.
    for (peers::activity::StandingRow& row : state->standing) {
        if (!s->tables.wonder) break;
        const auto [type, goal] = s->tables.wonder(row.no);
        row.plan = type == 3;
        row.goal = goal;
    }
    state->planVipLevel = s->tables.planVipLevel;
    state->mainHeroLevel = [s] {
        for (const WorldHero& h : s->Heroes())
            if (h.position == 1) return static_cast<int32_t>(h.level);
        return 1;
    };
    for (peers::activity::Answer& a : peers::activity::Answers(state))
        routes.push_back({a.request, "activities", std::move(a.newRequest), std::move(a.replies)});
}

}  // namespace localservers
